import json
import os
import select
import signal
import subprocess
import sys
import tempfile
import unittest
import urllib.request

from test_service.httpcore import Listener

REPO_DIR = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
START_TIMEOUT_S = 20


class CommandLineTest(unittest.TestCase):
    def start(self, *args):
        proc = subprocess.Popen(
            [sys.executable, "-m", "test_service", "--json", "--log-level", "WARNING", *args],
            cwd=REPO_DIR, stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
        )

        def cleanup():
            if proc.poll() is None:
                proc.kill()
            proc.wait(10)
            for f in (proc.stdin, proc.stdout, proc.stderr):
                f.close()

        self.addCleanup(cleanup)
        ready, _, _ = select.select([proc.stdout], [], [], START_TIMEOUT_S)
        self.assertTrue(ready, "no JSON line from the service")
        return proc, json.loads(proc.stdout.readline())

    def status(self, info):
        with urllib.request.urlopen(info["control_url"] + "/control/status", timeout=5) as r:
            return json.load(r)

    def test_json_line_then_clean_stop_on_sigterm(self):
        with tempfile.NamedTemporaryFile("w", suffix=".json", delete=False) as f:
            json.dump([{"company": "demo", "operators": [{"login": "op", "password": "pw"}]}], f)
        self.addCleanup(os.unlink, f.name)
        proc, info = self.start("--accounts", f.name)
        self.assertEqual(set(info["ports"]), {"control", "chat_http", "chat_https", "web_api", "dispatch", "update",
                                            "error_report"})
        self.assertEqual(len(info["ports"]["dispatch"]), 5)
        self.assertEqual(set(info["env"]), {"TALVORA_DISPATCH_HOSTS", "TALVORA_WEB_API_URL", "TALVORA_EXTRA_CA_FILE",
                                          "TALVORA_UPDATE_URL", "TALVORA_ERROR_REPORT_URL"})
        self.assertTrue(os.path.isfile(info["ca_file"]))
        self.assertEqual(os.stat(os.path.dirname(info["ca_file"])).st_mode & 0o777, 0o700)
        self.assertEqual(self.status(info)["ports"], info["ports"])
        with urllib.request.urlopen(info["control_url"] + "/control/accounts/demo", timeout=5) as r:
            self.assertEqual(json.load(r)["operators"][0]["login"], "op")
        proc.send_signal(signal.SIGTERM)
        self.assertEqual(proc.wait(10), 0)
        self.assertFalse(os.path.exists(os.path.dirname(info["ca_file"])))

    def test_exits_when_stdin_closes(self):
        proc, info = self.start("--exit-with-stdin")
        self.status(info)
        proc.stdin.close()
        self.assertEqual(proc.wait(10), 0)

    def test_sigterm_with_stdin_still_open_stops_cleanly(self):
        # The thread that watches standard input is blocked reading it then.
        proc, info = self.start("--exit-with-stdin")
        self.status(info)
        proc.send_signal(signal.SIGTERM)
        self.assertEqual(proc.wait(10), 0)
        self.assertNotIn(b"Fatal Python error", proc.stderr.read())
        self.assertFalse(os.path.exists(os.path.dirname(info["ca_file"])))

    def test_rejects_a_bad_port_base(self):
        result = subprocess.run([sys.executable, "-m", "test_service", "--port-base", "80"],
                                cwd=REPO_DIR, capture_output=True, timeout=20)
        self.assertEqual(result.returncode, 2)

    def test_binds_loopback_only(self):
        for host in ("0.0.0.0", "192.168.1.1", "::1"):
            with self.subTest(host=host), self.assertRaises(ValueError):
                Listener("x", None, host=host)
