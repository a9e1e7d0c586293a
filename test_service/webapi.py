"""The account web API: blocked IP addresses and canned responses, changed by
form POSTs that prove the operator's password by its MD5 digest."""

import asyncio
import hmac
import ipaddress
import json
import logging
import re
from urllib.parse import unquote

from .httpcore import PEER_GONE, HttpError, Response, write_huge_body, write_with_huge_header
from .state import CannedResponse, md5_hex

log = logging.getLogger("test_service.web_api")

_PATH = re.compile(
    r"/api/account/v1/companies/(?P<company>[^/]+)/operators/(?P<operator>[^/]+)/"
    r"(?:(?P<blocked>access-restrictions/messenger/ip-addresses)"
    r"|operator-canned-responses(?:/(?P<id_hash>[^/]+))?)\Z"
)
AUTH_ERROR = "Wrong company login, operator login or password."
# The other origin of the redirect fault: the same listener under another host name.
REDIRECT_HOST = "localhost"


def record_redirect_followed(service, request):
    """A web API request that followed a redirect to another origin: a violation,
    worse when it re-posted the password digest there."""
    digest = False
    try:
        digest = any(k == "operatorPasswordMd5Hash" for k, _ in request.form())
    except HttpError:
        pass
    service.chat.violation("web_api_redirect_followed",
                           detail="%s %s://%s%s%s" % (request.method, request.scheme, request.header("Host"), request.path,
                                                       " with the password digest" if digest else ""),
                           account=None, password_digest=digest)


def _fail(status, message):
    return HttpError(status, message, json_error=True)


