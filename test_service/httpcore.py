"""A minimal HTTP/1.1 server on asyncio: one request per connection, bodies by
Content-Length only, and handlers that either return a Response or take the
connection over (the event stream)."""

import asyncio
import http
import ipaddress
import json
import logging
import socket
import struct
from dataclasses import dataclass, field
from urllib.parse import parse_qsl, urlsplit

log = logging.getLogger("test_service.http")

LOOPBACK = ipaddress.ip_network("127.0.0.0/8")
HEADER_LIMIT = 64 * 1024
HEADER_TIMEOUT_S = 15
TLS_HANDSHAKE_TIMEOUT_S = 10
# A connection held silent by a fault ends at the latest after this.
SILENT_HOLD_S = 600
BODY_TIMEOUT_S = 30
# After an early error reply, unread request bytes are read and dropped for a
# moment, so that the client sees the reply instead of a connection reset.
LINGER_BYTES = 16 * 1024 * 1024
LINGER_S = 2
# What a socket raises when the client has closed or reset the connection under us.
PEER_GONE = (ConnectionResetError, ConnectionAbortedError, BrokenPipeError)


class HttpError(Exception):
    def __init__(self, status, message, json_error=False):
        super().__init__(message)
        self.status = status
        self.message = message
        self.json_error = json_error

    def response(self):
        if self.json_error:
            return Response.json({"errorDescription": self.message}, status=self.status)
        return Response.text(self.message + "\n", status=self.status)


@dataclass
class Request:
    method: str
    target: str
    path: str
    raw_query: str
    query: list
    headers: list
    body: bytes
    scheme: str
    listener: str
    peer: str

    def header(self, name, default=None):
        name = name.lower()
        for k, v in self.headers:
            if k.lower() == name:
                return v
        return default

    def query_value(self, name, default=None):
        for k, v in self.query:
            if k == name:
                return v
        return default

    def form(self):
        """The body as a URL-encoded form (list of pairs)."""
        ctype = (self.header("Content-Type") or "").split(";")[0].strip().lower()
        if ctype != "application/x-www-form-urlencoded":
            raise HttpError(415, "application/x-www-form-urlencoded body expected")
        try:
            text = self.body.decode("utf-8")
        except UnicodeDecodeError:
            raise HttpError(400, "form body is not UTF-8") from None
        return parse_qsl(text, keep_blank_values=True)

    def json(self):
        if not self.body:
            return {}
        try:
            value = json.loads(self.body.decode("utf-8"))
        except (UnicodeDecodeError, ValueError) as e:
            raise HttpError(400, "body is not JSON: %s" % e) from None
        if not isinstance(value, dict):
            raise HttpError(400, "a JSON object expected")
        return value


@dataclass
class Response:
    status: int = 200
    headers: list = field(default_factory=list)
    body: bytes = b""
    on_sent: object = None  # called once the whole reply has been written

    @staticmethod
    def text(text, status=200, content_type="text/plain; charset=utf-8"):
        return Response(status, [("Content-Type", content_type)], text.encode("utf-8"))

    @staticmethod
    def json(value, status=200):
        body = (json.dumps(value, ensure_ascii=False, indent=1) + "\n").encode("utf-8")
        return Response(status, [("Content-Type", "application/json")], body)

    @staticmethod
    def binary(data, content_type, status=200):
        return Response(status, [("Content-Type", content_type)], data)


def status_line(status):
    try:
        reason = http.HTTPStatus(status).phrase
    except ValueError:
        reason = "Status"
    return "HTTP/1.1 %d %s\r\n" % (status, reason)


def serialize_head(response, content_length=True):
    lines = [status_line(response.status)]
    for k, v in response.headers:
        lines.append("%s: %s\r\n" % (k, v))
    if content_length:
        lines.append("Content-Length: %d\r\n" % len(response.body))
    lines.append("Cache-Control: no-cache\r\nConnection: close\r\n\r\n")
    return "".join(lines).encode("latin-1")


def serialize(response):
    return serialize_head(response) + response.body


FILLER_CHUNK = 64 * 1024


