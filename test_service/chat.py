"""The chat server's side of the connection: the event stream with its script
blocks, polls, command posts answered by the GIF reply, the probe, units with
their confirmations and resends, and the sign-in exchange."""

import asyncio
import collections
import hmac
import itertools
import logging
import re
import secrets
from urllib.parse import unquote

from . import wire
from .httpcore import PEER_GONE, HttpError, Response, write_endless_reply, write_with_huge_header
from .state import PASSWORD_MASK, now_ms
from .webapi import record_redirect_followed

log = logging.getLogger("test_service.chat")

KNOWN_COMMANDS = frozenset(
    """MESSAGE EDIT_MESSAGE DELETE_MESSAGE POPUP LEAVEROOM JOIN_CHAT ACCEPTVISCALL TYPING INVOP
    CHANGE_ROOM_TRANSLATION_SETTINGS OPLOGIN PRESENCE VISMON OPLOGOUT FORCE_OPLOGOUT CALLOP
    ASK_SYNC SYNC""".split()
)
LOGIN_ERROR_TEXT = "Wrong company login, operator login or password."

_PATH = re.compile(r"(?P<prefix>(?:/[^/]+)*?)/(?P<kind>jsstream|command|poll|check)/(?P<account>[^/]+)/operator/?\Z")
_PING_ACK = re.compile(r"ack\((-?[0-9]+)\)\Z")
_STREAM_HEADER = (
    b"HTTP/1.1 200 OK\r\n"
    b"Content-Type: text/html; charset=utf-8\r\n"
    b"Cache-Control: no-cache\r\n"
    b"Pragma: no-cache\r\n"
    b"Connection: close\r\n\r\n"
)
_MAX_REMEMBERED_PINGS = 256
_SESSION_IDLE_MS = 15 * 60 * 1000


def mask_login(text):
    """Hides the password (and everything after it) of a login command in text."""
    at = text.find("OPLOGIN")
    if at < 0:
        return text
    rest = text[at + len("OPLOGIN") :]
    try:
        items = wire.args_from_string(rest)
    except wire.WireError:
        items = []
    shown = wire.args_to_string(items[:3]) if len(items) >= 3 else ""
    return "%sOPLOGIN %s %s" % (text[:at], shown, PASSWORD_MASK) if shown else text[:at] + "OPLOGIN " + PASSWORD_MASK


class OutFrame:
    """A server event framed for the console, kept until the console confirms it."""

    __slots__ = ("frame_id", "payload", "sync", "send_count", "last_sent_ms", "held")

    def __init__(self, frame_id, payload, sync):
        self.frame_id = frame_id
        self.payload = payload
        self.sync = sync
        self.send_count = 0
        self.last_sent_ms = 0
        self.held = False


class Received:
    """A console frame the service has taken, and what is known about the
    delivery of its confirmation."""

    __slots__ = ("stream_id", "write_seq", "delivered_ms")

    def __init__(self):
        self.stream_id = None
        self.write_seq = None
        self.delivered_ms = None


class Pending:
    __slots__ = ("block", "conf_id", "kind")

    def __init__(self, block, conf_id=None, kind="script"):
        self.block = block
        self.conf_id = conf_id
        self.kind = kind


class Stream:
    _ids = itertools.count(1)

    def __init__(self, conn, scheme):
        self.id = next(Stream._ids)
        self.conn = conn
        self.scheme = scheme
        self.writes = 0
        self.next_ping_ms = 0


