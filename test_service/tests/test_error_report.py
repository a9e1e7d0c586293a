import base64
import hashlib
import time
import unittest
from urllib.parse import quote, quote_plus, urlencode

from test_service.error_report import password_forms

from .support import OPERATOR, ServiceTestCase

PATH = "/cgi-bin/windows-operator-console.cgi"
FORM = {"Content-Type": "application/x-www-form-urlencoded"}


class PasswordFormsTest(unittest.TestCase):
    def test_each_form_once(self):
        forms = dict(password_forms("pass word+1"))
        self.assertEqual(forms["plain"], "pass word+1")
        self.assertEqual(forms["MD5 hex"], hashlib.md5(b"pass word+1").hexdigest())
        self.assertEqual(forms["base64"], "cGFzcyB3b3JkKzE")
        self.assertEqual(forms["percent-encoded"], "pass%20word%2B1")
        self.assertEqual(forms["form-encoded"], "pass+word%2B1")
        # A password without special characters is its own percent-encoded form.
        self.assertNotIn("percent-encoded", dict(password_forms("secret1")))


class ErrorReportEndpointTest(ServiceTestCase):
    def post(self, body, headers=FORM, path=PATH):
        return self.request(self.ports["error_report"], "POST", path, body, headers, tls=True)

    def reports(self):
        return self.control("GET", "/control/error_reports")["items"]

    def test_report_is_recorded_field_by_field(self):
        body = "additional-info=C%2B%2B%20%26%20more&windows-console-log=line%201%0Aline+2".encode()
        status, answer, _ = self.post(body)
        self.assertEqual((status, answer), (200, b"OK\n"))
        (report,) = self.reports()
        self.assertEqual(report["fields"], [["additional-info", "C++ & more"], ["windows-console-log", "line 1\nline 2"]])
        self.assertEqual((report["content_type"], report["scheme"], report["body_bytes"]),
                         (FORM["Content-Type"], "https", len(body)))
        self.assertEqual(self.violations(), [])
        self.assertEqual(self.info["env"]["TALVORA_ERROR_REPORT_URL"], "https://127.0.0.1:%d" % self.ports["error_report"])
        self.assertEqual(self.info["error_report_submit_url"], self.info["env"]["TALVORA_ERROR_REPORT_URL"] + PATH)

    def test_large_reports_fit(self):
        log = "x" * (12 * 1024 * 1024)
        self.assertEqual(self.post(urlencode([("additional-info", ""), ("windows-console-log", log)]).encode())[0], 200)
        self.assertEqual(len(self.reports()[0]["fields"][1][1]), len(log))

    def test_passwords_in_any_form_are_violations(self):
        self.create_account()
        password = OPERATOR["password"]
        leaks = {
            "plain": password,
            "MD5 hex": hashlib.md5(password.encode()).hexdigest(),
            "base64": base64.b64encode(password.encode()).decode(),
            "percent-encoded": quote(password, safe=""),
            "form-encoded": quote_plus(password),
        }
        for form, leak in leaks.items():
            with self.subTest(form=form), self.assertLogs("test_service", "WARNING"):
                self.control("POST", "/control/reset")
                self.create_account()
                self.post(urlencode([("additional-info", ""), ("windows-console-log", "log: " + leak + " end")]).encode())
                (violation,) = self.violations("password_in_error_report")
                self.assertIn(form, violation["detail"])
                self.assertNotIn(password, violation["detail"])
        self.control("POST", "/control/reset")
        self.create_account()
        self.post(urlencode([("additional-info", "******"), ("windows-console-log", "Password: ******")]).encode())
        self.assertEqual(self.violations(), [])

    def test_faults_and_bad_requests(self):
        self.control("POST", "/control/faults", {"error_report": {"fail": "http_500"}})
        with self.assertLogs("test_service", "WARNING"):
            self.assertEqual(self.post(b"additional-info=&windows-console-log=x")[0], 500)
        self.assertEqual(self.reports()[0]["status"], 500)
        self.control("POST", "/control/faults", {"error_report": {}, "delay_ms": {"error_report": 300}})
        started = time.monotonic()
        self.assertEqual(self.post(b"additional-info=&windows-console-log=x")[0], 200)
        self.assertGreaterEqual(time.monotonic() - started, 0.3)
        self.control("POST", "/control/faults", {"refuse": ["error_report"]})
        with self.assertRaises(ConnectionRefusedError):
            self.post(b"x=y")
        self.control("DELETE", "/control/faults")
        cases = [
            (b"x", {"Content-Type": "text/plain"}, PATH, 415),
            (b"x=y", FORM, "/cgi-bin/other.cgi", 404),
        ]
        for body, headers, path, expected in cases:
            with self.subTest(path=path, headers=headers), self.assertLogs("test_service", "WARNING"):
                self.assertEqual(self.post(body, headers, path)[0], expected)
        with self.assertLogs("test_service", "WARNING"):
            self.control("POST", "/control/faults", {"error_report": {"fail": "melt"}}, expect=400)
