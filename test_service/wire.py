"""Text forms of the chat server protocol: units, their escaping and checksum,
argument lists, network strings, script blocks and the GIF replies.

Lengths, hashes and escapes count UTF-16 code units, as the console does, so
every function works on an "expanded" string in which a character outside the
Basic Multilingual Plane is held as its two surrogate halves.
"""

import re
import struct
import unicodedata
from dataclasses import dataclass

ARG_SPECIAL_CHARS = frozenset(". \t\n\r\f")
# Blanks that the console's number conversion skips around a number.
_NUMBER_BLANKS = " \t\n\v\f\r"
_HEX = frozenset("0123456789abcdefABCDEF")
_INT32_MIN, _INT32_MAX = -(2**31), 2**31 - 1
_INT64_MIN, _INT64_MAX = -(2**63), 2**63 - 1
_DECIMAL = re.compile(r"[+-]?[0-9]+\Z")


def is_space(c):
    """The console's white-space test: the ASCII blanks, U+0085, U+00A0 and the
    Unicode space, line and paragraph separators (Python's str.isspace also
    takes U+001C to U+001F, which the console does not)."""
    return c in " \t\n\v\f\r\x85\xa0" or (c > "\xa0" and unicodedata.category(c) in ("Zs", "Zl", "Zp"))


def strip_left(text):
    i = 0
    while i < len(text) and is_space(text[i]):
        i += 1
    return text[i:]


def strip(text):
    text = strip_left(text)
    end = len(text)
    while end > 0 and is_space(text[end - 1]):
        end -= 1
    return text[:end]


class WireError(ValueError):
    """Input that is not a valid unit, argument list or network string."""


def to_units(text):
    """Returns text with every non-BMP character split into its surrogate pair."""
    if all(ord(c) < 0x10000 for c in text):
        return text
    out = []
    for c in text:
        o = ord(c)
        if o >= 0x10000:
            o -= 0x10000
            out.append(chr(0xD800 + (o >> 10)))
            out.append(chr(0xDC00 + (o & 0x3FF)))
        else:
            out.append(c)
    return "".join(out)


def from_units(units):
    """Joins surrogate pairs back into characters; lone halves stay as they are."""
    if all(not 0xD800 <= ord(c) <= 0xDFFF for c in units):
        return units
    return units.encode("utf-16-le", "surrogatepass").decode("utf-16-le", "surrogatepass")


def unit_length(text):
    return len(to_units(text))


def _to_int32(value):
    value &= 0xFFFFFFFF
    return value - 0x100000000 if value & 0x80000000 else value


def hash_code(text):
    """The 31-multiplier string hash with 32-bit wrap-around, as a signed number."""
    h = 0
    for c in to_units(text):
        h = (31 * h + ord(c)) & 0xFFFFFFFF
    return _to_int32(h)


def hash_code_of_repeat(head, unit, count):
    """hash_code(head + unit * count) without building the text: the hash of a
    concatenation is hash(a) * 31^len(b) + hash(b), so the repeat is doubled."""
    assert len(to_units(unit)) == 1
    mask = 0xFFFFFFFF
    h = hash_code(head) & mask
    # (hash, 31^length) of the repeat built so far and of the current doubling.
    rep_hash, rep_pow = 0, 1
    part_hash, part_pow = ord(unit), 31
    while count:
        if count & 1:
            rep_hash = (rep_hash * part_pow + part_hash) & mask
            rep_pow = (rep_pow * part_pow) & mask
        part_hash = (part_hash * part_pow + part_hash) & mask
        part_pow = (part_pow * part_pow) & mask
        count >>= 1
    return _to_int32(h * rep_pow + rep_hash)


def parse_int(text, bits=64):
    """A decimal integer of the given width as the console converts one: ASCII
    blanks around it are skipped, a sign is allowed; raises WireError otherwise."""
    text = text.strip(_NUMBER_BLANKS)
    if not _DECIMAL.match(text):
        raise WireError("not a decimal number: %r" % text)
    value = int(text)
    low, high = (_INT32_MIN, _INT32_MAX) if bits == 32 else (_INT64_MIN, _INT64_MAX)
    if not low <= value <= high:
        raise WireError("number out of range: %r" % text)
    return value


# --- unit escaping -----------------------------------------------------------

_PLAIN = frozenset("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789.")


def encode_unit_string(text):
    out = []
    for c in to_units(text):
        o = ord(c)
        if c in _PLAIN:
            out.append(c)
        elif c == " ":
            out.append("-")
        elif o < 256:
            out.append("_%02X" % o)
        else:
            out.append("*%04X" % o)
    return "".join(out)


def decode_unit_string(text):
    """Inverse of encode_unit_string; a group that is not hexadecimal raises."""
    out = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if c == "-":
            out.append(" ")
            i += 1
        elif c in "_*":
            width = 2 if c == "_" else 4
            group = text[i + 1 : i + 1 + width]
            if not group or any(g not in _HEX for g in group):
                raise WireError("bad escape group %r in %r" % (c + group, text))
            out.append(chr(int(group, 16)))
            i += 1 + len(group)
        else:
            out.append(c)
            i += 1
    return from_units("".join(out))


# --- units ---------------------------------------------------------------------


@dataclass(frozen=True)
class DataFrame:
    frame_id: int
    payload: str
    synchronized: bool = False


@dataclass(frozen=True)
class Confirmation:
    frame_id: int


def frame_text(frame_id, payload, synchronized=False, checksum_delta=0):
    """The decoded text of a data frame; checksum_delta != 0 spoils the checksum."""
    head = "%d %s%s" % (frame_id, "!" if synchronized else "", payload)
    return "%s %d" % (head, _to_int32(hash_code(head) + checksum_delta))


