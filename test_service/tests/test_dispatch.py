import http.client
import time
import xml.etree.ElementTree as ET
from urllib.parse import urlencode

from .support import ACCOUNT, ServiceTestCase


class DispatchTest(ServiceTestCase):
    def setUp(self):
        super().setUp()
        self.create_account()

    def fetch(self, index=0, serial=None, account=ACCOUNT, host_header=None):
        """Requests the dispatch document as the console does, from one of the five hosts."""
        host, port = self.info["dispatch_hosts"][index].rsplit(":", 1)
        query = [("time", str(int(time.time() * 1000))), ("cdsid", "1")]
        if serial is not None:
            query.append(("serial-version-id", str(serial)))
        query.append(("connection-id", "c-dispatch"))
        conn = http.client.HTTPSConnection(host, int(port), timeout=5, context=self.tls_context())
        try:
            headers = {"Connection": "close", "Pragma": "no-cache"}
            if host_header:
                conn.putrequest("GET", "/refer/%s/operator/cweb.xml?%s" % (account, urlencode(query)), skip_host=True)
                conn.putheader("Host", host_header)
                for k, v in headers.items():
                    conn.putheader(k, v)
                conn.endheaders()
            else:
                conn.request("GET", "/refer/%s/operator/cweb.xml?%s" % (account, urlencode(query)), headers=headers)
            resp = conn.getresponse()
            return resp.status, resp.read().decode("utf-8")
        finally:
            conn.close()

    def test_document_has_the_elements_the_console_reads(self):
        status, text = self.fetch()
        self.assertEqual(status, 200)
        self.assertTrue(text.startswith("<network-profile"))  # no declaration may come first
        root = ET.fromstring(text)
        self.assertEqual(root.tag, "network-profile")
        self.assertEqual((root.get("serial-version-id"), root.get("time-to-live-sec")), ("1", "600"))
        (cw,) = root.findall("chat-web")
        self.assertEqual((cw.get("id"), cw.get("metric"), cw.get("lbf")), ("cw1", "1", "100"))
        urls = cw.find("urls")
        expected = {"http-cmd": "chat_http", "http-js": "chat_http", "https-cmd": "chat_https", "https-js": "chat_https"}
        self.assertEqual([u.tag for u in urls], list(expected))
        for tag, port in expected.items():
            with self.subTest(tag):
                u = urls.find(tag)
                self.assertEqual((u.get("address"), int(u.get("port"))), ("127.0.0.1", self.ports[port]))
                self.assertIsNone(u.get("host-header"))

    def test_serial_versions_not_modified_and_unavailable(self):
        self.assertEqual(ET.fromstring(self.fetch(serial=1)[1]).tag, "not-modified")
        self.control("POST", "/control/accounts/%s/dispatch" % ACCOUNT, {
            "ttl": 30,
            "chat_webs": [
                {"id": "a", "metric": 1, "lbf": 3, "path_prefix": "/pa", "host_header": "chat.example"},
                {"id": "b", "metric": 2, "lbf": 0, "urls": {"https-js": None, "http-cmd": {"port": None}}},
            ],
        })
        root = ET.fromstring(self.fetch(serial=1)[1])
        self.assertEqual((root.tag, root.get("serial-version-id"), root.get("time-to-live-sec")),
                         ("network-profile", "2", "30"))
        a, b = root.findall("chat-web")
        self.assertEqual((a.find("urls/http-js").get("path-prefix"), a.find("urls/https-cmd").get("host-header")),
                         ("/pa", "chat.example"))
        self.assertEqual([u.tag for u in b.find("urls")], ["http-cmd", "http-js", "https-cmd"])
        self.assertIsNone(b.find("urls/http-cmd").get("port"))
        not_modified = ET.fromstring(self.fetch(serial=2)[1])
        self.assertEqual((not_modified.tag, not_modified.get("serial-version-id")), ("not-modified", "2"))

        self.control("POST", "/control/accounts/%s/dispatch" % ACCOUNT,
                     {"unavailable": {"explanation": "Closed for <maintenance> & more", "more_info_url": "https://x/i"}})
        root = ET.fromstring(self.fetch(serial=2)[1])
        self.assertEqual((root.tag, root.get("serial-version-id"), root.get("more-info-url")),
                         ("server-unavailable-error", "3", "https://x/i"))
        self.assertEqual(root.find("explanation").text, "Closed for <maintenance> & more")
        self.assertEqual(ET.fromstring(self.fetch(account="nobody")[1]).tag, "server-unavailable-error")

    def test_five_hosts_and_the_ipv4_entry_needs_the_second_host_name(self):
        hosts = self.info["dispatch_hosts"]
        self.assertEqual([h.rsplit(":", 1)[0] for h in hosts], ["localhost", "localhost", "127.0.0.1", "localhost", "localhost"])
        for index in (0, 1, 3, 4):
            with self.subTest(index=index):
                self.assertEqual(self.fetch(index)[0], 200)
        self.assertEqual(self.fetch(2, host_header=hosts[1])[0], 200)
        with self.assertLogs("test_service", "WARNING"):
            self.assertEqual(self.fetch(2)[0], 421)  # Host would be the bare address
        recorded = self.control("GET", "/control/requests?kind=dispatch")["items"]
        self.assertEqual([r["dispatch_index"] for r in recorded], [0, 1, 3, 4, 2, 2])
        self.assertEqual([k for k, _ in recorded[0]["query"]], ["time", "cdsid", "connection-id"])
        self.assertEqual(recorded[4]["host"], hosts[1])

    def test_failing_lagging_and_refusing_hosts(self):
        self.control("POST", "/control/faults", {
            "dispatch": {"0": {"fail": "error"}, "1": {"lag_ms": 300}, "3": {"fail": "empty"}, "4": {"fail": "reset"}},
            "refuse": ["dispatch2"],
        })
        with self.assertLogs("test_service", "WARNING"):
            self.assertEqual(self.fetch(0)[0], 503)
        began = time.monotonic()
        self.assertEqual(self.fetch(1)[0], 200)
        self.assertGreaterEqual(time.monotonic() - began, 0.3)
        with self.assertRaises(ConnectionRefusedError):
            self.fetch(2, host_header=self.info["dispatch_hosts"][1])
        self.assertEqual(self.fetch(3), (200, ""))
        with self.assertRaises((ConnectionError, http.client.HTTPException, OSError)):
            self.fetch(4)
        self.control("DELETE", "/control/faults")
        self.assertEqual(self.fetch(2, host_header=self.info["dispatch_hosts"][1])[0], 200)
