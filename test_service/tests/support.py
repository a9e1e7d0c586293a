"""Helpers for the service's own tests: one in-process service per test class,
and small clients for the control interface, the event stream and command posts."""

import http.client
import json
import logging
import queue
import socket
import ssl
import threading
import time
import unittest
from urllib.parse import urlencode

from test_service import ServiceThread, wire

TIMEOUT_S = 5

# Expected warnings are asserted with assertLogs; keep the rest off the test output.
logging.getLogger("test_service").addHandler(logging.NullHandler())
ACCOUNT = "acme"
OPERATOR = {"login": "Alice", "password": "s3cret pass", "nickname": "Alice A."}


class ServiceTestCase(unittest.TestCase):
    service_thread = None
    info = None

    @classmethod
    def setUpClass(cls):
        cls.service_thread = ServiceThread()
        cls.info = cls.service_thread.start()

    @classmethod
    def tearDownClass(cls):
        cls.service_thread.stop()

    def setUp(self):
        self.control("POST", "/control/reset")
        self._frame_ids = iter(range(1700000000001, 1700000001000))
        self._transaction_ids = iter(range(1, 1000))

    # --- plumbing ---------------------------------------------------------------------

    @property
    def ports(self):
        return self.info["ports"]

    def tls_context(self):
        return ssl.create_default_context(cafile=self.info["ca_file"])

    def connection(self, port, tls=False, timeout=TIMEOUT_S):
        if tls:
            return http.client.HTTPSConnection("127.0.0.1", port, timeout=timeout, context=self.tls_context())
        return http.client.HTTPConnection("127.0.0.1", port, timeout=timeout)

    def request(self, port, method, path, body=None, headers=None, tls=False):
        conn = self.connection(port, tls)
        try:
            conn.request(method, path, body=body, headers=headers or {})
            resp = conn.getresponse()
            return resp.status, resp.read(), dict(resp.getheaders())
        finally:
            conn.close()

    def control(self, method, path, body=None, expect=None):
        data = json.dumps(body).encode() if body is not None else None
        status, raw, _ = self.request(self.ports["control"], method, path, data, {"Content-Type": "application/json"})
        if expect is not None:
            self.assertEqual(status, expect, raw)
        elif status >= 400:
            raise AssertionError("control %s %s -> %d %s" % (method, path, status, raw))
        return json.loads(raw)

    def create_account(self, company=ACCOUNT, operators=(OPERATOR,), **extra):
        return self.control("POST", "/control/accounts", dict(company=company, operators=list(operators), **extra))

    def violations(self, kind=None):
        path = "/control/violations" + ("?kind=" + kind if kind else "")
        return self.control("GET", path)["items"]

    def sent(self, kind=None, wait_ms=0, since=0):
        q = {"since": since, "wait_ms": wait_ms}
        if kind:
            q["kind"] = kind
        return self.control("GET", "/control/sent?" + urlencode(q))["items"]

    # --- the console's side of the chat server -------------------------------------------

    def chat_port(self, tls):
        return self.ports["chat_https" if tls else "chat_http"]

    def command_unit(self, name, args=(), frame_id=None, transaction_id=None):
        frame_id = next(self._frame_ids) if frame_id is None else frame_id
        tid = next(self._transaction_ids) if transaction_id is None else transaction_id
        text = wire.frame_text(frame_id, wire.network_string(name, tid, list(args)))
        return frame_id, wire.encode_unit_string(text)

    def post_commands(self, units, cid, tls=True, method="POST", account=ACCOUNT):
        """Posts encoded units (or "ack(n)" texts) as the console's command sender does."""
        items = [("connection-id", cid), ("time", str(int(time.time() * 1000))), ("commands", "\n".join(units))]
        path = "/command/%s/operator" % account
        if method == "GET":
            return self.request(self.chat_port(tls), "GET", path + "?" + urlencode(items), tls=tls)[:2]
        body = urlencode(items).encode("latin-1")
        headers = {"Content-Type": "application/x-www-form-urlencoded"}
        return self.request(self.chat_port(tls), "POST", path, body, headers, tls=tls)[:2]

    def poll(self, cid, tls=True, account=ACCOUNT):
        path = "/poll/%s/operator?%s" % (account, urlencode({"connection-id": cid, "time": "1"}))
        status, body, _ = self.request(self.chat_port(tls), "GET", path, tls=tls)
        self.assertEqual(status, 200)
        commands, rest = wire.extract_script_commands(body.decode("utf-8"))
        self.assertEqual(commands[-1], "top.pollComplete()")
        return commands[:-1]

    def open_stream(self, cid, tls=True, account=ACCOUNT):
        return StreamClient(self, cid, tls, account)

    def sign_in(self, cid="c-login", password=OPERATOR["password"]):
        """Opens an HTTPS stream and signs in; returns the stream and the events received."""
        stream = self.open_stream(cid)
        stream.wait_for(lambda c: c.startswith("top.sessionRequired("))
        _, unit = self.command_unit("OPLOGIN", [ACCOUNT, OPERATOR["login"], password, 1])
        self.assertEqual(self.post_commands([unit], cid)[0], 200)
        return stream


