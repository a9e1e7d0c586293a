import base64
import hashlib
import socket
import ssl
import time
import unittest
from urllib.parse import urlencode

from test_service.update import int64_hash

from .support import ServiceTestCase

BASE = "/operator-console-update/"


class Int64HashTest(unittest.TestCase):
    def test_known_values(self):
        cases = [(b"", 0), (b"abc", 96354), (b"\xff", -1), (b"\x80\x01", -3967)]
        for data, expected in cases:
            with self.subTest(data=data):
                self.assertEqual(int64_hash(data), expected)

    def test_wraps_at_64_bits(self):
        h = int64_hash(b"\x7f" * 64)
        self.assertTrue(-(1 << 63) <= h < (1 << 63))
        self.assertEqual(int64_hash(b"\x7f" * 32, int64_hash(b"\x7f" * 32)), h)


class UpdateServiceTest(ServiceTestCase):
    def get(self, command, items):
        return self.request(self.ports["update"], "GET", BASE + command + "?" + urlencode(items), tls=True)

    def offer(self, **release):
        return self.control("POST", "/control/update", release)

    def test_nothing_is_offered_by_default(self):
        status, body, _ = self.get("get-update-info", [("target-platform", "linux"), ("version", "7.2.6")])
        self.assertEqual(status, 200)
        self.assertIn("IsNotify: false\r\n", body.decode())

    def test_release_is_offered_only_to_older_consoles(self):
        # An updated console is neither offered its own version again nor told it is outdated.
        self.offer(version="7.2.7", is_notify=True, is_critical=True)
        cases = [("7.2.6", True), ("6", True), ("7.2.6.99", True), ("7.2.7", False), ("7.2.7.0", False), ("7.2.8", False),
                 ("7.10.0", False), (" 7.3 ", False)]
        for version, offered in cases:
            with self.subTest(version=version):
                status, body, _ = self.get("get-update-info", [("target-platform", "linux"), ("version", version)])
                self.assertEqual(status, 200)
                flag = "true" if offered else "false"
                self.assertIn("IsCritical: %s\r\nIsNotify: %s\r\n" % (flag, flag), body.decode())
                self.assertTrue(body.decode().startswith("Version: 7.2.7\r\n"))

    def test_update_info_needs_the_console_version(self):
        self.offer(version="7.2.7", is_notify=True)
        for items in ([], [("version", "")], [("version", "7.2.x")], [("version", "1.2.3.4.5")], [("version", "７.2.6")]):
            with self.subTest(items=items), self.assertLogs("test_service", "WARNING"):
                self.assertEqual(self.get("get-update-info", [("target-platform", "linux")] + items)[0], 400)

    def test_update_info_answer_and_record(self):
        content = b"setup file bytes"
        self.offer(version="7.4.1", filename="TalvoraConsole-7.4.1.tar.gz", download_link="https://example.com/x.tar.gz",
                   is_notify=True, content_base64=base64.b64encode(content).decode())
        items = [("target-platform", "linux"), ("version", "7.2.6"), ("is-manual-check", "false"), ("accounts", "acme:anna"),
                 ("request-serial-id", "1"), ("display-language", "en")]
        status, body, _ = self.get("get-update-info", items)
        self.assertEqual(status, 200)
        lines = body.decode().split("\r\n")
        self.assertEqual(lines[:8], [
            "Version: 7.4.1", "Filename: TalvoraConsole-7.4.1.tar.gz", "DownloadLink: https://example.com/x.tar.gz",
            "Size: %d" % len(content), "Checksum: %d" % int64_hash(content), "IsCritical: false", "IsNotify: true",
            "Sha256: " + hashlib.sha256(content).hexdigest()])
        (record,) = self.control("GET", "/control/requests?kind=update")["items"]
        self.assertEqual((record["command"], record["scheme"], record["query"]), ("get-update-info", "https", [list(i) for i in items]))

    def test_checksum_and_download_from_offsets(self):
        content = bytes(range(256)) * 3
        self.offer(content_base64=base64.b64encode(content).decode())
        for offset in (0, 1, 500, len(content)):
            with self.subTest(offset=offset):
                status, body, _ = self.get("get-checksum", [("target-platform", "linux"), ("offset", offset)])
                self.assertEqual((status, body), (200, b"%d\n" % int64_hash(content[:offset])))
                status, body, _ = self.get("download", [("target-platform", "linux"), ("offset", offset)])
                self.assertEqual((status, body), (200, content[offset:]))

    def test_bad_requests(self):
        cases = [
            ("get-checksum", [("target-platform", "linux"), ("offset", "-1")], 400),
            ("download", [("target-platform", "linux"), ("offset", "999999")], 416),
            ("download", [("offset", "0"), ("target-platform", "linux")], 400),
            ("unknown", [("target-platform", "linux")], 404),
        ]
        for command, items, expected in cases:
            with self.subTest(command=command, items=items), self.assertLogs("test_service", "WARNING"):
                self.assertEqual(self.get(command, items)[0], expected)

    def test_faults(self):
        content = b"x" * 1000
        self.offer(content_base64=base64.b64encode(content).decode())
        download = [("target-platform", "linux"), ("offset", "0")]
        self.control("POST", "/control/faults", {"update": {"download": {"fail": "short", "bytes": 10}}})
        self.assertEqual(self.get("download", download)[1], content[:10])
        self.control("POST", "/control/faults", {"update": {"download": {"fail": "extra", "bytes": 5}}})
        self.assertEqual(len(self.get("download", download)[1]), 1005)
        self.control("POST", "/control/faults", {"update": {"get-update-info": {"fail": "http_500"}}})
        with self.assertLogs("test_service", "WARNING"):
            self.assertEqual(self.get("get-update-info", [("target-platform", "linux"), ("version", "7.2.6")])[0], 500)
        self.control("POST", "/control/faults", {"update": {"download": {"fail": "cut", "bytes": 10}}})
        raw = self.raw_download(download)
        self.assertIn(b"Content-Length: 1000\r\n", raw)
        self.assertTrue(raw.endswith(b"\r\n\r\n" + content[:10]))

    def test_stall_holds_the_reply(self):
        self.control("POST", "/control/faults", {"update": {"get-checksum": {"fail": "stall"}}})
        started = time.monotonic()
        with self.assertRaises((socket.timeout, TimeoutError)):
            self.raw_download([("target-platform", "linux"), ("offset", "0")], command="get-checksum", timeout=0.5)
        self.assertGreaterEqual(time.monotonic() - started, 0.5)

    def test_refused_and_rejected_faults(self):
        self.control("POST", "/control/faults", {"refuse": ["update"]})
        with self.assertRaises(ConnectionRefusedError):
            self.get("get-update-info", [("target-platform", "linux"), ("version", "7.2.6")])
        self.control("DELETE", "/control/faults")
        self.assertEqual(self.get("get-update-info", [("target-platform", "linux"), ("version", "7.2.6")])[0], 200)
        for bad in ({"download": {"fail": "melt"}}, {"nope": {}}, {"download": {"fail": "cut", "bytes": -1}}):
            with self.subTest(bad=bad), self.assertLogs("test_service", "WARNING"):
                self.control("POST", "/control/faults", {"update": bad}, expect=400)

    def raw_download(self, items, command="download", timeout=5):
        context = ssl.create_default_context(cafile=self.info["ca_file"])
        with socket.create_connection(("127.0.0.1", self.ports["update"]), timeout=timeout) as plain:
            with context.wrap_socket(plain, server_hostname="127.0.0.1") as tls:
                tls.sendall(("GET %s%s?%s HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n" % (BASE, command, urlencode(items))).encode())
                data = b""
                while True:
                    chunk = tls.recv(65536)
                    if not chunk:
                        return data
                    data += chunk
