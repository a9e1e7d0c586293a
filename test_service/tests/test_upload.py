import hashlib
import http.client
import time
from urllib.parse import urlencode, urlsplit

from test_service import upload

from .support import OPERATOR, TIMEOUT_S
from .test_scenario import COLLEAGUE, Console, ScenarioTestCase

BOUNDARY = "boundary_.oOo._MTIzNDU2Nzg5MA=="


def form(nickname, filename, data, boundary=BOUNDARY, nickname_headers=None, file_headers=None, tail=b"\r\n"):
    b = boundary.encode()
    nickname_headers = nickname_headers if nickname_headers is not None else [b'Content-Disposition: form-data; name="nickname"']
    file_headers = file_headers if file_headers is not None else [
        b"Content-Type: application/octet-stream",
        b'Content-Disposition: form-data; name="ft.file-1"; filename="' + filename + b'";',
    ]
    return (b"--" + b + b"\r\n" + b"\r\n".join(nickname_headers) + b"\r\n\r\n" + nickname.encode() + b"\r\n--" + b + b"\r\n"
            + b"\r\n".join(file_headers) + b"\r\n\r\n" + data + b"\r\n--" + b + b"--" + tail)


class UploadTestCase(ScenarioTestCase):
    def setUp(self):
        super().setUp()
        self.console = Console(self, "c-upload", OPERATOR)
        self.session_segment = self.console.wait("StartOperatorConsoleStateLoadingEvent")[3]
        room = self.do("POST", "rooms", {"operators": [OPERATOR["login"], COLLEAGUE["login"]]}, expect=201)
        self.room_id = room["id"]
        state = self.console.wait("StartRoomStateLoadingEvent", lambda a: int(a[0]) == self.room_id)
        self.room_segment = state[4]

    def query(self, **changes):
        items = [("ftid", "0123456789ab"), ("connectionId", "c-upload"), ("clientTimestamp", str(int(time.time() * 1000)))]
        items = [(k, changes.get(k, v)) for k, v in items if changes.get(k, v) is not None]
        return urlencode(items + changes.get("extra", []))

    def start(self, length, path=None, query=None, headers=None, drop=(), timeout=TIMEOUT_S):
        """A connection with the request's head sent, ready for the body."""
        path = path or "/cw/file-transfer/upload/%s/%s" % (self.session_segment, self.room_segment)
        wanted = {"Connection": "close", "Pragma": "no-cache", "Cache-Control": "no-cache", "MIME-Version": "1.0",
                  "Content-Type": 'multipart/form-data; boundary="%s"' % BOUNDARY, "Content-Length": str(length)}
        wanted.update(headers or {})
        conn = self.connection(self.chat_port(True), True, timeout=timeout)
        conn.putrequest("POST", path + "?" + (query if query is not None else self.query()), skip_accept_encoding=True)
        for k, v in wanted.items():
            if k not in drop:
                conn.putheader(k, v)
        conn.endheaders()
        return conn

    def post(self, body, **kw):
        conn = self.start(len(body), **kw)
        try:
            conn.send(body)
            resp = conn.getresponse()
            return resp.status, resp.read()
        finally:
            conn.close()

    def uploads(self):
        return self.control("GET", "/control/uploads")["items"]


class GoodUploadTest(UploadTestCase):
    def test_upload_is_recorded_announced_and_served(self):
        data = bytes(range(256)) * 1000
        name = 'say "hi"\r\n<b>Ü.png'
        encoded = name.encode().replace(b'"', b"%22").replace(b"\r", b"%0D").replace(b"\n", b"%0A")
        status, _ = self.post(form(OPERATOR["nickname"], encoded, data))
        self.assertEqual(status, 200)
        record = self.uploads()[-1]
        self.assertEqual((record["name"], record["size"], record["sha256"], record["room_id"], record["ftid"]),
                         (name, len(data), hashlib.sha256(data).hexdigest(), self.room_id, "0123456789ab"))
        args = self.console.wait("MessageCreatedEvent", lambda a: int(a[1]) == self.room_id)
        url = record["download_url"]
        self.assertIn("/cw/file-transfer/download/", url)
        self.assertEqual(args[6], '<a href="%s">say &quot;hi&quot;\r\n&lt;b&gt;Ü.png</a>' % url)
        self.assertEqual(args[7], "system")
        split = urlsplit(url)
        status, body, headers = self.request(split.port, "GET", split.path, tls=True)
        self.assertEqual((status, body, headers["Content-Type"]), (200, data, "image/png"))
        self.assertEqual(self.violations("bad_upload"), [])

    def test_download_faults(self):
        self.assertEqual(self.post(form(OPERATOR["nickname"], b"f.bin", b"x" * 100000))[0], 200)
        split = urlsplit(self.uploads()[-1]["download_url"])
        for fail, expected in (("http_404", 404), ("http_500", 500)):
            with self.subTest(fail=fail):
                self.control("POST", "/control/faults", {"download": {"fail": fail}})
                self.assertEqual(self.request(split.port, "GET", split.path, tls=True)[0], expected)
        self.control("POST", "/control/faults", {"download": {"fail": "cut", "bytes": 1000}})
        with self.assertRaises(http.client.IncompleteRead):
            self.request(split.port, "GET", split.path, tls=True)
        self.control("DELETE", "/control/faults")
        self.assertEqual(self.request(split.port, "GET", split.path[:-1] + "x", tls=True)[0], 404)