class Session:
    """The server's state for one connection id of one account."""

    def __init__(self, account_name, connection_id):
        self.account_name = account_name
        self.connection_id = connection_id
        self.created_ms = self.last_seen_ms = now_ms()
        self.logged_in = False
        self.operator = None
        self.operator_session_id = None
        self.upload_path = None  # the session's segment in upload addresses, made at sign-in
        self.stream = None
        self.out = collections.OrderedDict()  # frame id -> OutFrame, awaiting confirmation
        self.held = []  # frames held back to be delivered out of order
        self.pending = []  # blocks waiting for a stream or a poll
        self.received = {}  # console frame id -> Received
        self.pings = collections.OrderedDict()  # ping id -> (stream id, write seq)
        self.raw = []  # raw writes and the pushes queued behind them, in order
        self.raw_task = None  # the task doing them
        self.raw_writing = False  # other blocks wait while raw bytes go out

    def to_json(self):
        return {
            "account": self.account_name,
            "connection_id": self.connection_id,
            "logged_in": self.logged_in,
            "operator": self.operator.login if self.operator else None,
            "operator_session_id": self.operator_session_id,
            "stream_open": self.stream is not None and not self.stream.conn.closing,
            "stream_scheme": self.stream.scheme if self.stream else None,
            "unconfirmed_frame_ids": list(self.out),
            "pending_blocks": len(self.pending),
        }


