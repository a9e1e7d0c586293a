"""The faults of a hostile or broken network: documents, replies and web API
answers that no honest server sends, and connections cut at an interval."""

import hashlib
import http.client
import json
import socket
import ssl
import time
from urllib.parse import urlencode

from .support import ACCOUNT, OPERATOR, ServiceTestCase

BLOCKED = "/api/account/v1/companies/%s/operators/%s/access-restrictions/messenger/ip-addresses" % (
    ACCOUNT, OPERATOR["login"].lower())
MIB = 1024 * 1024


def read_until_closed(sock):
    """Everything the peer sends until it closes; the socket is closed after."""
    received = b""
    while True:
        data = sock.recv(MIB)
        if not data:
            break
        received += data
    sock.close()
    return received


class HostileFaultsTest(ServiceTestCase):
    def setUp(self):
        super().setUp()
        self.create_account()

    def faults(self, **faults):
        return self.control("POST", "/control/faults", faults)

    def dispatch(self):
        status, body, _ = self.request(self.ports["dispatch"][0], "GET", "/refer/%s/operator/cweb.xml" % ACCOUNT, tls=True)
        self.assertEqual(status, 200)
        return body.decode("utf-8")

    def web_api_form(self):
        form = [("companyLogin", ACCOUNT), ("operatorLogin", OPERATOR["login"].lower()),
                ("operatorPasswordMd5Hash", hashlib.md5(OPERATOR["password"].encode()).hexdigest()),
                ("params", json.dumps({"description": "d", "ipAddress": "10.0.0.1"}, indent=4, sort_keys=True) + "\n"),
                ("method", "post")]
        return urlencode(form).encode(), {"Content-Type": "application/x-www-form-urlencoded"}

    def test_bad_values_are_refused(self):
        for faults in ({"dispatch_document": {"deep": -1}}, {"dispatch_document": {"wide": 3}},
                       {"endless_reply": ["stream"]}, {"huge_headers": {"poll": "many"}},
                       {"web_api": {"fail": "slow"}}, {"web_api": {"fail": "redirect", "to": "ftp"}},
                       {"cut_connections": {"interval_ms": 1}}, {"cut_connections": {"interval_ms": 100, "listeners": ["x"]}},
                       {"silent_connections": {"count": -1}}, {"silent_connections": {"count": 1, "listeners": ["x"]}}):
            self.control("POST", "/control/faults", faults, expect=400)

    def test_dispatch_documents(self):
        self.faults(dispatch_document={"deep": 1000})
        document = self.dispatch()
        self.assertTrue(document.startswith("<network-profile"))
        self.assertEqual(document.count("<nested>"), 1000)
        self.assertEqual(document.count("</nested>"), 1000)
        self.faults(dispatch_document={"chat_webs": 300})
        document = self.dispatch()
        self.assertEqual(document.count("<chat-web "), 300)
        self.assertIn('id="cw299"', document)
        self.faults(dispatch_document=None)
        self.assertEqual(self.dispatch().count("<chat-web "), 1)

    def test_endless_command_reply_goes_on_while_read(self):
        self.faults(endless_reply=["command"])
        _, unit = self.command_unit("PRESENCE", [1])
        body = urlencode([("connection-id", "c1"), ("time", "1"), ("commands", unit)]).encode()
        conn = self.connection(self.chat_port(True), tls=True)
        conn.request("POST", "/command/%s/operator" % ACCOUNT, body, {"Content-Type": "application/x-www-form-urlencoded"})
        response = conn.getresponse()
        self.assertEqual(response.status, 200)
        self.assertEqual(response.getheader("Transfer-Encoding"), "chunked")
        self.assertTrue(response.read(6).startswith(b"GIF89a"))
        read = 0
        while read < 4 * MIB:
            read += len(response.read(MIB))
        conn.close()
        # The command itself was taken.
        self.assertEqual(len(self.sent("command")), 1)

    def test_huge_header_before_a_poll_reply(self):
        self.faults(huge_headers={"poll": 3 * MIB})
        sock = socket.create_connection(("127.0.0.1", self.chat_port(False)), timeout=5)
        sock.sendall(b"GET /poll/%s/operator?connection-id=c1&time=1 HTTP/1.1\r\nHost: x\r\n\r\n" % ACCOUNT.encode())
        received = read_until_closed(sock)
        head, _, body = received.partition(b"\r\n\r\n")
        self.assertTrue(head.startswith(b"HTTP/1.1 200"))
        self.assertGreaterEqual(len(head), 3 * MIB)
        self.assertIn(b"top.pollComplete()", body)

    def test_web_api_that_hangs(self):
        self.faults(web_api={"fail": "hang"})
        body, headers = self.web_api_form()
        conn = self.connection(self.ports["web_api"], tls=True, timeout=1)
        conn.request("POST", BLOCKED, body, headers)
        with self.assertRaises((socket.timeout, TimeoutError)):
            conn.getresponse()
        conn.close()

    def test_web_api_redirects_to_another_origin(self):
        body, headers = self.web_api_form()
        for to, location in (("other_host", "https://localhost:%d" % self.ports["web_api"]),
                             ("plain_http", "http://127.0.0.1:%d" % self.ports["chat_http"])):
            self.faults(web_api={"fail": "redirect", "to": to})
            status, _, reply_headers = self.request(self.ports["web_api"], "POST", BLOCKED, body, headers, tls=True)
            self.assertEqual(status, 307)
            self.assertEqual(reply_headers["Location"], location + BLOCKED)
        self.assertEqual(self.violations("web_api_redirect_followed"), [])
        self.assertEqual(self.control("GET", "/control/accounts/" + ACCOUNT)["blocked_addresses"], [])
        # A client that follows it re-posts the form there.
        conn = http.client.HTTPSConnection("localhost", self.ports["web_api"], timeout=5,
                                           context=ssl.create_default_context(cafile=self.info["ca_file"]))
        conn.request("POST", BLOCKED, body, headers)
        self.assertEqual(conn.getresponse().status, 200)
        conn.close()
        self.request(self.ports["chat_http"], "POST", BLOCKED, body, headers)
        followed = self.violations("web_api_redirect_followed")
        self.assertEqual([v["password_digest"] for v in followed], [True, True])

    def test_web_api_huge_body(self):
        self.faults(web_api={"fail": "huge_body", "bytes": 5 * MIB, "status": 400})
        body, headers = self.web_api_form()
        status, reply, _ = self.request(self.ports["web_api"], "POST", BLOCKED, body, headers, tls=True)
        self.assertEqual(status, 400)
        self.assertEqual(len(reply), 5 * MIB)
        self.assertTrue(reply.startswith(b"{"))

    def test_web_api_huge_header(self):
        self.faults(web_api={"fail": "huge_header", "bytes": MIB})
        body, headers = self.web_api_form()
        raw = socket.create_connection(("127.0.0.1", self.ports["web_api"]), timeout=5)
        sock = self.tls_context().wrap_socket(raw, server_hostname="127.0.0.1")
        head = "POST %s HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: %d\r\n" % (BLOCKED, len(body))
        head += "".join("%s: %s\r\n" % item for item in headers.items())
        sock.sendall(head.encode() + b"\r\n" + body)
        received = read_until_closed(sock)
        head, _, answer = received.partition(b"\r\n\r\n")
        self.assertTrue(head.startswith(b"HTTP/1.1 200"))
        self.assertGreaterEqual(len(head), MIB)
        self.assertTrue(answer.startswith(b"{"))

    def test_connections_are_cut_at_an_interval(self):
        self.faults(cut_connections={"interval_ms": 100})
        stream = self.open_stream("c-cut")
        started = time.monotonic()
        self.assertTrue(stream.wait_for_end(timeout=2))
        self.assertLess(time.monotonic() - started, 1)
        # Other listeners are left alone unless named.
        self.assertEqual(self.dispatch().count("<chat-web "), 1)
        self.faults(cut_connections=None)
        stream = self.open_stream("c-cut")
        self.assertFalse(stream.wait_for_end(timeout=0.5))

    def test_cut_before_a_slow_request_is_read(self):
        # Over a slow line the cut comes first: the service never takes the command.
        self.faults(cut_connections={"interval_ms": 100}, delay_ms={"request": 300})
        _, unit = self.command_unit("PRESENCE", [1])
        with self.assertRaises((ConnectionError, http.client.HTTPException, OSError)):
            self.post_commands([unit], "c1")
        time.sleep(0.4)
        self.assertEqual(self.sent("command"), [])
        self.faults(cut_connections=None, delay_ms={})
        self.assertEqual(self.post_commands([unit], "c1")[0], 200)
        self.assertEqual(len(self.sent("command")), 1)

    def test_a_connection_held_silent_gets_no_handshake(self):
        # The next new connection to a chat port gets nothing, not even the
        # server's half of the TLS handshake; the one after it is served.
        self.faults(silent_connections={"count": 1})
        raw = socket.create_connection(("127.0.0.1", self.chat_port(True)), timeout=0.5)
        tls = self.tls_context().wrap_socket(raw, server_hostname="127.0.0.1", do_handshake_on_connect=False)
        try:
            with self.assertRaises(socket.timeout):
                tls.do_handshake()
        finally:
            tls.close()
        stream = self.open_stream("c-after-silence")
        self.assertFalse(stream.wait_for_end(timeout=0.3))
        # Other listeners are left alone unless named.
        self.faults(silent_connections={"count": 1, "listeners": ["dispatch0"]})
        stream = self.open_stream("c-other-listener")
        self.assertFalse(stream.wait_for_end(timeout=0.3))