async def write_endless_reply(conn, response, filler=b"x"):
    """A hostile reply: the response's body, then chunks of `filler` repeated
    for as long as the client reads, never held whole."""
    conn.write(serialize_head(response, content_length=False)[: -2] + b"Transfer-Encoding: chunked\r\n\r\n")
    if response.body:
        conn.write(b"%x\r\n%s\r\n" % (len(response.body), response.body))
    piece = (filler * (FILLER_CHUNK // len(filler) + 1))[:FILLER_CHUNK]
    chunk = b"%x\r\n%s\r\n" % (len(piece), piece)
    try:
        while not conn.closing:
            conn.write(chunk)
            await conn.drain()
            # A fast reader never pauses the transport: let the rest of the service run.
            await asyncio.sleep(0)
    except PEER_GONE:
        pass
    conn.close()


async def write_huge_body(conn, response, body_bytes):
    """A hostile reply: the response's head announcing `body_bytes` bytes, its
    body, then filler up to that length, written a piece at a time."""
    conn.write(serialize_head(response, content_length=False)[:-2] + b"Content-Length: %d\r\n\r\n" % body_bytes)
    left = body_bytes
    try:
        first = response.body[:left]
        conn.write(first)
        left -= len(first)
        filler = b"x" * FILLER_CHUNK
        while left > 0 and not conn.closing:
            conn.write(filler[: min(left, FILLER_CHUNK)])
            left -= min(left, FILLER_CHUNK)
            await conn.drain()
            await asyncio.sleep(0)
    except PEER_GONE:
        pass
    conn.close()


async def write_with_huge_header(conn, response, header_bytes):
    """A hostile reply: `header_bytes` bytes of header lines before the real ones,
    written a piece at a time, then the response."""
    head = serialize_head(response)
    line = b"X-Filler: " + b"x" * 8000 + b"\r\n"
    status_end = head.index(b"\r\n") + 2
    try:
        conn.write(head[:status_end])
        left = header_bytes
        while left > 0 and not conn.closing:
            piece = line if left >= len(line) else b"X-F: " + b"x" * max(0, left - 7) + b"\r\n"
            conn.write(piece)
            left -= len(piece)
            await conn.drain()
            await asyncio.sleep(0)
        conn.write(head[status_end:] + response.body)
        await conn.drain()
    except PEER_GONE:
        pass
    conn.close()


class Connection:
    """One accepted connection; a streaming handler writes through it."""

    def __init__(self, reader, writer, scheme):
        self.reader = reader
        self.writer = writer
        self.scheme = scheme

    @property
    def closing(self):
        return self.writer.transport.is_closing()

    def write(self, data):
        if not self.closing:
            self.writer.write(data)

    async def drain(self):
        if not self.closing:
            await self.writer.drain()

    def close(self):
        if not self.closing:
            self.writer.close()

    def reset(self):
        """Ends the connection with a TCP reset instead of an orderly close."""
        sock = self.writer.get_extra_info("socket")
        if sock is not None:
            try:
                sock.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, struct.pack("ii", 1, 0))
            except OSError:
                pass
        self.writer.transport.abort()


async def read_request(reader, scheme, listener, peer, max_body, streams_body=None):
    """The request with its body read, unless streams_body(method, path) says
    the handler reads the body itself from the connection (body None)."""
    # An HTTP stack may open a connection it never uses, such as a spare one
    # opened beside a busy one: a connection that sends nothing is closed
    # quietly, as a server closes an idle one. A header begun and left
    # unfinished is the client's fault.
    try:
        first = await asyncio.wait_for(reader.read(1), HEADER_TIMEOUT_S)
    except asyncio.TimeoutError:
        return None
    if not first:
        return None
    try:
        head = first + await asyncio.wait_for(reader.readuntil(b"\r\n\r\n"), HEADER_TIMEOUT_S)
    except asyncio.LimitOverrunError:
        raise HttpError(431, "request header too large") from None
    except asyncio.TimeoutError:
        raise HttpError(408, "request header not received in time") from None
    except asyncio.IncompleteReadError as e:
        if not e.partial:
            return None
        raise HttpError(400, "incomplete request header") from None
    lines = head.decode("latin-1").split("\r\n")
    parts = lines[0].split(" ")
    if len(parts) != 3 or not parts[2].startswith("HTTP/1.") or not parts[0].isalpha():
        raise HttpError(400, "malformed request line")
    method, target = parts[0].upper(), parts[1]
    headers = []
    for line in lines[1:]:
        if not line:
            continue
        name, sep, value = line.partition(":")
        if not sep or not name or name != name.strip():
            raise HttpError(400, "malformed header line")
        headers.append((name, value.strip()))
    req_headers = {k.lower(): v for k, v in headers}
    if "transfer-encoding" in req_headers:
        raise HttpError(501, "chunked request bodies are not supported")
    length_text = req_headers.get("content-length", "0")
    if not length_text.isdigit():
        raise HttpError(400, "bad Content-Length")
    length = int(length_text)
    split = urlsplit(target)
    streamed = streams_body is not None and streams_body(method, split.path)
    if length > max_body and not streamed:
        raise HttpError(413, "request body of %d bytes exceeds the limit of %d" % (length, max_body))
    body = None if streamed else b""
    if length and not streamed:
        try:
            body = await asyncio.wait_for(reader.readexactly(length), BODY_TIMEOUT_S)
        except (asyncio.IncompleteReadError, asyncio.TimeoutError):
            raise HttpError(400, "incomplete request body") from None
    return Request(
        method=method,
        target=target,
        path=split.path,
        raw_query=split.query,
        query=parse_qsl(split.query, keep_blank_values=True),
        headers=headers,
        body=body,
        scheme=scheme,
        listener=listener,
        peer=peer,
    )


def _peer_of(writer):
    peer = writer.get_extra_info("peername")
    return "%s:%s" % peer[:2] if peer else "?"


class Listener:
    """One listening port on a loopback address; can be closed to refuse
    connections and reopened on the same port."""

    def __init__(self, name, handler, host="127.0.0.1", port=0, ssl_context=None, max_body=1024 * 1024):
        if ipaddress.ip_address(host) not in LOOPBACK:
            raise ValueError("the test service binds only loopback addresses, not %s" % host)
        self.name = name
        self.handler = handler
        self.host = host
        self.port = port
        self.ssl_context = ssl_context
        self.scheme = "https" if ssl_context else "http"
        self.max_body = max_body
        self.server = None
        self.tasks = set()
        self.connections = set()  # open ones, for a fault that cuts them all
        # Called for each new connection: true holds it silent (a fault).
        self.holds_silent = lambda: False

    @property
    def listening(self):
        return self.server is not None

    async def start(self):
        if self.server is not None:
            return
        # TLS is started on each accepted connection rather than by the server,
        # so that a connection can be held silent before its handshake.
        self.server = await asyncio.start_server(
            self._accept,
            host=self.host,
            port=self.port,
            reuse_address=True,
            limit=HEADER_LIMIT,
        )
        self.port = self.server.sockets[0].getsockname()[1]

    async def refuse(self):
        """Stops accepting; new connections are refused, open ones go on."""
        if self.server is not None:
            self.server.close()
            self.server = None

    async def stop(self):
        await self.refuse()
        for task in list(self.tasks):
            task.cancel()
        if self.tasks:
            await asyncio.gather(*self.tasks, return_exceptions=True)

    async def _accept(self, reader, writer):
        task = asyncio.current_task()
        self.tasks.add(task)
        try:
            if self.holds_silent():
                await self._hold_silent(reader, writer)
                return
            if self.ssl_context is not None:
                await writer.start_tls(self.ssl_context, ssl_handshake_timeout=TLS_HANDSHAKE_TIMEOUT_S)
            await self._serve(reader, writer)
        except asyncio.CancelledError:
            pass
        except (ConnectionError, OSError) as e:
            log.debug("%s: connection from %s ended: %s", self.name, _peer_of(writer), e)
        finally:
            self.tasks.discard(task)
            if not writer.transport.is_closing():
                writer.close()

    async def _hold_silent(self, reader, writer):
        """Takes what the client sends and answers nothing, not even a TLS
        handshake, until it goes (or a long while has passed)."""
        log.info("%s: holding a connection from %s silent", self.name, _peer_of(writer))
        conn = Connection(reader, writer, self.scheme)
        self.connections.add(conn)
        loop = asyncio.get_running_loop()
        deadline = loop.time() + SILENT_HOLD_S
        try:
            while loop.time() < deadline:
                try:
                    if not await asyncio.wait_for(reader.read(65536), deadline - loop.time()):
                        return
                except asyncio.TimeoutError:
                    return
        finally:
            self.connections.discard(conn)

    def cut_connections(self):
        """Resets every open connection, whatever it is doing."""
        for conn in list(self.connections):
            conn.reset()
        return len(self.connections)

    async def _serve(self, reader, writer):
        conn = Connection(reader, writer, self.scheme)
        self.connections.add(conn)
        try:
            await self._serve_connection(conn)
        finally:
            self.connections.discard(conn)

    async def _serve_connection(self, conn):
        reader, writer = conn.reader, conn.writer
        peer = _peer_of(writer)
        # A slow line: the request is read only after a while.
        delay = getattr(self.handler, "request_delay", None)
        if delay is not None and delay() > 0:
            await asyncio.sleep(delay())
            if conn.closing:
                return
        try:
            request = await read_request(reader, self.scheme, self.name, peer, self.max_body,
                                         getattr(self.handler, "streams_body", None))
        except HttpError as e:
            log.warning("%s: bad request from %s: %d %s", self.name, peer, e.status, e.message)
            if hasattr(self.handler, "on_bad_request"):
                self.handler.on_bad_request(self.name, e)
            await self._send(conn, e.response(), linger=True)
            return
        if request is None:
            return
        try:
            response = await self.handler.handle(request, conn)
        except HttpError as e:
            log.warning("%s: %s %s -> %d %s", self.name, request.method, request.path, e.status, e.message)
            response = e.response()
        except asyncio.CancelledError:
            raise
        except PEER_GONE as e:
            log.debug("%s: %s left during %s %s: %s", self.name, peer, request.method, request.path, e)
            return
        except Exception:
            log.exception("%s: internal error on %s %s", self.name, request.method, request.path)
            response = Response.text("internal error\n", status=500)
        if response is None:
            return
        if conn.closing:
            log.debug("%s: %s left before the reply to %s %s", self.name, peer, request.method, request.path)
            return
        await self._send(conn, response)

    async def _send(self, conn, response, linger=False):
        conn.write(serialize(response))
        await conn.drain()
        if response.on_sent is not None and not conn.closing:
            response.on_sent()
        if linger:
            await self.discard_input(conn)
        conn.close()

    @staticmethod
    async def discard_input(conn):
        loop = asyncio.get_running_loop()
        deadline = loop.time() + LINGER_S
        total = 0
        while total < LINGER_BYTES:
            remaining = deadline - loop.time()
            if remaining <= 0:
                return
            try:
                data = await asyncio.wait_for(conn.reader.read(65536), remaining)
            except (asyncio.TimeoutError, ConnectionError, OSError):
                return
            if not data:
                return
            total += len(data)
