import hashlib
import json
from urllib.parse import urlencode

from .support import ACCOUNT, OPERATOR, ServiceTestCase, event_of

BLOCKED = "/api/account/v1/companies/%s/operators/%s/access-restrictions/messenger/ip-addresses"
CANNED = "/api/account/v1/companies/%s/operators/%s/operator-canned-responses"


def indented(params):
    # The console's indented JSON form of "params".
    return json.dumps(params, indent=4, sort_keys=True) + "\n"


class WebApiTest(ServiceTestCase):
    def setUp(self):
        super().setUp()
        self.create_account()
        self.login = OPERATOR["login"].lower()

    def call(self, path, fields, password=OPERATOR["password"], company=ACCOUNT):
        form = [("companyLogin", company), ("operatorLogin", self.login),
                ("operatorPasswordMd5Hash", hashlib.md5(password.encode()).hexdigest())] + fields
        status, body, headers = self.request(
            self.ports["web_api"], "POST", path % (company, self.login) if "%s" in path else path,
            urlencode(form).encode(), {"Content-Type": "application/x-www-form-urlencoded"}, tls=True)
        return status, json.loads(body) if body else None

    def account(self):
        return self.control("GET", "/control/accounts/" + ACCOUNT)

    def test_wrong_md5_is_rejected_with_error_description(self):
        status, body = self.call(BLOCKED, [("params", indented({"ipAddress": "10.1.1.1", "description": "x"})),
                                           ("human-readable-json", "false"), ("method", "post")], password="wrong")
        self.assertEqual(status, 403)
        self.assertEqual(body["errorDescription"], "Wrong company login, operator login or password.")
        self.assertEqual(self.account()["blocked_addresses"], [])

    def test_blocked_addresses_are_kept_and_announced(self):
        stream = self.sign_in()
        stream.wait_for(lambda c: c.startswith("top.frame(") and "EndOperatorConsole" in str(event_of(c)))
        status, _ = self.call(BLOCKED, [("params", indented({"description": "spam bot", "ipAddress": "10.1.1.1"})),
                                        ("human-readable-json", "false"), ("method", "post")])
        self.assertEqual(status, 200)
        self.assertEqual(self.account()["blocked_addresses"], [{"ip_address": "10.1.1.1", "description": "spam bot"}])
        update = stream.wait_for(lambda c: c.startswith("top.frame(") and event_of(c)[2] == ["1", "10.1.1.1", "spam bot"])
        self.assertEqual(event_of(update)[1], "LoadAccessRestrictionsIpAddressesEvent")
        cases = [
            ([("params", indented({"description": "", "ipAddress": "10.1.1.1"})), ("method", "post")], 409),
            ([("params", indented({"description": "", "ipAddress": "not an ip"})), ("method", "post")], 400),
            ([("params", "{not json"), ("method", "post")], 400),
            ([("params", indented({"ipAddress": "10.9.9.9"})), ("method", "delete")], 404),
            ([("params", indented({"ipAddress": "10.1.1.1"})), ("method", "delete")], 200),
        ]
        for fields, expected in cases:
            with self.subTest(fields=fields):
                status, body = self.call(BLOCKED, fields)
                self.assertEqual(status, expected)
                if expected != 200:
                    self.assertIsInstance(body["errorDescription"], str)
        self.assertEqual(self.account()["blocked_addresses"], [])

    def test_canned_responses_create_update_remove(self):
        status, body = self.call(CANNED, [("params", indented({"cannedResponseText": "Hi!", "cannedResponseTitle": "[Greet] Hello"})),
                                          ("human-readable-json", "false"), ("method", "post")])
        self.assertEqual(status, 200)
        id_hash = body["companyCannedResponseIdHash"]
        one = CANNED + "/" + id_hash
        self.assertEqual(self.call(one, [("companyCannedResponseIdHash", id_hash), ("method", "put"),
                                         ("params", indented({"cannedResponseText": "Hello!", "cannedResponseTitle": "Hey"}))])[0], 200)
        (entry,) = self.account()["canned_responses"]
        self.assertEqual((entry["id_hash"], entry["owner_type"], entry["title"], entry["text"]), (id_hash, 3, "Hey", "Hello!"))
        self.assertEqual(self.call(one, [("companyCannedResponseIdHash", "other"), ("method", "delete")])[0], 400)
        self.assertEqual(self.call(CANNED + "/nope", [("companyCannedResponseIdHash", "nope"), ("method", "delete")])[0], 404)
        self.assertEqual(self.call(one, [("companyCannedResponseIdHash", id_hash), ("method", "delete")])[0], 200)
        self.assertEqual(self.account()["canned_responses"], [])

    def test_malformed_requests(self):
        cases = [
            ("GET", BLOCKED % (ACCOUNT, "alice"), b"", 405),
            ("POST", "/api/unknown", b"", 404),
            ("POST", BLOCKED % (ACCOUNT, "alice"), b"companyLogin=acme", 400),
        ]
        for method, path, body, expected in cases:
            with self.subTest(path=path, method=method), self.assertLogs("test_service", "WARNING"):
                status, raw, _ = self.request(self.ports["web_api"], method, path, body,
                                              {"Content-Type": "application/x-www-form-urlencoded"}, tls=True)
                self.assertEqual(status, expected)
                self.assertIn("errorDescription", json.loads(raw))