def confirmation_text(frame_id):
    head = "%d OK" % frame_id
    return "%s %d" % (head, hash_code(head))


def is_checksum_ok(unit_text):
    body, sep, checksum = unit_text.rpartition(" ")
    if not sep:
        return False
    try:
        value = parse_int(checksum, bits=32)
    except WireError:
        return False
    return value == hash_code(body)


def parse_unit(unit_text):
    """Reads a decoded unit (checksum not tested) into DataFrame or Confirmation."""
    head, sep, _ = unit_text.rpartition(" ")
    if not sep:
        raise WireError("no blank before the checksum in %r" % unit_text)
    # White space is trimmed only before the frame id and the payload: the
    # payload runs up to the blank before the checksum, so an item at its end
    # keeps the white space its length prefix covers.
    head = strip_left(head)
    id_text, sep, body = head.partition(" ")
    if not sep or not strip(body):
        raise WireError("no blank after the frame id in %r" % unit_text)
    frame_id = parse_int(id_text)
    body = strip_left(body)
    synchronized = body.startswith("!")
    if synchronized:
        body = body[1:]
    if not strip(body):
        raise WireError("data frame string or OK expected in %r" % unit_text)
    if strip(body) == "OK":
        return Confirmation(frame_id)
    return DataFrame(frame_id, body, synchronized)


def decode_checked_unit(encoded):
    """Decodes an encoded unit, tests its checksum and parses it.

    Returns (unit, decoded_text). Raises WireError for an undecodable or
    unparsable unit and ChecksumError for a wrong checksum.
    """
    text = decode_unit_string(encoded.strip('"'))
    if not is_checksum_ok(text):
        raise ChecksumError("wrong checksum of %r" % text, text)
    return parse_unit(text), text


class ChecksumError(WireError):
    def __init__(self, message, unit_text):
        super().__init__(message)
        self.unit_text = unit_text


# --- argument lists ------------------------------------------------------------


def args_to_string(items):
    parts = []
    for item in items:
        item = to_units(str(item))
        if not item or any(c in ARG_SPECIAL_CHARS for c in item):
            parts.append(".%d.%s" % (len(item), item))
        else:
            parts.append(item)
    return from_units(" ".join(parts))


def args_from_string(text):
    units = to_units(text)
    items, token = [], []
    p, n = 0, len(units)
    while p < n:
        c = units[p]
        if c == " ":
            if token:
                items.append("".join(token))
                token = []
            p += 1
        elif c == ".":
            if token:
                items.append("".join(token))
                token = []
            end = units.find(".", p + 1)
            if end < 0:
                raise WireError("missing trailing dot in length prefix of %r" % text)
            length_text = units[p + 1 : end]
            try:
                length = parse_int(length_text, bits=32)
            except WireError:
                raise WireError("cannot parse length %r in %r" % (length_text, text)) from None
            if length < 0:
                raise WireError("negative length %r in %r" % (length_text, text))
            start = end + 1
            stop = min(start + length, n)
            items.append(units[start:stop])
            p = stop
        else:
            token.append(c)
            p += 1
    if token:
        items.append("".join(token))
    return [from_units(item) for item in items]


# --- network strings -------------------------------------------------------------


@dataclass(frozen=True)
class NetworkString:
    name: str
    transaction_id: int
    args_string: str


_NETWORK_STRING = re.compile(r" *([^ ]+)(?: +([^ ]+))?(.*)\Z", re.S)


def parse_network_string(text):
    m = _NETWORK_STRING.match(text)
    if not m:
        raise WireError("event or command name expected in %r" % text)
    if m.group(2) is None:
        raise WireError("transaction id expected in %r" % text)
    # Only the blanks after the id go: white space at either end of the
    # argument string may belong to an item.
    return NetworkString(m.group(1), parse_int(m.group(2)), m.group(3).lstrip(" "))


def network_string(name, transaction_id, args=None, args_string=None):
    if args_string is None:
        args_string = args_to_string(args or [])
    return "%s %d%s" % (name, transaction_id, " " + args_string if args_string else "")


# --- script blocks and replies ---------------------------------------------------


def script_block(command):
    return "<script>%s;</script>\r\n" % command


def frame_command(unit_text):
    return 'top.frame("%s")' % encode_unit_string(unit_text)


def conf_command(unit_text):
    return 'top.conf("%s")' % encode_unit_string(unit_text)


def extract_script_commands(body):
    """Cuts complete script blocks out of a body; returns (commands, rest)."""
    body = body.replace("<br>", "")
    commands = []
    while True:
        end = body.find("</script>")
        if end < 0:
            return commands, body
        chunk, body = body[:end], body[end + len("</script>") :]
        start = chunk.find("<script>")
        if start >= 0:
            code = strip(chunk[start + len("<script>") :]).rstrip(";")
            if code:
                commands.append(code)


def gif(width, height, version=b"GIF89a"):
    """A small valid GIF whose logical screen is width x height (one 1x1 image)."""
    return (
        version
        + struct.pack("<HH", width, height)
        + b"\x80\x00\x00\x00\x00\x00\xff\xff\xff"
        + b"!\xf9\x04\x01\x00\x00\x00\x00"
        + b",\x00\x00\x00\x00\x01\x00\x01\x00\x00"
        + b"\x02\x02D\x01\x00;"
    )


def gif_size(data):
    """(width, height) of a GIF89a reply, or None for anything else."""
    if len(data) < 10 or not data.startswith(b"GIF89a"):
        return None
    return struct.unpack("<HH", data[6:10])
