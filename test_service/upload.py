"""File uploads into chat rooms and the downloads of the files uploaded.

A console posts a file as a multipart form to
`<prefix>/file-transfer/upload/<session segment>/<room segment>`; the service
checks the request to the letter, reads the body as it arrives (a file may be
100 MiB, so it is never held whole), records name, size and SHA-256, keeps the
file in a private folder and posts the file line into the room: a system
message with a link under "/file-transfer/download/", which it then serves."""

import asyncio
import hashlib
import html
import logging
import mimetypes
import os
import re
import secrets
import shutil
import tempfile
from urllib.parse import quote, unquote

from .httpcore import BODY_TIMEOUT_S, HttpError, Listener, Response, serialize

log = logging.getLogger("test_service.upload")

UPLOAD_PATH = re.compile(r"(?P<prefix>(?:/[^/]+)*?)/file-transfer/upload/(?P<session>[^/]+)/(?P<room>[^/]+)\Z")
DOWNLOAD_PATH = re.compile(r"(?P<prefix>(?:/[^/]+)*?)/file-transfer/download/(?P<key>[0-9a-f]{16})/(?P<name>[^/]+)\Z")
MAX_FILE_BYTES = 104857600
# What the form may add to the file: boundaries, part headers, the nickname.
MAX_FORM_OVERHEAD = 64 * 1024
MAX_PART_HEADER_BYTES = 16 * 1024
CHUNK = 64 * 1024
# A stalled upload is held at most this long after the client stops sending.
STALL_HOLD_S = 120
QUERY_KEYS = ["ftid", "connectionId", "clientTimestamp"]
FIXED_HEADERS = (("Connection", "close"), ("Pragma", "no-cache"), ("Cache-Control", "no-cache"), ("MIME-Version", "1.0"))
FAIL_MODES = (None, "http_404", "http_500", "stall", "cut")
_FTID = re.compile(r"[0-9a-f]{12}\Z")
_TIMESTAMP = re.compile(r"[0-9]{13}\Z")
_CONTENT_TYPE = re.compile(r'multipart/form-data; boundary="(?P<boundary>[^"]{1,70})"\Z')
_NICKNAME_DISPOSITION = 'form-data; name="nickname"'
_FILE_DISPOSITION = re.compile(r'form-data; name="ft\.file-1"; filename="(?P<name>[^"\r\n]*)";\Z')


class Rejected(Exception):
    """An upload that breaks the protocol: logged, recorded and answered 400."""


def validate_transfer_faults(name, faults):
    """{"fail": mode, "bytes": N}: http_404 and http_500 answer that status
    once the body is in; stall stops reading after N body bytes and holds the
    request until the client gives up; cut closes the connection after N bytes.
    For downloads, stall and cut act on the reply after N bytes of the file."""
    if not isinstance(faults, dict) or set(faults) - {"fail", "bytes"}:
        raise HttpError(400, "fault \"%s\" is {\"fail\", \"bytes\"}" % name)
    if faults.get("fail") not in FAIL_MODES:
        raise HttpError(400, "%s \"fail\" must be one of %s" % (name, FAIL_MODES))
    n = faults.get("bytes", 0)
    if isinstance(n, bool) or not isinstance(n, int) or n < 0:
        raise HttpError(400, "%s \"bytes\" must be a non-negative number" % name)


def decode_file_name(text):
    """The form-data encoding of a file name, undone: %22, %0D and %0A."""
    return text.replace("%22", '"').replace("%0D", "\r").replace("%0A", "\n")


class StoredFile:
    __slots__ = ("key", "name", "size", "sha256", "path")

    def __init__(self, key, name, size, sha256, path):
        self.key, self.name, self.size, self.sha256, self.path = key, name, size, sha256, path


class _Body:
    """The request body as it arrives, never more than its Content-Length."""

    def __init__(self, reader, length):
        self.reader = reader
        self.remaining = length
        self.taken = 0

    async def read(self, limit=CHUNK):
        if self.remaining == 0:
            return b""
        try:
            data = await asyncio.wait_for(self.reader.read(min(limit, self.remaining)), BODY_TIMEOUT_S)
        except asyncio.TimeoutError:
            raise Rejected("the body stopped arriving after %d bytes" % self.taken) from None
        if not data:
            raise Rejected("the body ended after %d of %d bytes" % (self.taken, self.taken + self.remaining))
        self.remaining -= len(data)
        self.taken += len(data)
        return data

    async def drain(self):
        """Reads what is left, so that an early answer is not lost in a reset."""
        try:
            while self.remaining:
                await self.read()
        except Rejected:
            pass


