"""The dispatch service: the document that names an account's chat servers,
served by five endpoints shaped like the console's built-in host list."""

import asyncio
import logging
import re
from urllib.parse import unquote
from xml.sax.saxutils import escape, quoteattr

from .httpcore import HttpError, Response

log = logging.getLogger("test_service.dispatch")

_PATH = re.compile(r"/refer/(?P<account>[^/]+)/operator/cweb\.xml\Z")
IPV4_ENTRY = 2  # the list's third entry is the second host's IPv4 address
URL_ELEMENTS = ("http-cmd", "http-js", "https-cmd", "https-js")
UNKNOWN_ACCOUNT_TEXT = "No account with this company login is served here."


def _attrs(pairs):
    return "".join(" %s=%s" % (k, quoteattr(str(v))) for k, v in pairs if v is not None)


def _host_part(host):
    return (host or "").rsplit(":", 1)[0].lower() if not (host or "").startswith("[") else host


class DispatchEndpoint:
    """One of the five dispatch hosts; index 2 is reached by IPv4 address and
    must carry the second host's name in its "Host" header."""

    def __init__(self, service, index):
        self.service = service
        self.index = index

    def on_bad_request(self, listener, error):
        self.service.chat.on_bad_request(listener, error)

    async def handle(self, request, conn):
        svc = self.service
        svc.requests.append(
            {
                "listener": request.listener,
                "kind": "dispatch",
                "dispatch_index": self.index,
                "scheme": request.scheme,
                "method": request.method,
                "path": request.path,
                "query": [[k, v] for k, v in request.query],
                "host": request.header("Host"),
            }
        )
        fault = svc.faults.dispatch_fault(self.index)
        await asyncio.sleep(fault.get("lag_ms", 0) / 1000.0 + svc.faults.delay("dispatch"))
        fail = fault.get("fail")
        if fail == "reset":
            conn.reset()
            return None
        if fail == "error":
            raise HttpError(503, "dispatch host %d is failing" % self.index)
        if fail == "empty":
            return Response.text("", content_type="text/xml")
        if fail == "garbage":
            return Response.text("<html><body>Service temporarily unavailable</body></html>", content_type="text/html")
        if self.index == IPV4_ENTRY:
            expected = _host_part(svc.dispatch_hosts[1])
            if _host_part(request.header("Host")) != expected:
                raise HttpError(421, "this address serves %s only; Host was %r" % (expected, request.header("Host")))
        m = _PATH.match(request.path)
        if not m:
            raise HttpError(404, "no such path: %s" % request.path)
        if request.method != "GET":
            raise HttpError(405, "GET expected")
        account_name = unquote(m.group("account"))
        document = self.document(account_name, request.query_value("serial-version-id"))
        log.debug("dispatch %d for %s: %s", self.index, account_name, document)
        return Response.text(document, content_type="text/xml; charset=utf-8")

    def document(self, account_name, requested_serial):
        account = self.service.accounts.get(account_name)
        if account is None:
            return unavailable_document(1, 600, UNKNOWN_ACCOUNT_TEXT, None)
        d = account.dispatch
        hostile = self.service.faults["dispatch_document"]
        if hostile:
            return self.hostile_document(account, hostile)
        if d.get("raw_xml") is not None:
            return d["raw_xml"]
        serial, ttl = account.serial_version_id, d["ttl"]
        if d.get("unavailable"):
            u = d["unavailable"]
            return unavailable_document(serial, ttl, u.get("explanation", ""), u.get("more_info_url"))
        if requested_serial is not None and requested_serial == str(serial):
            return "<not-modified%s/>" % _attrs([("serial-version-id", serial), ("time-to-live-sec", ttl)])
        chat_webs = d.get("chat_webs") or [{"id": "cw1", "metric": 1, "lbf": 100}]
        return "<network-profile%s>%s</network-profile>" % (
            _attrs([("serial-version-id", serial), ("time-to-live-sec", ttl)]),
            "".join(self.chat_web_element(cw) for cw in chat_webs),
        )

    _hostile_documents = {}

    def hostile_document(self, account, shape):
        """A document that a hostile or broken dispatch host sends: elements
        nested N deep inside the root, or N chat webs (all of them usable).
        Made once per shape, so that a large one costs the service no time."""
        head = "<network-profile%s>" % _attrs([("serial-version-id", account.serial_version_id),
                                                ("time-to-live-sec", account.dispatch["ttl"])])
        key = (head, tuple(sorted(shape.items())), tuple(self.service.ports.items()))
        document = DispatchEndpoint._hostile_documents.get(key)
        if document is None:
            if "deep" in shape:
                n = shape["deep"]
                body = "<nested>" * n + "</nested>" * n
            else:
                body = "".join(self.chat_web_element({"id": "cw%d" % i, "metric": 1 + i % 5, "lbf": 100})
                               for i in range(shape["chat_webs"]))
            document = head + body + "</network-profile>"
            DispatchEndpoint._hostile_documents = {key: document}
        return document

    def chat_web_element(self, cw):
        svc = self.service
        address = cw.get("address", "127.0.0.1")
        ports = {"http": cw.get("http_port", svc.ports["chat_http"]), "https": cw.get("https_port", svc.ports["chat_https"])}
        urls = []
        overrides = cw.get("urls", {})
        for element in URL_ELEMENTS:
            attrs = {
                "address": address,
                "port": ports[element.split("-")[0]],
                "host-header": cw.get("host_header") or None,
                "path-prefix": cw.get("path_prefix") or None,
            }
            if element in overrides and overrides[element] is None:
                continue
            attrs.update(overrides.get(element, {}))
            urls.append("<%s%s/>" % (element, _attrs(attrs.items())))
        return "<chat-web%s><urls>%s</urls></chat-web>" % (
            _attrs([("id", cw.get("id", "cw1")), ("metric", cw.get("metric", 1)), ("lbf", cw.get("lbf", 100))]),
            "".join(urls),
        )


def unavailable_document(serial, ttl, explanation, more_info_url):
    return "<server-unavailable-error%s><explanation>%s</explanation></server-unavailable-error>" % (
        _attrs([("serial-version-id", serial), ("time-to-live-sec", ttl), ("more-info-url", more_info_url)]),
        escape(explanation),
    )


def validate_dispatch_change(wanted):
    """Checks a control request that changes an account's dispatch answer."""
    allowed = {"ttl", "chat_webs", "unavailable", "raw_xml"}
    unknown = set(wanted) - allowed
    if unknown:
        raise HttpError(400, "unknown dispatch keys %s" % sorted(unknown))
    if "ttl" in wanted and (isinstance(wanted["ttl"], bool) or not isinstance(wanted["ttl"], int)):
        raise HttpError(400, "\"ttl\" must be a number of seconds")
    cws = wanted.get("chat_webs")
    if cws is not None:
        if not isinstance(cws, list) or not all(isinstance(c, dict) for c in cws):
            raise HttpError(400, "\"chat_webs\" must be a list of objects")
        for c in cws:
            urls = c.get("urls", {})
            if not isinstance(urls, dict) or any(k not in URL_ELEMENTS for k in urls):
                raise HttpError(400, "\"urls\" may override only %s" % (URL_ELEMENTS,))
    u = wanted.get("unavailable")
    if u is not None and (not isinstance(u, dict) or not isinstance(u.get("explanation", ""), str)):
        raise HttpError(400, "\"unavailable\" must be {\"explanation\", \"more_info_url\"} or null")
    if wanted.get("raw_xml") is not None and not isinstance(wanted["raw_xml"], str):
        raise HttpError(400, "\"raw_xml\" must be a text or null")
