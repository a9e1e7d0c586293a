"""The control interface: JSON over loopback HTTP, for tests in any language."""

import functools
import logging
import re
from urllib.parse import unquote

from . import wire
from .dispatch import validate_dispatch_change
from .httpcore import HttpError, Response
from .scenario_control import ScenarioControl

log = logging.getLogger("test_service.control")

_SCENARIO = re.compile(
    r"/control/accounts/(?P<company>[^/]+)/(?P<rest>(?:world|populate|do|billing|sync|visitors|operators|rooms)(?:/.*)?)\Z"
)
_ACCOUNT = re.compile(r"/control/accounts/(?P<company>[^/]+)(?P<dispatch>/dispatch)?\Z")


def _int_param(request, name, default=0):
    value = request.query_value(name)
    if value is None:
        return default
    try:
        return max(0, int(value))
    except ValueError:
        raise HttpError(400, "%s must be a number" % name) from None


def _arg_text(value):
    # JSON true/false travel as the protocol's 1 and 0.
    if isinstance(value, bool):
        return "1" if value else "0"
    return value if isinstance(value, str) else str(value)


def _count(value):
    return isinstance(value, int) and not isinstance(value, bool) and value >= 0


def _raw_pieces(item):
    """The pieces of a raw item: the texts of hexadecimal byte values it lists,
    or its one text cut into pieces of "piece_bytes"."""
    raw = item["raw_hex"]
    if isinstance(raw, list):
        return [bytes.fromhex(piece) for piece in raw]
    data = bytes.fromhex(raw)
    step = item.get("piece_bytes") or len(data) or 1
    return [data[i : i + step] for i in range(0, len(data), step)]


def _check_raw(item):
    try:
        _raw_pieces(item)
    except (TypeError, ValueError, AttributeError):
        raise HttpError(400, "\"raw_hex\" must be a text of hexadecimal byte values or a list of them") from None
    if not _count(item.get("piece_bytes", 0)) or not _count(item.get("pause_ms", 0)):
        raise HttpError(400, "\"piece_bytes\" and \"pause_ms\" must be counts")


def _check_flood(flood):
    if not isinstance(flood, dict) or not _count(flood.get("bytes")) or flood.get("as") not in ("line", "block", "frame"):
        raise HttpError(400, "\"flood\" needs \"bytes\" (a count) and \"as\": \"line\", \"block\" or \"frame\"")