class _Form:
    """Reads the two parts of the upload form from the body, in order."""

    def __init__(self, body, boundary):
        self.body = body
        self.delimiter = b"\r\n--" + boundary
        self.buffer = bytearray()

    async def _fill(self, wanted, what):
        while len(self.buffer) < wanted:
            data = await self.body.read()
            if not data:
                raise Rejected("the body ended inside %s" % what)
            self.buffer += data

    async def _until(self, marker, limit, what):
        """The bytes before the marker, which is consumed too."""
        while True:
            at = self.buffer.find(marker)
            if at >= 0:
                found = bytes(self.buffer[:at])
                del self.buffer[: at + len(marker)]
                return found
            if len(self.buffer) > limit:
                raise Rejected("%s is too long" % what)
            data = await self.body.read()
            if not data:
                raise Rejected("the body ended inside %s" % what)
            self.buffer += data

    async def start(self):
        opening = self.delimiter[2:] + b"\r\n"
        await self._fill(len(opening), "the opening boundary")
        if bytes(self.buffer[: len(opening)]) != opening:
            raise Rejected("the body does not start with its boundary")
        del self.buffer[: len(opening)]

    async def headers(self, what):
        raw = await self._until(b"\r\n\r\n", MAX_PART_HEADER_BYTES, "the headers of " + what)
        headers = {}
        for line in raw.split(b"\r\n"):
            name, sep, value = line.partition(b":")
            if not sep:
                raise Rejected("a malformed header line in %s" % what)
            key = name.decode("latin-1").strip().lower()
            if key in headers:
                raise Rejected("%s repeats its %s header" % (what, key))
            try:
                headers[key] = value.decode("utf-8").strip()
            except UnicodeDecodeError:
                raise Rejected("a header of %s is not UTF-8" % what) from None
        return headers

    async def small_body(self, what):
        return await self._until(self.delimiter, MAX_PART_HEADER_BYTES, what)

    async def stream_body(self, sink, limit):
        """Hands the part's bytes to sink as they come; returns their count."""
        keep = len(self.delimiter) - 1
        size = 0
        while True:
            at = self.buffer.find(self.delimiter)
            ready = at if at >= 0 else max(0, len(self.buffer) - keep)
            if ready:
                size += ready
                if size > limit:
                    raise Rejected("the file is longer than %d bytes" % limit)
                sink(bytes(self.buffer[:ready]))
                del self.buffer[:ready]
            if at >= 0:
                del self.buffer[: len(self.delimiter)]
                return size
            data = await self.body.read()
            if not data:
                raise Rejected("the body ended inside the file")
            self.buffer += data

    async def after_delimiter(self):
        """True when another part follows, False at the closing boundary."""
        await self._fill(2, "a boundary")
        mark = bytes(self.buffer[:2])
        del self.buffer[:2]
        if mark == b"\r\n":
            return True
        if mark != b"--":
            raise Rejected("a boundary followed by %r" % mark)
        rest = bytes(self.buffer) + await self._rest()
        if rest not in (b"", b"\r\n"):
            raise Rejected("%d bytes after the closing boundary" % len(rest))
        return False

    async def _rest(self):
        rest = bytearray()
        while len(rest) <= 2:
            data = await self.body.read()
            if not data:
                break
            rest += data
        return bytes(rest)