class UploadViolationTest(UploadTestCase):
    def assert_refused(self, status_body, text):
        status, body = status_body
        self.assertEqual(status, 400, body)
        self.assertIn(text, body.decode())
        self.assertIn(text, self.violations("bad_upload")[-1]["detail"])
        self.assertNotIn("download_url", self.uploads()[-1])

    def test_each_violation_is_refused(self):
        good = form(OPERATOR["nickname"], b"a.txt", b"abc")
        cases = [
            ("unknown session", dict(path="/file-transfer/upload/ffff/%s" % self.room_segment), "upload segment"),
            ("unknown room", dict(path="/file-transfer/upload/%s/ffff" % self.session_segment), "upload segment"),
            ("upper-case ftid", dict(query=self.query(ftid="0123456789AB")), "ftid"),
            ("short ftid", dict(query=self.query(ftid="0123456789a")), "ftid"),
            ("other connection", dict(query=self.query(connectionId="c-other")), "connectionId"),
            ("seconds", dict(query=self.query(clientTimestamp="1772719629")), "clientTimestamp"),
            ("extra item", dict(query=self.query(extra=[("x", "1")])), "query items"),
            ("missing item", dict(query=self.query(clientTimestamp=None)), "query items"),
            ("no Pragma", dict(drop=("Pragma",)), "Pragma"),
            ("keep-alive", dict(headers={"Connection": "keep-alive"}), "Connection"),
            ("no MIME-Version", dict(drop=("MIME-Version",)), "MIME-Version"),
            ("unquoted boundary", dict(headers={"Content-Type": "multipart/form-data; boundary=" + BOUNDARY}), "Content-Type"),
        ]
        for name, kw, text in cases:
            with self.subTest(name):
                self.assert_refused(self.post(good, **kw), text)

    def test_each_malformed_form_is_refused(self):
        nick = OPERATOR["nickname"]
        disposition = b'Content-Disposition: form-data; name="ft.file-1"; filename="a.txt";'
        cases = [
            ("other nickname", form("Mallory", b"a.txt", b"abc"), "nickname"),
            ("nickname with a type", form(nick, b"a.txt", b"abc", nickname_headers=[
                b"Content-Type: text/plain", b'Content-Disposition: form-data; name="nickname"']), "nickname alone"),
            ("file first", form(nick, b"a.txt", b"abc", nickname_headers=[disposition]), "nickname alone"),
            ("no file type", form(nick, b"a.txt", b"abc", file_headers=[disposition]), "headers"),
            ("raw quote", form(nick, b'a"b.txt', b"abc"), "disposition"),
            ("no final semicolon", form(nick, b"a.txt", b"abc", file_headers=[
                b"Content-Type: application/octet-stream",
                b'Content-Disposition: form-data; name="ft.file-1"; filename="a.txt"']), "disposition"),
            ("other boundary", form(nick, b"a.txt", b"abc", boundary="other"), "boundary"),
            ("trailing bytes", form(nick, b"a.txt", b"abc", tail=b"\r\njunk"), "after the closing boundary"),
            ("unclosed", form(nick, b"a.txt", b"abc")[:-20], "ended inside"),
        ]
        for name, body, text in cases:
            with self.subTest(name):
                self.assert_refused(self.post(body), text)

    def test_length_must_be_exact(self):
        body = form(OPERATOR["nickname"], b"a.txt", b"abc")
        self.assert_refused(self.post(body + b"xx", headers={"Content-Length": str(len(body) + 2)}), "after the closing")
        self.assert_refused(self.post(body, headers={"Content-Length": str(104857600 + 65537)}), "exceeds")

    def test_file_over_the_limit_is_refused(self):
        saved, upload.MAX_FILE_BYTES = upload.MAX_FILE_BYTES, 1000
        try:
            self.assertEqual(self.post(form(OPERATOR["nickname"], b"a.bin", b"x" * 1000))[0], 200)
            self.assert_refused(self.post(form(OPERATOR["nickname"], b"b.bin", b"x" * 1001)), "longer than 1000")
        finally:
            upload.MAX_FILE_BYTES = saved


class UploadFaultTest(UploadTestCase):
    def test_status_faults_answer_after_the_body(self):
        for fail, status in (("http_404", 404), ("http_500", 500)):
            with self.subTest(fail):
                self.control("POST", "/control/faults", {"upload": {"fail": fail}})
                self.assertEqual(self.post(form(OPERATOR["nickname"], b"a.txt", b"abc"))[0], status)
                self.assertEqual(self.uploads()[-1]["status"], status)
        self.assertEqual(self.console.names().count("MessageCreatedEvent"), 0)

    def test_cut_and_stall_leave_no_answer(self):
        body = form(OPERATOR["nickname"], b"a.bin", b"x" * 300000)
        self.control("POST", "/control/faults", {"upload": {"fail": "cut", "bytes": 1000}})
        with self.assertRaises((http.client.HTTPException, OSError)):
            self.post(body)
        self.control("POST", "/control/faults", {"upload": {"fail": "stall", "bytes": 1000}})
        conn = self.start(len(body), timeout=0.5)
        try:
            conn.send(body[:2000])
            with self.assertRaises(TimeoutError):
                conn.getresponse()
        finally:
            conn.close()
        self.assertEqual(self.uploads(), [])

    def test_faults_are_checked(self):
        for bad in ({"fail": "slow"}, {"fail": "cut", "bytes": -1}, {"other": 1}):
            with self.subTest(bad):
                self.control("POST", "/control/faults", {"upload": bad}, expect=400)