def unit_of(command):
    """The decoded unit carried by a top.frame( or top.conf( command."""
    arg = command[command.index("(") + 1 : command.rindex(")")].strip().strip('"')
    return wire.decode_unit_string(arg)


def event_of(command):
    """(frame id, name, args) of the server event in a top.frame( command."""
    text = unit_of(command)
    unit = wire.parse_unit(text)
    ns = wire.parse_network_string(unit.payload)
    return unit.frame_id, ns.name, wire.args_from_string(ns.args_string)


class StreamClient:
    """Reads the event stream the way the console does: a growing body cut into
    script commands. A helper thread does the blocking reads, because an
    http.client response cannot go on reading after a socket time-out."""

    def __init__(self, case, cid, tls, account):
        self.case = case
        self.conn = case.connection(case.chat_port(tls), tls, timeout=None)
        path = "/jsstream/%s/operator?%s" % (account, urlencode({"connection-id": cid}))
        self.conn.request("GET", path, headers={"Connection": "close", "Pragma": "no-cache"})
        self.sock = self.conn.sock
        self.response = self.conn.getresponse()
        case.assertEqual(self.response.status, 200)
        self.buffer = ""
        self.commands = []
        self.ended = False
        self._chunks = queue.Queue()
        self._reader = threading.Thread(target=self._read_loop, daemon=True)
        self._reader.start()
        case.addCleanup(self.close)

    def _read_loop(self):
        try:
            while True:
                data = self.response.read1(65536)
                self._chunks.put(data)
                if not data:
                    return
        except (OSError, ValueError, http.client.HTTPException):
            self._chunks.put(b"")

    def _read_some(self, deadline):
        try:
            data = self._chunks.get(timeout=max(0.01, deadline - time.monotonic()))
        except queue.Empty:
            return
        if not data:
            self.ended = True
            return
        self.buffer += data.decode("utf-8")
        new, self.buffer = wire.extract_script_commands(self.buffer)
        self.commands.extend(new)

    def wait_for(self, predicate, timeout=TIMEOUT_S, start=0):
        """Returns the first command (from index start) that satisfies predicate."""
        deadline = time.monotonic() + timeout
        while True:
            for c in self.commands[start:]:
                if predicate(c):
                    return c
            if self.ended or time.monotonic() >= deadline:
                raise AssertionError("stream command not received; got %r" % self.commands)
            self._read_some(deadline)

    def wait_for_end(self, timeout=TIMEOUT_S):
        deadline = time.monotonic() + timeout
        while not self.ended and time.monotonic() < deadline:
            self._read_some(deadline)
        return self.ended

    def collect(self, duration):
        """Reads for duration seconds and returns everything received so far."""
        deadline = time.monotonic() + duration
        while not self.ended and time.monotonic() < deadline:
            self._read_some(deadline)
        return list(self.commands)

    def events(self):
        return [event_of(c) for c in self.commands if c.startswith("top.frame(")]

    def close(self):
        try:
            self.sock.shutdown(socket.SHUT_RDWR)
        except OSError:
            pass
        # The reader thread ends on the shut-down socket before the response goes.
        self._reader.join(TIMEOUT_S)
        self.response.close()
        self.conn.close()