class WebApi:
    def __init__(self, service):
        self.service = service

    def on_bad_request(self, listener, error):
        self.service.chat.on_bad_request(listener, error)

    async def handle(self, request, conn):
        svc = self.service
        # The form carries the password digest; only the path is recorded.
        svc.requests.append(
            {"listener": request.listener, "kind": "web_api", "scheme": request.scheme,
             "method": request.method, "path": request.path, "query": [], "host": request.header("Host")}
        )
        await asyncio.sleep(svc.faults.delay("web_api"))
        if self.redirected_here(request):
            return self.handle_redirected(request)
        fault = svc.faults["web_api"]
        if fault.get("fail") == "hang":
            return await self.hang(conn)
        if fault.get("fail") == "redirect":
            return self.redirect(request, fault.get("to", "other_host"))
        if fault.get("fail") in ("huge_body", "huge_header"):
            try:
                response = await self.answer(request)
            except HttpError as e:
                response = e.response()
            response.status = fault.get("status", 200)
            if fault["fail"] == "huge_body":
                await write_huge_body(conn, response, fault.get("bytes", 0))
            else:
                await write_with_huge_header(conn, response, fault.get("bytes", 0))
            return None
        return await self.answer(request)

    # --- faults of a hostile or broken API server ---------------------------------------

    @staticmethod
    async def hang(conn):
        """Takes the request and never answers; holds the connection until the client leaves."""
        try:
            while await conn.reader.read(4096):
                pass
        except PEER_GONE:
            pass
        return None

    def redirect(self, request, to):
        """307 to the same path on another origin: another host name, or plain HTTP."""
        port = self.service.ports["web_api"]
        if to == "plain_http":
            location = "http://127.0.0.1:%d%s" % (self.service.ports["chat_http"], request.target)
        else:
            location = "https://%s:%d%s" % (REDIRECT_HOST, port, request.target)
        return Response(307, [("Location", location), ("Content-Type", "text/plain")], b"moved\n")

    @staticmethod
    def redirected_here(request):
        return (request.header("Host") or "").rsplit(":", 1)[0].lower() == REDIRECT_HOST

    def handle_redirected(self, request):
        """What a client that follows the redirect brings to the other origin."""
        record_redirect_followed(self.service, request)
        return Response.json({})

    async def answer(self, request):
        m = _PATH.match(request.path)
        if not m:
            raise _fail(404, "Unknown resource.")
        if request.method != "POST":
            raise _fail(405, "POST expected.")
        try:
            pairs = request.form()
        except HttpError as e:
            raise _fail(e.status, e.message) from None
        form = {}
        for k, v in pairs:
            form.setdefault(k, v)
        for name in ("companyLogin", "operatorLogin", "operatorPasswordMd5Hash", "method"):
            if name not in form:
                raise _fail(400, "Field \"%s\" expected." % name)
        account, operator = self._authenticate(unquote(m.group("company")), unquote(m.group("operator")), form)
        method = form["method"]
        if m.group("blocked"):
            return self._blocked(account, method, form)
        return self._canned(account, operator, unquote(m.group("id_hash") or ""), method, form)

    def _authenticate(self, company, operator_login, form):
        account = self.service.accounts.get(company)
        operator = account.operator(operator_login) if account else None
        ok = (
            operator is not None
            and form["companyLogin"].lower() == company.lower()
            and form["operatorLogin"].lower() == operator_login.lower()
            and hmac.compare_digest(md5_hex(operator.password), form["operatorPasswordMd5Hash"])
        )
        if not ok:
            log.info("web API request refused for %s/%s", company, operator_login)
            raise _fail(403, AUTH_ERROR)
        return account, operator

    @staticmethod
    def _params(form, *names):
        try:
            params = json.loads(form.get("params", ""))
        except ValueError:
            raise _fail(400, "Field \"params\" must hold a JSON object.") from None
        if not isinstance(params, dict):
            raise _fail(400, "Field \"params\" must hold a JSON object.")
        values = []
        for name in names:
            if not isinstance(params.get(name), str):
                raise _fail(400, "Parameter \"%s\" expected." % name)
            values.append(params[name])
        return values

    def _blocked(self, account, method, form):
        if method == "post":
            ip, description = self._params(form, "ipAddress", "description")
            try:
                ipaddress.ip_address(ip)
            except ValueError:
                raise _fail(400, "Invalid IP address.") from None
            if any(b["ip_address"] == ip for b in account.blocked):
                raise _fail(409, "The IP address is already blocked.")
            account.blocked.append({"ip_address": ip, "description": description})
            result = {"ipAddress": ip, "description": description}
        elif method == "delete":
            (ip,) = self._params(form, "ipAddress")
            kept = [b for b in account.blocked if b["ip_address"] != ip]
            if len(kept) == len(account.blocked):
                raise _fail(404, "The IP address is not blocked.")
            account.blocked[:] = kept
            result = {"ipAddress": ip}
        else:
            raise _fail(400, "Unsupported method \"%s\"." % method)
        log.info("blocked addresses of %s: %s %s", account.company, method, result["ipAddress"])
        self.service.chat.account_lists_changed(account, blocked=True)
        return Response.json(result)

    def _canned(self, account, operator, id_hash, method, form):
        if not id_hash:
            if method != "post":
                raise _fail(400, "Unsupported method \"%s\"." % method)
            title, text = self._params(form, "cannedResponseTitle", "cannedResponseText")
            entry = CannedResponse(self.service.accounts.new_id_hash(account.company), 3, operator.login.lower(), title, text)
            account.canned.append(entry)
        else:
            if form.get("companyCannedResponseIdHash") != id_hash:
                raise _fail(400, "Field \"companyCannedResponseIdHash\" must match the path.")
            entry = next((c for c in account.canned_for(operator.login) if c.id_hash == id_hash), None)
            if entry is None:
                raise _fail(404, "Canned response not found.")
            if method == "put":
                entry.title, entry.text = self._params(form, "cannedResponseTitle", "cannedResponseText")
            elif method == "delete":
                account.canned.remove(entry)
            else:
                raise _fail(400, "Unsupported method \"%s\"." % method)
        log.info("canned responses of %s: %s %s", account.company, method, entry.id_hash)
        self.service.chat.account_lists_changed(account, canned=True)
        return Response.json({"companyCannedResponseIdHash": entry.id_hash})
