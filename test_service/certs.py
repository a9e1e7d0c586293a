"""A throw-away certificate authority and one server certificate, made with the
`openssl` command in a private folder for the lifetime of one service run."""

import os
import secrets
import shutil
import subprocess
import tempfile
from dataclasses import dataclass

_OPENSSL_TIMEOUT_S = 30


class CertificateError(RuntimeError):
    pass


@dataclass(frozen=True)
class Certificates:
    directory: str
    ca_file: str
    cert_file: str
    key_file: str

    def remove(self):
        shutil.rmtree(self.directory, ignore_errors=True)


def _openssl(openssl, *args, cwd):
    try:
        subprocess.run(
            [openssl, *args],
            cwd=cwd,
            check=True,
            stdin=subprocess.DEVNULL,
            stdout=subprocess.PIPE,
            stderr=subprocess.PIPE,
            timeout=_OPENSSL_TIMEOUT_S,
        )
    except subprocess.CalledProcessError as e:
        raise CertificateError("openssl %s failed: %s" % (args[0], e.stderr.decode(errors="replace"))) from None
    except subprocess.TimeoutExpired:
        raise CertificateError("openssl %s timed out" % args[0]) from None


def make_certificates(dns_names=("localhost",), ip_addresses=("127.0.0.1",)):
    """Creates a CA and a server certificate for the given names.

    The folder is created with mode 0700 by mkdtemp; the keys never leave it and
    the folder goes away with Certificates.remove().
    """
    openssl = shutil.which("openssl")
    if not openssl:
        raise CertificateError("the openssl command is not installed")
    directory = tempfile.mkdtemp(prefix="talvora-test-service-")
    try:
        os.chmod(directory, 0o700)
        ec = ["-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes"]
        _openssl(
            openssl, "req", "-x509", "-new", *ec, "-sha256", "-days", "2",
            "-keyout", "ca.key", "-out", "ca.pem",
            "-subj", "/O=Talvora Console tests/CN=Talvora test service CA",
            "-addext", "basicConstraints=critical,CA:TRUE",
            "-addext", "keyUsage=critical,keyCertSign,cRLSign",
            "-addext", "subjectKeyIdentifier=hash",
            cwd=directory,
        )
        _openssl(
            openssl, "req", "-new", *ec, "-keyout", "server.key", "-out", "server.csr",
            "-subj", "/O=Talvora Console tests/CN=%s" % dns_names[0],
            cwd=directory,
        )
        san = ",".join(["DNS:%s" % n for n in dns_names] + ["IP:%s" % a for a in ip_addresses])
        with open(os.path.join(directory, "server.ext"), "w", encoding="ascii") as f:
            f.write(
                "basicConstraints=critical,CA:FALSE\n"
                "keyUsage=critical,digitalSignature,keyEncipherment\n"
                "extendedKeyUsage=serverAuth\n"
                "subjectAltName=%s\n"
                "authorityKeyIdentifier=keyid,issuer\n"
                "subjectKeyIdentifier=hash\n" % san
            )
        _openssl(
            openssl, "x509", "-req", "-in", "server.csr", "-CA", "ca.pem", "-CAkey", "ca.key",
            "-set_serial", "0x" + secrets.token_hex(8), "-days", "2", "-sha256",
            "-extfile", "server.ext", "-out", "server.pem",
            cwd=directory,
        )
        for name in ("ca.key", "server.key"):
            os.chmod(os.path.join(directory, name), 0o600)
        return Certificates(
            directory=directory,
            ca_file=os.path.join(directory, "ca.pem"),
            cert_file=os.path.join(directory, "server.pem"),
            key_file=os.path.join(directory, "server.key"),
        )
    except BaseException:
        shutil.rmtree(directory, ignore_errors=True)
        raise