class ChatServer:
    def __init__(self, service):
        self.service = service
        self.sessions = {}
        self._frame_ids = itertools.count(now_ms() * 10)
        self._ping_ids = itertools.count(1)
        self._transaction_ids = itertools.count(1)
        self._operator_session_ids = itertools.count(1001)

    # --- helpers ---------------------------------------------------------------

    @property
    def faults(self):
        return self.service.faults

    @property
    def settings(self):
        return self.service.settings

    def violation(self, kind, session=None, detail="", **extra):
        log.warning("violation %s: %s", kind, detail)
        self.service.violations.append(
            dict(
                kind=kind,
                account=session.account_name if session else extra.pop("account", None),
                connection_id=session.connection_id if session else None,
                detail=detail,
                **extra,
            )
        )

    def session(self, account_name, connection_id):
        key = (account_name.lower(), connection_id)
        s = self.sessions.get(key)
        if s is None:
            s = self.sessions[key] = Session(account_name, connection_id)
            # The first contact asks for a session; a stream that opens asks anew.
            s.pending.append(Pending(self._session_required_block(), kind="session"))
            log.info("new session %s/%s", account_name, connection_id)
        s.last_seen_ms = now_ms()
        return s

    def sessions_of(self, account_name, connection_id=None, logged_in_only=True):
        key = (account_name or "").lower()
        return [
            s
            for (a, cid), s in self.sessions.items()
            if a == key and (connection_id is None or cid == connection_id) and (s.logged_in or not logged_in_only)
        ]

    def _session_required_block(self):
        https = self.settings["require_https"] and not self.faults["session_required_plain"]
        return wire.script_block("top.sessionRequired(%s)" % ("true" if https else "false"))

    def _usable(self, session):
        st = session.stream
        return (st is not None and not st.conn.closing and self.faults["stream"] != "stall"
                and not session.raw_writing)

    def _write(self, session, block):
        st = session.stream
        st.conn.write(block.encode("utf-8"))
        st.writes += 1
        return st.writes

    # --- delivery ----------------------------------------------------------------

    def _render(self, session, frames, emit):
        """Emits the frames' blocks, applying the unit faults, and counts the sends."""
        out = []
        for f in frames:
            if self.faults["reorder_units"] > 0:
                self.faults["reorder_units"] -= 1
                f.held = True
                session.held.append(f)
                if self.faults["reorder_units"] == 0:
                    released, session.held = session.held, []
                    for h in released:
                        h.held = False
                    out.extend(reversed(released))
                continue
            out.append(f)
        t = now_ms()
        for f in out:
            if f.frame_id not in session.out:
                continue
            delta = 1 if self.faults.take("corrupt_checksum") else 0
            block = wire.script_block(wire.frame_command(wire.frame_text(f.frame_id, f.payload, f.sync, delta)))
            emit(block)
            if self.faults.take("duplicate_units"):
                emit(block)
            f.send_count += 1
            f.last_sent_ms = t

    def _due_frames(self, session, everything=False):
        t = now_ms()
        interval = self.settings["resend_interval_ms"]
        return [
            f
            for f in session.out.values()
            if not f.held and (everything or f.send_count == 0 or t - f.last_sent_ms >= interval)
        ]

    def _write_ping(self, session):
        ping_id = next(self._ping_ids)
        seq = self._write(session, wire.script_block("top.ping(%d)" % ping_id))
        session.pings[ping_id] = (session.stream.id, seq)
        while len(session.pings) > _MAX_REMEMBERED_PINGS:
            session.pings.popitem(last=False)
        session.stream.next_ping_ms = now_ms() + self.settings["ping_interval_ms"]

    def flush(self, session, resend_all=False):
        """Writes whatever is waiting to the session's stream, when it can take it."""
        if not self._usable(session):
            return
        pending, session.pending = session.pending, []
        for p in pending:
            seq = self._write(session, p.block)
            r = session.received.get(p.conf_id) if p.conf_id is not None else None
            # The earliest confirmation written to this stream is the one a later ping vouches for.
            if r is not None and r.stream_id != session.stream.id:
                r.stream_id, r.write_seq = session.stream.id, seq
        self._render(session, self._due_frames(session, everything=resend_all), lambda b: self._write(session, b))
        if now_ms() >= session.stream.next_ping_ms:
            self._write_ping(session)

    def enqueue_raw(self, session, chunks, pause_s=0.0):
        """Writes raw bytes to the session's stream after what is waiting, from a
        task that waits for each chunk to drain (and pauses between chunks when
        asked), so that hundreds of megabytes pass without piling up here. Other
        blocks wait while raw bytes go out; without a stream they are dropped."""
        self.flush(session)
        session.raw.append((chunks, pause_s))
        if session.raw_task is None:
            session.raw_task = asyncio.get_running_loop().create_task(self._write_raw(session))

    def after_raw(self, session, action):
        """Runs action now, or after the raw writes queued so far."""
        if session.raw_task is None:
            action()
        else:
            session.raw.append(action)

    async def _write_raw(self, session):
        try:
            while session.raw:
                entry = session.raw.pop(0)
                if callable(entry):
                    entry()
                    continue
                chunks, pause_s = entry
                st = session.stream
                session.raw_writing = True
                try:
                    for chunk in chunks:
                        if st is None or st.conn.closing:
                            break
                        st.conn.write(chunk)
                        await st.conn.drain()
                        if pause_s:
                            await asyncio.sleep(pause_s)
                except PEER_GONE:
                    pass
                finally:
                    session.raw_writing = False
                self.flush(session)
        finally:
            session.raw_task = None
            for entry in session.raw:
                if callable(entry):
                    entry()
            session.raw.clear()
            self.flush(session)

    def flood(self, session, size, shape):
        """Raw bytes of an oversized input: `size` bytes of text outside any block
        ("line"), of one script block ("block"), or of the payload of one
        well-formed data frame ("frame", checksum included), written once."""
        fill = b"x" * 65536
        if shape == "line":
            head, tail = b"", b"\r\n"
        elif shape == "block":
            head, tail = b"<script>", b"</script>\r\n"
        else:
            head_text = "%d FloodEvent %d " % (next(self._frame_ids), next(self._transaction_ids))
            checksum = wire.hash_code_of_repeat(head_text, "x", size)
            head = ('<script>top.frame("%s' % wire.encode_unit_string(head_text)).encode()
            tail = ('%s");</script>\r\n' % wire.encode_unit_string(" %d" % checksum)).encode()

        def chunks():
            yield head
            left = size
            while left > 0:
                yield fill[: min(left, len(fill))]
                left -= len(fill)
            yield tail

        self.enqueue_raw(session, chunks())

    def enqueue_block(self, session, block, conf_id=None, kind="script"):
        session.pending.append(Pending(block, conf_id, kind))
        self.flush(session)

    def push_event(self, session, name, args=None, transaction_id=None, sync=False, args_string=None, held=False):
        """Frames a server event; a held frame waits until release_frame."""
        if transaction_id is None:
            transaction_id = next(self._transaction_ids)
        frame = OutFrame(next(self._frame_ids), wire.network_string(name, transaction_id, args, args_string), sync)
        frame.held = held
        session.out[frame.frame_id] = frame
        log.debug("frame %d for %s: %s", frame.frame_id, session.connection_id, frame.payload)
        self.flush(session)
        return frame.frame_id

    def release_frame(self, session, frame_id):
        frame = session.out.get(frame_id)
        if frame is not None:
            frame.held = False
            self.flush(session)

    def push_events(self, session, items, transaction_id=None):
        """Queues several events and writes them at once (a long state costs one flush)."""
        frame_ids = []
        for name, args in items:
            tid = next(self._transaction_ids) if transaction_id is None else transaction_id
            frame = OutFrame(next(self._frame_ids), wire.network_string(name, tid, args), False)
            session.out[frame.frame_id] = frame
            frame_ids.append(frame.frame_id)
        self.flush(session)
        return frame_ids

    def tick(self):
        """Runs pings, resends and clean-up; called by the service every 100 ms."""
        t = now_ms()
        for key, s in list(self.sessions.items()):
            limit = self.settings["max_sends"]
            for f in list(s.out.values()):
                if f.send_count >= limit and t - f.last_sent_ms >= self.settings["resend_interval_ms"]:
                    log.warning("gave up frame %d for %s after %d sends", f.frame_id, s.connection_id, f.send_count)
                    del s.out[f.frame_id]
            self.flush(s)
            if (s.stream is None or s.stream.conn.closing) and t - s.last_seen_ms > _SESSION_IDLE_MS:
                del self.sessions[key]

    def drop_streams(self, account_name=None, mode="close"):
        dropped = []
        for s in self.sessions.values():
            if s.stream is None or (account_name and s.account_name.lower() != account_name.lower()):
                continue
            if mode == "reset":
                s.stream.conn.reset()
            else:
                s.stream.conn.close()
            dropped.append(s.connection_id)
        return dropped

    async def close_all(self):
        for s in self.sessions.values():
            if s.stream is not None:
                s.stream.conn.close()

    # --- requests ------------------------------------------------------------------

    def on_bad_request(self, listener, error):
        self.violation("bad_request", detail="%s: %d %s" % (listener, error.status, error.message))

    def _record_request(self, request, kind):
        query = [[k, "<%d characters>" % len(v) if k == "commands" else v] for k, v in request.query]
        self.service.requests.append(
            {
                "listener": request.listener,
                "kind": kind,
                "scheme": request.scheme,
                "method": request.method,
                "path": request.path,
                "query": query,
                "host": request.header("Host"),
            }
        )

    def request_delay(self):
        return self.faults.delay("request")

    def streams_body(self, method, path):
        # Uploads are read as they arrive, never held whole.
        return self.service.file_transfers.streams_body(method, path)

    async def handle(self, request, conn):
        if self.service.file_transfers.handles(request.path):
            return await self.service.file_transfers.handle(request, conn)
        m = _PATH.match(request.path)
        if not m and request.path.startswith("/api/account/"):
            # Where the web API's plain-HTTP redirect fault sends its clients.
            record_redirect_followed(self.service, request)
            raise HttpError(404, "no web API here")
        if not m:
            self._record_request(request, "unknown")
            self.violation("bad_request", detail="unknown path %s" % request.path)
            raise HttpError(404, "no such path: %s" % request.path)
        kind = m.group("kind")
        account_name = unquote(m.group("account"))
        self._record_request(request, kind)
        if kind == "check":
            return await self._check(request)
        if kind == "command":
            return await self._hostile(kind, conn, await self._command(request, account_name))
        connection_id = request.query_value("connection-id")
        if not connection_id:
            self.violation("bad_request", detail="%s without connection-id" % kind, account=account_name)
            raise HttpError(400, "connection-id expected")
        if request.method != "GET":
            raise HttpError(405, "GET expected")
        if kind == "poll":
            return await self._hostile(kind, conn, await self._poll(request, account_name, connection_id))
        return await self._stream(request, conn, account_name, connection_id)

    async def _hostile(self, kind, conn, response):
        """The reply as it is, or as a hostile server writes it: endless, or
        after a huge header."""
        if kind in self.faults["endless_reply"]:
            # A poll goes on with script blocks, which a console would keep.
            filler = wire.script_block("top.ping(1)").encode() if kind == "poll" else b"x"
            await write_endless_reply(conn, response, filler)
            return None
        header_bytes = self.faults["huge_headers"].get(kind, 0)
        if header_bytes:
            await write_with_huge_header(conn, response, header_bytes)
            return None
        return response

    async def _check(self, request):
        await asyncio.sleep(self.faults.delay("check"))
        reply = self.faults["check_reply"]
        if reply == "error":
            raise HttpError(503, "chat server unavailable")
        if reply == "gif87a":
            return Response.binary(wire.gif(1, 1, b"GIF87a"), "image/gif")
        return Response.binary(wire.gif(2 if reply == "wide" else 1, 1), "image/gif")

    async def _stream(self, request, conn, account_name, connection_id):
        await asyncio.sleep(self.faults.delay("stream"))
        mode = self.faults["stream"]
        if mode == "reset":
            conn.reset()
            return None
        session = self.session(account_name, connection_id)
        host = (request.header("Host") or "127.0.0.1").rsplit(":", 1)[0]
        conn.write(_STREAM_HEADER)
        conn.write(
            ("<html><head><title></title></head><body>\r\n" + wire.script_block('document.domain = "%s"' % host)).encode()
        )
        if mode == "drop":
            conn.close()
            return None
        stream = Stream(conn, request.scheme)
        old, session.stream = session.stream, stream
        if old is not None:
            old.conn.close()
        log.info("stream %d opened for %s/%s over %s", stream.id, account_name, connection_id, request.scheme)
        if not session.logged_in:
            session.pending = [p for p in session.pending if p.kind != "session"]
            session.pending.insert(0, Pending(self._session_required_block(), kind="session"))
        self.flush(session, resend_all=True)
        ended_by = ""
        try:
            while await conn.reader.read(4096):
                pass
        except PEER_GONE as e:
            # A console that goes away is routine; the session simply waits for its next stream.
            ended_by = " by the peer (%s)" % (e.strerror or type(e).__name__)
        finally:
            if session.stream is stream:
                session.stream = None
            conn.close()
            log.info("stream %d for %s/%s closed%s", stream.id, account_name, connection_id, ended_by)
        return None

    async def _poll(self, request, account_name, connection_id):
        await asyncio.sleep(self.faults.delay("poll"))
        session = self.session(account_name, connection_id)
        blocks, confs = [], []
        pending, session.pending = session.pending, []
        for p in pending:
            blocks.append(p.block)
            if p.conf_id is not None:
                confs.append(p.conf_id)
        self._render(session, self._due_frames(session), blocks.append)
        body = "<html><body>\r\n" + "".join(blocks) + wire.script_block("top.pollComplete()")

        def delivered():
            t = now_ms()
            for c in confs:
                r = session.received.get(c)
                if r is not None and r.delivered_ms is None:
                    r.delivered_ms = t

        return Response(200, [("Content-Type", "text/html; charset=utf-8")], body.encode("utf-8"), on_sent=delivered)

    async def _command(self, request, account_name):
        if request.method not in ("GET", "POST"):
            raise HttpError(405, "GET or POST expected")
        form = request.form() if request.method == "POST" else []
        form_value = lambda name: next((v for k, v in form if k == name), None)  # noqa: E731
        connection_id = request.query_value("connection-id") or form_value("connection-id")
        if not connection_id:
            self.violation("bad_request", detail="command post without connection-id", account=account_name)
            raise HttpError(400, "connection-id expected")
        commands, source = request.query_value("commands"), "query"
        if commands is None:
            commands, source = form_value("commands"), "body"
        if commands is None:
            self.violation("bad_request", detail="command post without commands", account=account_name)
            raise HttpError(400, "commands expected")
        await asyncio.sleep(self.faults.delay("command"))
        session = self.session(account_name, connection_id)
        errors = []
        carries_units = False
        for line in commands.split("\n"):
            line = line.strip()
            if not line:
                continue
            m = _PING_ACK.match(line)
            if m:
                self._ping_ack(session, int(m.group(1)), request, source)
                continue
            carries_units = True
            error = self._unit(session, line, request, source)
            if error:
                errors.append(error)
        if errors:
            for e in errors:
                log.warning("command post from %s refused: %s", connection_id, e)
            return Response.text("\n".join(errors) + "\n", status=400)
        # A wide reply goes to a post of units only: the acknowledgement of a ping
        # belongs to its stream, which the console may close before the reply
        # comes, and the reply would be lost with it.
        width = 2 if carries_units and self.faults.take("command_reply_width2") else 1
        return Response.binary(wire.gif(width, 1), "image/gif")

    def _sent(self, session, request, source, **item):
        return self.service.sent.append(
            dict(
                account=session.account_name,
                connection_id=session.connection_id,
                scheme=request.scheme,
                method=request.method,
                source=source,
                **item,
            )
        )

    def _ping_ack(self, session, ping_id, request, source):
        where = session.pings.get(ping_id)
        self._sent(session, request, source, kind="ping_ack", ping_id=ping_id, known=where is not None)
        if where is None:
            log.warning("acknowledgement of an unknown ping %d from %s", ping_id, session.connection_id)
            return
        stream_id, seq = where
        t = now_ms()
        for r in session.received.values():
            if r.delivered_ms is None and r.stream_id == stream_id and r.write_seq is not None and r.write_seq < seq:
                r.delivered_ms = t

    def _confirm(self, session, frame_id):
        if self.faults.take("withhold_confirmations"):
            log.info("confirmation of %d withheld", frame_id)
            return
        block = wire.script_block(wire.conf_command(wire.confirmation_text(frame_id)))
        self.enqueue_block(session, block, conf_id=frame_id, kind="conf")

    def _unit(self, session, encoded, request, source):
        """Takes one unit of a command post; returns an error text or None."""
        try:
            unit, text = wire.decode_checked_unit(encoded)
        except wire.ChecksumError as e:
            self.violation("bad_checksum", session, mask_login(e.unit_text))
            return "bad checksum: %s" % mask_login(e.unit_text)
        except wire.WireError as e:
            self.violation("malformed_unit", session, mask_login(str(e)))
            return "malformed unit: %s" % mask_login(str(e))
        if isinstance(unit, wire.Confirmation):
            frame = session.out.pop(unit.frame_id, None)
            self._sent(session, request, source, kind="ack", frame_id=unit.frame_id, known=frame is not None)
            if frame is None:
                log.info("confirmation of unknown or already confirmed frame %d", unit.frame_id)
            return None
        try:
            ns = wire.parse_network_string(unit.payload)
            args = wire.args_from_string(ns.args_string)
        except wire.WireError as e:
            shown = mask_login(unit.payload)
            self._sent(session, request, source, kind="command", frame_id=unit.frame_id, name=None,
                       transaction_id=None, args=None, network_string=shown, duplicate=False, logged_in=session.logged_in)
            self.violation("malformed_command", session, "%s (%s)" % (shown, mask_login(str(e))))
            if unit.frame_id not in session.received:
                session.received[unit.frame_id] = Received()
            self._confirm(session, unit.frame_id)
            return "malformed command: %s" % shown
        shown_args = list(args)
        if ns.name == "OPLOGIN":
            shown_args[2:] = [PASSWORD_MASK] if len(args) > 2 else []
            if request.scheme != "https":
                self.violation("login_over_plain_http", session, "OPLOGIN over %s" % request.scheme)
            if source == "query":
                self.violation("login_in_url_query", session, "OPLOGIN in the URL query of a %s" % request.method)
        duplicate = unit.frame_id in session.received
        self._sent(
            session, request, source,
            kind="command",
            frame_id=unit.frame_id,
            name=ns.name,
            transaction_id=ns.transaction_id,
            args=shown_args,
            network_string=wire.network_string(ns.name, ns.transaction_id, shown_args) if ns.name == "OPLOGIN" else unit.payload,
            duplicate=duplicate,
            logged_in=session.logged_in,
        )
        if duplicate:
            r = session.received[unit.frame_id]
            grace = self.settings["confirm_grace_ms"]
            if r.delivered_ms is not None and now_ms() - r.delivered_ms >= grace:
                self.violation(
                    "duplicate_after_confirmation", session,
                    "frame %d (%s) sent again %d ms after its confirmation reached the console"
                    % (unit.frame_id, ns.name, now_ms() - r.delivered_ms),
                    frame_id=unit.frame_id,
                )
            else:
                log.info("frame %d sent again before its confirmation arrived; confirming again", unit.frame_id)
            self._confirm(session, unit.frame_id)
            return None
        session.received[unit.frame_id] = Received()
        self._confirm(session, unit.frame_id)
        log.debug("command from %s: %s", session.connection_id, mask_login(unit.payload))
        if ns.name not in KNOWN_COMMANDS:
            self.violation("unknown_command", session, ns.name)
            return "unknown command: %s" % ns.name
        if ns.name == "OPLOGIN":
            return self._login(session, ns, args)
        if ns.name in ("OPLOGOUT", "FORCE_OPLOGOUT"):
            if session.logged_in:
                log.info("%s logged out of %s", session.operator.login, session.connection_id)
                session.logged_in = False
                self.service.scenario.logged_out(session)
            session.logged_in = False
            return None
        return self.service.scenario.command(session, ns, args)

    # --- sign-in ----------------------------------------------------------------------

    def _login(self, session, ns, args):
        if len(args) != 4:
            self.violation("malformed_command", session, "OPLOGIN with %d arguments" % len(args))
            self.push_event(session, "OperatorLoginError", ["Malformed login command."], ns.transaction_id)
            return "malformed command: OPLOGIN expects 4 arguments"
        company, login, password, _presence = args
        account = self.service.accounts.get(session.account_name)
        operator = None
        if account is not None and account.company.lower() == company.lower():
            operator = account.operator(login)
        if operator is None or not hmac.compare_digest(operator.password.encode(), password.encode()):
            log.info("sign-in refused for %s/%s on %s", company, login, session.connection_id)
            self.push_event(session, "OperatorLoginError", [LOGIN_ERROR_TEXT], ns.transaction_id)
            return None
        session.logged_in = True
        session.operator = operator
        session.operator_session_id = next(self._operator_session_ids)
        session.upload_path = secrets.token_hex(8)
        log.info("%s/%s signed in on %s", account.company, operator.login, session.connection_id)
        try:
            presence = wire.parse_int(_presence)
        except wire.WireError:
            presence = 1
        items = [("StartOperatorConsoleStateLoadingEvent",
                  [session.operator_session_id, operator.nickname, 0, session.upload_path, operator.number])]
        items += self.service.scenario.login_events(session, account, operator, presence)
        items += [
            ("LoadCannedResponseTitlesAndTextsEvent", self.canned_args(account, operator)),
            ("LoadAccessRestrictionsIpAddressesEvent", self.blocked_args(account)),
            ("EndOperatorConsoleStateLoadingEvent", []),
        ]
        self.push_events(session, items, ns.transaction_id)
        return None

    @staticmethod
    def canned_args(account, operator):
        entries = account.canned_for(operator.login)
        args = [len(entries)]
        for c in entries:
            args += [c.id_hash, c.owner_type, c.title, c.text]
        return args

    @staticmethod
    def blocked_args(account):
        args = [len(account.blocked)]
        for b in account.blocked:
            args += [b["ip_address"], b["description"]]
        return args

    def account_lists_changed(self, account, canned=False, blocked=False):
        """Tells the signed-in consoles of the account about a web API change."""
        for s in self.sessions_of(account.company):
            if canned:
                self.push_event(s, "LoadCannedResponseTitlesAndTextsEvent", self.canned_args(account, s.operator))
            if blocked:
                self.push_event(s, "LoadAccessRestrictionsIpAddressesEvent", self.blocked_args(account))
