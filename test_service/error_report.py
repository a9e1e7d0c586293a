"""The error-report endpoint: one form POST on /cgi-bin/windows-operator-console.cgi
carrying the operator's comments and the report. Every report is recorded field by
field, in order, for the control interface; a report that carries an operator's
password in any usual form (plain, MD5 hex, base64, percent-encoded) is recorded
as a violation."""

import asyncio
import base64
import hashlib
import logging
from urllib.parse import quote, quote_plus

from .httpcore import HttpError, Response

log = logging.getLogger("test_service.error_report")

PATH = "/cgi-bin/windows-operator-console.cgi"
FAIL_MODES = (None, "http_500")
# A report brings up to 10 MiB of log files besides the report itself.
MAX_BODY_BYTES = 64 * 1024 * 1024
# Shorter passwords would be found by chance in any long text.
MIN_CHECKED_PASSWORD_LENGTH = 4


def password_forms(password):
    """The forms in which a password could leak, by name; each text once."""
    raw = password.encode("utf-8")
    md5 = hashlib.md5(raw).hexdigest()
    candidates = [
        ("plain", password),
        ("MD5 hex", md5),
        ("MD5 hex in capitals", md5.upper()),
        ("base64", base64.b64encode(raw).decode("ascii").rstrip("=")),
        ("URL-safe base64", base64.urlsafe_b64encode(raw).decode("ascii").rstrip("=")),
        ("percent-encoded", quote(password, safe="")),
        ("form-encoded", quote_plus(password, safe="")),
    ]
    forms, seen = [], set()
    for name, text in candidates:
        if text not in seen:
            seen.add(text)
            forms.append((name, text))
    return forms


def validate_error_report_faults(fault):
    if not isinstance(fault, dict) or set(fault) - {"fail"} or fault.get("fail") not in FAIL_MODES:
        raise HttpError(400, "fault \"error_report\" is {\"fail\": one of %s}" % (FAIL_MODES,))


class ErrorReportEndpoint:
    max_body_bytes = MAX_BODY_BYTES

    def __init__(self, service):
        self.service = service

    def on_bad_request(self, listener, error):
        self.service.chat.on_bad_request(listener, error)

    async def handle(self, request, conn):
        svc = self.service
        # The body is recorded with the report, not here.
        svc.requests.append(
            {"listener": request.listener, "kind": "error_report", "scheme": request.scheme, "method": request.method,
             "path": request.path, "query": [[k, v] for k, v in request.query], "host": request.header("Host")}
        )
        await asyncio.sleep(svc.faults.delay("error_report"))
        if request.path != PATH:
            raise HttpError(404, "no such path: %s" % request.path)
        if request.method != "POST":
            raise HttpError(405, "POST expected")
        fields = request.form()
        status = 500 if svc.faults["error_report"].get("fail") == "http_500" else 200
        svc.error_reports.append(
            {"scheme": request.scheme, "content_type": request.header("Content-Type"), "body_bytes": len(request.body),
             "fields": [[k, v] for k, v in fields], "status": status}
        )
        self._check_passwords(request.body.decode("utf-8"), fields)
        if status != 200:
            raise HttpError(status, "error report refused by fault")
        return Response.text("OK\n")

    def _check_passwords(self, body, fields):
        """One violation per operator whose password the report carries, naming each form and place."""
        texts = [("body", body)] + [(name, value) for name, value in fields]
        for account in self.service.accounts.by_key.values():
            for operator in account.operators.values():
                if len(operator.password) < MIN_CHECKED_PASSWORD_LENGTH:
                    continue
                hits = ["%s in %s" % (form, where) for form, secret in password_forms(operator.password)
                        for where, text in texts if secret in text]
                if hits:
                    self.service.chat.violation(
                        "password_in_error_report", account=account.company,
                        detail="the password of %s as %s" % (operator.login, ", ".join(hits)))