class FileTransfers:
    """The upload and download endpoints on the chat server's ports."""

    def __init__(self, service):
        self.service = service
        self.files = {}  # key -> StoredFile
        self._folder = None

    # --- life cycle ---------------------------------------------------------------------

    def reset(self):
        self.files.clear()
        if self._folder is not None:
            shutil.rmtree(self._folder, ignore_errors=True)
            self._folder = None

    def folder(self):
        if self._folder is None:
            self._folder = tempfile.mkdtemp(prefix="talvora-uploads-")  # mode 0700
        return self._folder

    # --- routing ----------------------------------------------------------------------------

    @staticmethod
    def handles(path):
        return UPLOAD_PATH.match(path) is not None or DOWNLOAD_PATH.match(path) is not None

    @staticmethod
    def streams_body(method, path):
        return method == "POST" and UPLOAD_PATH.match(path) is not None

    async def handle(self, request, conn):
        up = UPLOAD_PATH.match(request.path)
        self.service.requests.append(
            {"listener": request.listener, "kind": "upload" if up else "download", "scheme": request.scheme,
             "method": request.method, "path": request.path, "query": [[k, v] for k, v in request.query],
             "host": request.header("Host")}
        )
        if up:
            if request.method != "POST":
                raise HttpError(405, "POST expected")
            return await self._upload(request, conn, up)
        if request.method != "GET":
            raise HttpError(405, "GET expected")
        return await self._download(request, conn, DOWNLOAD_PATH.match(request.path))

    # --- uploads ------------------------------------------------------------------------------

    def _reject(self, request, text, session=None, **extra):
        log.warning("upload %s refused: %s", request.path, text)
        self.service.chat.violation("bad_upload", session, text, **extra)
        self.service.uploads.append(
            dict(account=session.account_name if session else extra.get("account"),
                 connection_id=session.connection_id if session else None, status=400, error=text, path=request.path)
        )
        return Response.text("Bad upload: %s\n" % text, status=400)

    def _session_and_room(self, m):
        segment, room_segment = unquote(m.group("session")), unquote(m.group("room"))
        session = next((s for s in self.service.chat.sessions.values()
                        if s.logged_in and getattr(s, "upload_path", None) == segment), None)
        if session is None:
            raise Rejected("no signed-in console has the upload segment %r" % segment)
        account = self.service.accounts.get(session.account_name)
        world = self.service.scenario.world(account)
        login = session.operator.login.lower()
        room = next((r for r in world.rooms.values() if r.upload_path == room_segment), None)
        if room is None or room.closed:
            raise Rejected("no open room has the upload segment %r" % room_segment)
        if room.members.get(login) != "talker":
            raise Rejected("%s does not talk in room %d" % (session.operator.login, room.id))
        return session, world, room

    @staticmethod
    def _check_request(request, session):
        keys = [k for k, _ in request.query]
        if keys != QUERY_KEYS:
            raise Rejected("the query items are %s, not %s" % (keys, QUERY_KEYS))
        ftid, cid, timestamp = (v for _, v in request.query)
        if not _FTID.match(ftid):
            raise Rejected("ftid %r is not 12 lower-case hexadecimal digits" % ftid)
        if cid != session.connection_id:
            raise Rejected("connectionId %r is not the console's current %r" % (cid, session.connection_id))
        if not _TIMESTAMP.match(timestamp):
            raise Rejected("clientTimestamp %r is not 13 digits of milliseconds" % timestamp)
        for name, value in FIXED_HEADERS:
            if request.header(name) != value:
                raise Rejected("header %s is %r, not %r" % (name, request.header(name), value))
        m = _CONTENT_TYPE.match(request.header("Content-Type") or "")
        if not m:
            raise Rejected("Content-Type %r is not a multipart form with a quoted boundary" % request.header("Content-Type"))
        length = request.header("Content-Length")
        if length is None or not length.isdigit():
            raise Rejected("Content-Length %r is not a length" % length)
        if int(length) > MAX_FILE_BYTES + MAX_FORM_OVERHEAD:
            raise Rejected("a body of %s bytes exceeds any file of %d bytes" % (length, MAX_FILE_BYTES))
        return ftid, timestamp, m.group("boundary").encode("latin-1"), int(length)

    async def _upload(self, request, conn, m):
        length = request.header("Content-Length") or "0"
        body = _Body(conn.reader, int(length) if length.isdigit() else 0)
        session = None
        try:
            session, world, room = self._session_and_room(m)
            ftid, timestamp, boundary, _ = self._check_request(request, session)
        except Rejected as e:
            response = self._reject(request, str(e), session)
            if body.remaining <= MAX_FILE_BYTES + MAX_FORM_OVERHEAD:
                await body.drain()
                return response
            # Too much to read through: answer, then drop what comes for a moment.
            conn.write(serialize(response))
            await conn.drain()
            await Listener.discard_input(conn)
            conn.close()
            return None
        fault = self.service.faults["upload"]
        fail, n = fault.get("fail"), fault.get("bytes", 0)
        if fail in ("stall", "cut"):
            return await self._break_off(request, conn, body, fail, n)
        key = secrets.token_hex(8)
        path = os.path.join(self.folder(), key)
        try:
            with open(path, "wb") as out:
                name, size, sha256 = await self._read_form(body, boundary, session, out)
        except Rejected as e:
            os.unlink(path)
            await body.drain()
            return self._reject(request, str(e), session, room_id=room.id)
        except BaseException:
            os.unlink(path)
            raise
        item = dict(account=session.account_name, connection_id=session.connection_id, operator=session.operator.login,
                    room_id=room.id, ftid=ftid, client_timestamp=int(timestamp), name=name, size=size, sha256=sha256,
                    scheme=request.scheme)
        if fail in ("http_404", "http_500"):
            os.unlink(path)
            status = 404 if fail == "http_404" else 500
            self.service.uploads.append(dict(item, status=status))
            log.info("upload of %r into room %d answered %d by fault", name, room.id, status)
            return Response.text("upload refused\n", status=status)
        self.files[key] = StoredFile(key, name, size, sha256, path)
        prefix = m.group("prefix")
        host = request.header("Host") or "%s:%d" % (self.service.listeners[request.listener].host,
                                                     self.service.listeners[request.listener].port)
        url = "%s://%s%s/file-transfer/download/%s/%s" % (request.scheme, host, prefix, key, quote(name, safe=""))
        line = '<a href="%s">%s</a>' % (html.escape(url, quote=True), html.escape(name, quote=True))
        op = session.operator
        message = world.post(room, line, "system", op.number, session.operator_session_id, op.nickname, is_html=True)
        self.service.uploads.append(dict(item, status=200, download_url=url, message_id=message.id))
        log.info("%s uploaded %r (%d bytes) into room %d", op.login, name, size, room.id)
        return Response.text("OK\n")

    async def _read_form(self, body, boundary, session, out):
        form = _Form(body, boundary)
        await form.start()
        headers = await form.headers("the nickname part")
        if headers != {"content-disposition": _NICKNAME_DISPOSITION}:
            raise Rejected("the first part is not the nickname alone: %r" % headers)
        nickname = await form.small_body("the nickname")
        if nickname != session.operator.nickname.encode("utf-8"):
            raise Rejected("the nickname %r is not the operator's %r" % (nickname, session.operator.nickname))
        if not await form.after_delimiter():
            raise Rejected("the form ends after the nickname")
        headers = await form.headers("the file part")
        if set(headers) != {"content-type", "content-disposition"} or headers["content-type"] != "application/octet-stream":
            raise Rejected("the file part's headers are %r" % headers)
        disposition = _FILE_DISPOSITION.match(headers["content-disposition"])
        if not disposition:
            raise Rejected("the file part's disposition is %r" % headers["content-disposition"])
        digest = hashlib.sha256()

        def sink(data):
            digest.update(data)
            out.write(data)

        size = await form.stream_body(sink, MAX_FILE_BYTES)
        if await form.after_delimiter():
            raise Rejected("a third part follows the file")
        return decode_file_name(disposition.group("name")), size, digest.hexdigest()

    async def _break_off(self, request, conn, body, fail, n):
        while body.taken < n and body.remaining:
            try:
                await body.read(min(CHUNK, n - body.taken))
            except Rejected:
                return None
        if fail == "cut":
            log.info("upload %s cut after %d bytes by fault", request.path, body.taken)
            conn.close()
            return None
        log.info("upload %s stalled after %d bytes by fault", request.path, body.taken)
        loop = asyncio.get_running_loop()
        deadline = loop.time() + STALL_HOLD_S
        while not conn.closing and loop.time() < deadline:
            await asyncio.sleep(0.1)
        conn.close()
        return None

    # --- downloads ----------------------------------------------------------------------------

    async def _download(self, request, conn, m):
        stored = self.files.get(m.group("key"))
        if stored is None or unquote(m.group("name")) != stored.name:
            raise HttpError(404, "no such file")
        fault = self.service.faults["download"]
        fail, n = fault.get("fail"), fault.get("bytes", 0)
        if fail == "http_404":
            raise HttpError(404, "no such file (fault)")
        if fail == "http_500":
            raise HttpError(500, "the file store is failing")
        content_type = mimetypes.guess_type(stored.name)[0] or "application/octet-stream"
        head = serialize(Response(200, [("Content-Type", content_type)], b""))
        conn.write(head.replace(b"Content-Length: 0\r\n", b"Content-Length: %d\r\n" % stored.size, 1))
        limit = n if fail in ("stall", "cut") else stored.size
        sent = 0
        with open(stored.path, "rb") as f:
            while sent < limit and not conn.closing:
                data = f.read(min(CHUNK, limit - sent))
                if not data:
                    break
                conn.write(data)
                sent += len(data)
                await conn.drain()
        if fail == "stall":
            log.info("download of %r held after %d bytes by fault", stored.name, sent)
            while not conn.closing and await conn.reader.read(4096):
                pass
        conn.close()
        return None