class Control:
    def __init__(self, service):
        self.service = service
        self.scenario = ScenarioControl(service)

    async def handle(self, request, conn):
        try:
            return await self._handle(request)
        except HttpError as e:
            log.warning("control %s %s -> %d %s", request.method, request.path, e.status, e.message)
            return Response.json({"error": e.message}, status=e.status)

    async def _handle(self, request):
        svc = self.service
        path, method = request.path.rstrip("/") or "/", request.method
        if path in ("/", "/control", "/control/status") and method == "GET":
            return Response.json(dict(svc.info(), sessions=len(svc.chat.sessions)))
        if path == "/control/reset" and method == "POST":
            await svc.reset()
            return Response.json({"reset": True})
        if path == "/control/accounts" and method == "POST":
            account = svc.accounts.create(request.json())
            log.info("account %s created with %d operator(s)", account.company, len(account.operators))
            return Response.json(account.to_json(), status=201)
        m = _SCENARIO.match(path)
        if m:
            return await self.scenario.handle(request, unquote(m.group("company")), m.group("rest"))
        m = _ACCOUNT.match(path)
        if m:
            return self._account(request, unquote(m.group("company")), bool(m.group("dispatch")))
        if path == "/control/sessions" and method == "GET":
            account = request.query_value("account")
            sessions = [s.to_json() for s in svc.chat.sessions.values()
                        if account is None or s.account_name.lower() == account.lower()]
            return Response.json({"sessions": sessions})
        if path in ("/control/sent", "/control/violations", "/control/requests", "/control/messages",
                    "/control/syncs", "/control/error_reports", "/control/uploads") and method == "GET":
            return await self._read(request, getattr(svc, path.rsplit("/", 1)[1]))
        if path == "/control/push" and method == "POST":
            return self._push(request.json())
        if path == "/control/streams/drop" and method == "POST":
            wanted = request.json()
            mode = wanted.get("mode", "close")
            if mode not in ("close", "reset"):
                raise HttpError(400, "\"mode\" must be \"close\" or \"reset\"")
            return Response.json({"dropped": svc.chat.drop_streams(wanted.get("account"), mode)})
        if path == "/control/faults":
            if method == "POST":
                svc.faults.update_from(request.json())
                await svc.apply_refusals()
                if svc.faults["stream"] in ("drop", "reset"):
                    svc.chat.drop_streams(None, "reset" if svc.faults["stream"] == "reset" else "close")
            elif method == "DELETE":
                svc.faults.reset()
                await svc.apply_refusals()
            elif method != "GET":
                raise HttpError(405, "GET, POST or DELETE expected")
            return Response.json(dict(svc.faults))
        if path == "/control/update":
            if method == "POST":
                svc.update.set_release(request.json())
            elif method != "GET":
                raise HttpError(405, "GET or POST expected")
            return Response.json(svc.update.release.to_json())
        if path == "/control/settings":
            if method == "POST":
                svc.settings.update_from(request.json())
                await svc.apply_refusals()  # also hands a new body limit to the listeners
            elif method != "GET":
                raise HttpError(405, "GET or POST expected")
            return Response.json(dict(svc.settings))
        raise HttpError(404, "no control endpoint %s %s" % (method, path))

    def _account(self, request, company, dispatch):
        svc = self.service
        if dispatch:
            if request.method != "POST":
                raise HttpError(405, "POST expected")
            account = svc.accounts.require(company)
            wanted = request.json()
            validate_dispatch_change(wanted)
            account.dispatch.update(wanted)
            account.serial_version_id += 1
            return Response.json(account.to_json()["dispatch"])
        if request.method == "GET":
            return Response.json(svc.accounts.require(company).to_json())
        if request.method == "DELETE":
            if not svc.accounts.delete(company):
                raise HttpError(404, "no account %r" % company)
            return Response.json({"deleted": company})
        raise HttpError(405, "GET or DELETE expected")

    async def _read(self, request, record):
        since = _int_param(request, "since")
        wait_ms = _int_param(request, "wait_ms")
        account = request.query_value("account")
        kind = request.query_value("kind")

        def match(item):
            if account is not None and (item.get("account") or "").lower() != account.lower():
                return False
            return kind is None or item.get("kind") == kind

        items = await record.read(since, wait_ms, match)
        return Response.json({"items": items, "next": len(record.items)})

    def _push(self, wanted):
        chat = self.service.chat
        account = wanted.get("account")
        if not isinstance(account, str):
            raise HttpError(400, "\"account\" expected")
        items = wanted.get("items")
        if not isinstance(items, list) or not items:
            raise HttpError(400, "\"items\" must be a non-empty list")
        kinds = {"name", "script", "block", "raw_hex", "flood"}
        for item in items:
            if not isinstance(item, dict) or len(kinds & set(item)) != 1:
                raise HttpError(400, "each item needs exactly one of %s" % ", ".join('"%s"' % k for k in sorted(kinds)))
            if "args" in item and not isinstance(item["args"], list):
                raise HttpError(400, "\"args\" must be a list")
            if "raw_hex" in item:
                _check_raw(item)
            if "flood" in item:
                _check_flood(item["flood"])
        sessions = chat.sessions_of(account, wanted.get("connection_id"), not wanted.get("any_session", False))
        if not sessions:
            raise HttpError(409, "no matching session of %r" % account)
        result = {}
        for s in sessions:
            frame_ids = []
            for item in items:
                # Behind raw bytes still going out, the items wait their turn.
                if "name" in item:
                    waiting = s.raw_task is not None
                    frame_id = chat.push_event(
                        s,
                        item["name"],
                        [_arg_text(a) for a in item.get("args", [])],
                        item.get("transaction_id"),
                        bool(item.get("sync", False)),
                        item.get("args_string"),
                        held=waiting,
                    )
                    frame_ids.append(frame_id)
                    if waiting:
                        chat.after_raw(s, functools.partial(chat.release_frame, s, frame_id))
                elif "script" in item or "block" in item:
                    block = wire.script_block(item["script"]) if "script" in item else item["block"]
                    chat.after_raw(s, functools.partial(chat.enqueue_block, s, block))
                elif "raw_hex" in item:
                    chat.enqueue_raw(s, _raw_pieces(item), item.get("pause_ms", 0) / 1000.0)
                else:
                    chat.flood(s, item["flood"]["bytes"], item["flood"]["as"])
            result[s.connection_id] = frame_ids
        return Response.json({"frame_ids": result})
