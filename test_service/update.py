"""The update service: "get-update-info", "get-checksum" and "download" below
/operator-console-update, answering for one offered release that the control
interface sets, with the setup file's bytes kept in memory. As a real update
server, it offers that release only to consoles older than it."""

import asyncio
import base64
import hashlib
import logging
import random

from .httpcore import HttpError, Response, serialize

log = logging.getLogger("test_service.update")

BASE_PATH = "/operator-console-update"
COMMANDS = ("get-update-info", "get-checksum", "download")
FAIL_MODES = (None, "stall", "http_500", "cut", "short", "extra")
MASK64 = (1 << 64) - 1
DOWNLOAD_CHUNK = 64 * 1024


def int64_hash(data, h=0):
    """h = 31 * h + b over the bytes taken as signed 8-bit values, wrapping at 64
    bits and read as a signed number, as the console computes it."""
    h &= MASK64
    for b in data:
        h = (h * 31 + (b - 256 if b > 127 else b)) & MASK64
    return h - (1 << 64) if h >> 63 else h


def sample_content(size, seed):
    return random.Random(seed).randbytes(size)


def parse_version(text):
    """One to four dotted decimal numbers, missing ones 0, as a tuple of four
    (the console's reading of a version); None for anything else."""
    parts = [part.strip() for part in text.split(".")]
    if not 1 <= len(parts) <= 4 or not all(part.isascii() and part.isdigit() for part in parts):
        return None
    return tuple(int(part) for part in parts) + (0,) * (4 - len(parts))


class Release:
    """The offered release and its setup file."""

    def __init__(self, wanted=None):
        wanted = wanted or {}
        self.version = str(wanted.get("version", "7.3.0"))
        self.filename = str(wanted.get("filename", "TalvoraConsole-%s.tar.gz" % self.version))
        self.download_link = str(wanted.get("download_link", "https://127.0.0.1/downloads/%s" % self.filename))
        self.is_critical = bool(wanted.get("is_critical", False))
        self.is_notify = bool(wanted.get("is_notify", False))
        self.send_sha256 = bool(wanted.get("send_sha256", True))
        if "content_base64" in wanted:
            self.content = base64.b64decode(wanted["content_base64"], validate=True)
        else:
            self.content = sample_content(int(wanted.get("content_size", 4096)), wanted.get("seed", 1))
        # Announced values that differ from the file, to test the console's checks.
        self.size = int(wanted["size"]) if "size" in wanted else len(self.content)
        self.checksum = int(wanted["checksum"]) if "checksum" in wanted else int64_hash(self.content)
        self.sha256 = str(wanted["sha256"]) if "sha256" in wanted else hashlib.sha256(self.content).hexdigest()
        # Lines sent as they are after the keys, or instead of them.
        self.extra_lines = [str(line) for line in wanted.get("extra_lines", [])]
        self.raw_answer = wanted.get("raw_answer")

    def answer(self, console_version):
        """The lines for a console of `console_version` (a parsed version): a
        console already on the release, or beyond it, is neither offered it
        nor told that it can no longer be used."""
        if self.raw_answer is not None:
            return str(self.raw_answer)
        offered = parse_version(self.version)
        outdated = offered is None or console_version < offered
        lines = [
            "Version: %s" % self.version,
            "Filename: %s" % self.filename,
            "DownloadLink: %s" % self.download_link,
            "Size: %d" % self.size,
            "Checksum: %d" % self.checksum,
            "IsCritical: %s" % ("true" if self.is_critical and outdated else "false"),
            "IsNotify: %s" % ("true" if self.is_notify and outdated else "false"),
        ]
        if self.send_sha256:
            lines.append("Sha256: %s" % self.sha256)
        return "".join(line + "\r\n" for line in lines + self.extra_lines)

    def to_json(self):
        return {
            "version": self.version, "filename": self.filename, "download_link": self.download_link,
            "is_critical": self.is_critical, "is_notify": self.is_notify, "send_sha256": self.send_sha256,
            "size": self.size, "checksum": self.checksum, "sha256": self.sha256, "content_size": len(self.content),
            "extra_lines": self.extra_lines, "raw_answer": self.raw_answer,
        }


def validate_release_change(wanted):
    known = {"version", "filename", "download_link", "is_critical", "is_notify", "send_sha256", "content_base64",
             "content_size", "seed", "size", "checksum", "sha256", "extra_lines", "raw_answer"}
    unknown = set(wanted) - known
    if unknown:
        raise HttpError(400, "unknown release fields %s" % sorted(unknown))
    for name in ("content_size", "size", "checksum", "seed"):
        if name in wanted and (isinstance(wanted[name], bool) or not isinstance(wanted[name], int)):
            raise HttpError(400, "\"%s\" must be a number" % name)
    if "content_size" in wanted and not 0 <= wanted["content_size"] <= 64 * 1024 * 1024:
        raise HttpError(400, "\"content_size\" must lie between 0 and 64 MiB")
    if "extra_lines" in wanted and not isinstance(wanted["extra_lines"], list):
        raise HttpError(400, "\"extra_lines\" must be a list of lines")
    if "content_base64" in wanted:
        try:
            base64.b64decode(wanted["content_base64"], validate=True)
        except (ValueError, TypeError):
            raise HttpError(400, "\"content_base64\" is not base64") from None


