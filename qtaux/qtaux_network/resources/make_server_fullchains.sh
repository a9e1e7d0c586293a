#!/bin/sh
# Writes the stand-in server chains server_fullchain_a.pem and
# server_fullchain_b.pem: each a server certificate followed by the
# intermediate that issued it. A deployment builds with the chains of its own
# servers instead (TALVORA_SERVER_FULLCHAIN_A_FILE / _B_FILE). Every private
# key lives only in a scratch folder and is gone when the script ends, so the
# stand-ins can vouch for nothing.
set -eu
out=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
days=36500

openssl req -x509 -newkey rsa:2048 -nodes -keyout root.key -out root.pem -days "$days" \
    -subj "/O=Talvora/CN=Talvora stand-in root" \
    -addext "basicConstraints=critical,CA:TRUE" -addext "keyUsage=critical,keyCertSign,cRLSign" 2>/dev/null

for name in a b; do
    openssl req -newkey rsa:2048 -nodes -keyout "int_$name.key" -out "int_$name.csr" \
        -subj "/O=Talvora/CN=Talvora stand-in intermediate $name" 2>/dev/null
    printf 'basicConstraints=critical,CA:TRUE,pathlen:0\nkeyUsage=critical,keyCertSign,cRLSign\n' > int.ext
    openssl x509 -req -in "int_$name.csr" -CA root.pem -CAkey root.key -CAcreateserial -days "$days" \
        -extfile int.ext -out "int_$name.pem" 2>/dev/null

    openssl req -newkey rsa:2048 -nodes -keyout "server_$name.key" -out "server_$name.csr" \
        -subj "/CN=$name.stand-in.talvora.invalid" 2>/dev/null
    printf 'basicConstraints=critical,CA:FALSE\nsubjectAltName=DNS:%s.stand-in.talvora.invalid\nextendedKeyUsage=serverAuth\n' "$name" > server.ext
    openssl x509 -req -in "server_$name.csr" -CA "int_$name.pem" -CAkey "int_$name.key" -CAcreateserial -days "$days" \
        -extfile server.ext -out "server_$name.pem" 2>/dev/null

    # PEM only, no text dump, ending with a line break.
    { openssl x509 -in "server_$name.pem"; openssl x509 -in "int_$name.pem"; } > "$out/server_fullchain_$name.pem"
done