def validate_update_faults(faults):
    """{"<command>": {"fail": mode, "bytes": N}}: stall (hold after N body bytes),
    http_500, cut (close after N bytes of the announced length), short (a clean
    answer of N bytes), extra (N bytes more than the file)."""
    if not isinstance(faults, dict):
        raise HttpError(400, "fault \"update\" maps commands to {\"fail\", \"bytes\"}")
    for command, fault in faults.items():
        if command not in COMMANDS or not isinstance(fault, dict):
            raise HttpError(400, "fault \"update\" maps %s to {\"fail\", \"bytes\"}" % (COMMANDS,))
        if fault.get("fail") not in FAIL_MODES:
            raise HttpError(400, "update \"fail\" must be one of %s" % (FAIL_MODES,))
        n = fault.get("bytes", 0)
        if isinstance(n, bool) or not isinstance(n, int) or n < 0:
            raise HttpError(400, "update \"bytes\" must be a non-negative number")


class UpdateServer:
    def __init__(self, service):
        self.service = service
        self.release = Release()

    def on_bad_request(self, listener, error):
        self.service.chat.on_bad_request(listener, error)

    def reset(self):
        self.release = Release()

    def set_release(self, wanted):
        validate_release_change(wanted)
        self.release = Release(wanted)
        return self.release

    async def handle(self, request, conn):
        svc = self.service
        command = request.path[len(BASE_PATH) + 1:] if request.path.startswith(BASE_PATH + "/") else None
        svc.requests.append(
            {"listener": request.listener, "kind": "update", "command": command, "scheme": request.scheme,
             "method": request.method, "path": request.path, "query": [[k, v] for k, v in request.query],
             "host": request.header("Host")}
        )
        if command not in COMMANDS:
            raise HttpError(404, "no such path: %s" % request.path)
        if request.method != "GET":
            raise HttpError(405, "GET expected")
        if not request.query or request.query[0][0] != "target-platform":
            raise HttpError(400, "\"target-platform\" must be the first query item")
        fault = svc.faults["update"].get(command) or {}
        fail, n = fault.get("fail"), fault.get("bytes", 0)
        if fail == "http_500":
            raise HttpError(500, "the update service is failing")
        release = self.release
        if command == "get-update-info":
            body = release.answer(self._console_version(request)).encode("utf-8")
            content_type = "text/plain; charset=utf-8"
        elif command == "get-checksum":
            offset = self._offset(request, release)
            body = ("%d\n" % int64_hash(release.content[:offset])).encode("ascii")
            content_type = "text/plain; charset=utf-8"
        else:
            body = release.content[self._offset(request, release):]
            content_type = "application/octet-stream"
        if fail is None:
            return Response.binary(body, content_type)
        await self._faulty(conn, body, content_type, fail, n)
        return None

    @staticmethod
    def _console_version(request):
        version = parse_version(request.query_value("version") or "")
        if version is None:
            raise HttpError(400, "\"version\" must be one to four dotted decimal numbers")
        return version

    @staticmethod
    def _offset(request, release):
        text = request.query_value("offset")
        if text is None or not text.isdigit():
            raise HttpError(400, "\"offset\" must be a non-negative decimal number")
        offset = int(text)
        if offset > len(release.content):
            raise HttpError(416, "offset %d lies beyond the file's %d bytes" % (offset, len(release.content)))
        return offset

    async def _faulty(self, conn, body, content_type, fail, n):
        if fail == "short":
            body = body[:n]
        elif fail == "extra":
            body = body + sample_content(n, 7)
        announced = Response.binary(body, content_type)
        head = serialize(Response(announced.status, announced.headers, b""))
        # serialize() wrote a zero length; announce the whole body instead.
        head = head.replace(b"Content-Length: 0\r\n", b"Content-Length: %d\r\n" % len(body), 1)
        conn.write(head)
        sent = body if fail in ("short", "extra") else body[:n]
        for i in range(0, len(sent), DOWNLOAD_CHUNK):
            conn.write(sent[i:i + DOWNLOAD_CHUNK])
            await conn.drain()
        if fail == "stall":
            log.info("update: holding a reply after %d bytes", len(sent))
            while not conn.closing and await conn.reader.read(4096):
                pass
        conn.close()
