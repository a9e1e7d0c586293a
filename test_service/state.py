"""What the service keeps between requests: accounts, the records that tests
read (commands sent, violations, requests), the faults to inject and the
tunable intervals."""

import asyncio
import hashlib
import itertools
import time

from .httpcore import HttpError
from .error_report import validate_error_report_faults
from .update import validate_update_faults
from .upload import validate_transfer_faults

PASSWORD_MASK = "******"


def now_ms():
    return int(time.time() * 1000)


def md5_hex(text):
    return hashlib.md5(text.encode("utf-8")).hexdigest()


class Operator:
    def __init__(self, login, password, nickname, number):
        self.login = login
        self.password = password
        self.nickname = nickname
        self.number = number

    def to_json(self):
        # The password stays inside the service.
        return {"login": self.login, "nickname": self.nickname, "number": self.number}


class CannedResponse:
    def __init__(self, id_hash, owner_type, owner, title, text):
        self.id_hash = id_hash
        self.owner_type = owner_type  # 1 company, 2 department, 3 the operator's own
        self.owner = owner  # operator login (lower case) for owner type 3
        self.title = title
        self.text = text

    def to_json(self):
        return {
            "id_hash": self.id_hash,
            "owner_type": self.owner_type,
            "owner": self.owner,
            "title": self.title,
            "text": self.text,
        }


class Account:
    def __init__(self, company):
        self.company = company
        self.operators = {}  # lower-case login -> Operator
        self.canned = []
        self.blocked = []  # list of {"ip_address", "description"}
        self.dispatch = {"ttl": 600, "chat_webs": None, "unavailable": None, "raw_xml": None}
        self.serial_version_id = 1

    def operator(self, login):
        return self.operators.get((login or "").lower())

    def canned_for(self, operator_login):
        login = operator_login.lower()
        return [c for c in self.canned if c.owner_type != 3 or c.owner == login]

    def to_json(self):
        return {
            "company": self.company,
            "operators": [o.to_json() for o in self.operators.values()],
            "canned_responses": [c.to_json() for c in self.canned],
            "blocked_addresses": list(self.blocked),
            "dispatch": dict(self.dispatch, serial_version_id=self.serial_version_id),
        }


class Accounts:
    def __init__(self):
        self.by_key = {}
        self._id_hashes = itertools.count(1)

    def get(self, company):
        return self.by_key.get((company or "").lower())

    def require(self, company):
        account = self.get(company)
        if account is None:
            raise HttpError(404, "no account %r" % company)
        return account

    def new_id_hash(self, company):
        return md5_hex("%s/%d/%d" % (company.lower(), next(self._id_hashes), now_ms()))[:24]

    def create(self, wanted):
        company = wanted.get("company")
        if not isinstance(company, str) or not company.strip() or "/" in company:
            raise HttpError(400, "\"company\" must be a non-empty text without '/'")
        account = Account(company.strip())
        operators = wanted.get("operators", [])
        if not isinstance(operators, list):
            raise HttpError(400, "\"operators\" must be a list")
        for number, op in enumerate(operators, start=1):
            if not isinstance(op, dict) or not isinstance(op.get("login"), str) or not op["login"]:
                raise HttpError(400, "each operator needs a \"login\"")
            if not isinstance(op.get("password", ""), str):
                raise HttpError(400, "\"password\" must be a text")
            account.operators[op["login"].lower()] = Operator(
                op["login"], op.get("password", ""), str(op.get("nickname", op["login"])), number
            )
        for c in wanted.get("canned_responses", []):
            account.canned.append(
                CannedResponse(
                    c.get("id_hash") or self.new_id_hash(account.company),
                    int(c.get("owner_type", 1)),
                    (c.get("owner") or "").lower() or None,
                    str(c.get("title", "")),
                    str(c.get("text", "")),
                )
            )
        for b in wanted.get("blocked_addresses", []):
            account.blocked.append({"ip_address": str(b["ip_address"]), "description": str(b.get("description", ""))})
        self.by_key[account.company.lower()] = account
        return account

    def delete(self, company):
        return self.by_key.pop((company or "").lower(), None) is not None


class Record:
    """An append-only list that tests read with a cursor and may wait on."""

    def __init__(self):
        self.items = []
        self._changed = asyncio.Event()

    def append(self, item):
        item = dict(item, seq=len(self.items), time_ms=now_ms())
        self.items.append(item)
        self._changed.set()
        self._changed = asyncio.Event()
        return item

    async def read(self, since=0, wait_ms=0, match=None):
        deadline = asyncio.get_running_loop().time() + min(wait_ms, 60000) / 1000.0
        while True:
            changed = self._changed
            found = [i for i in self.items[since:] if match is None or match(i)]
            remaining = deadline - asyncio.get_running_loop().time()
            if found or remaining <= 0:
                return found
            try:
                await asyncio.wait_for(changed.wait(), remaining)
            except asyncio.TimeoutError:
                pass

    def clear(self):
        self.items = []
        self._changed.set()
        self._changed = asyncio.Event()


DEFAULT_SETTINGS = {
    "ping_interval_ms": 30000,
    "resend_interval_ms": 10000,
    "max_sends": 5,
    "confirm_grace_ms": 1000,
    "max_body_bytes": 1024 * 1024,
    "require_https": True,
}


class Settings(dict):
    def __init__(self):
        super().__init__(DEFAULT_SETTINGS)

    def update_from(self, wanted):
        for key, value in wanted.items():
            if key not in DEFAULT_SETTINGS:
                raise HttpError(400, "unknown setting %r" % key)
            expected = type(DEFAULT_SETTINGS[key])
            if not isinstance(value, expected) or (expected is int and (isinstance(value, bool) or value < 0)):
                raise HttpError(400, "setting %r must be a non-negative %s" % (key, expected.__name__))
        self.update(wanted)


LISTENER_NAMES = ("chat_http", "chat_https", "web_api") + tuple("dispatch%d" % i for i in range(5)) + ("update", "error_report")
DELAY_KINDS = ("stream", "poll", "command", "check", "dispatch", "web_api", "error_report", "request")
STREAM_MODES = (None, "stall", "drop", "reset")
DISPATCH_FAILS = (None, "error", "reset", "empty", "garbage")
CHECK_REPLIES = ("ok", "wide", "gif87a", "error")
HOSTILE_REPLY_KINDS = ("command", "poll")
WEB_API_FAILS = (None, "hang", "redirect", "huge_body", "huge_header")
WEB_API_REDIRECTS = ("other_host", "plain_http")
CUT_LISTENERS_DEFAULT = ("chat_http", "chat_https")


def _default_faults():
    return {
        "stream": None,
        "refuse": [],
        "delay_ms": {},
        "duplicate_units": 0,
        "reorder_units": 0,
        "corrupt_checksum": 0,
        "command_reply_width2": 0,
        "session_required_plain": False,
        "withhold_confirmations": 0,
        "check_reply": "ok",
        "dispatch": {},
        "update": {},
        "error_report": {},
        "upload": {},
        "download": {},
        "dispatch_document": None,
        "endless_reply": [],
        "huge_headers": {},
        "web_api": {},
        "cut_connections": None,
        "silent_connections": None,
    }


class Faults(dict):
    """Faults to inject. Counters count down as they are used; -1 means always."""

    def __init__(self):
        super().__init__(_default_faults())

    def reset(self):
        self.clear()
        self.update(_default_faults())

    def update_from(self, wanted):
        merged = dict(self)
        for key, value in wanted.items():
            if key not in merged:
                raise HttpError(400, "unknown fault %r" % key)
            merged[key] = value
        self._check(merged)
        self.update(merged)

    @staticmethod
    def _check(f):
        def counter(name):
            v = f[name]
            if isinstance(v, bool) or not isinstance(v, int) or v < -1:
                raise HttpError(400, "fault %r must be a count (or -1 for always)" % name)

        if f["stream"] not in STREAM_MODES:
            raise HttpError(400, "fault \"stream\" must be one of %s" % (STREAM_MODES,))
        if not isinstance(f["refuse"], list) or any(n not in LISTENER_NAMES for n in f["refuse"]):
            raise HttpError(400, "fault \"refuse\" must list names from %s" % (LISTENER_NAMES,))
        if not isinstance(f["delay_ms"], dict) or any(
            k not in DELAY_KINDS or isinstance(v, bool) or not isinstance(v, int) or v < 0
            for k, v in f["delay_ms"].items()
        ):
            raise HttpError(400, "fault \"delay_ms\" maps %s to milliseconds" % (DELAY_KINDS,))
        for name in ("duplicate_units", "reorder_units", "corrupt_checksum", "command_reply_width2", "withhold_confirmations"):
            counter(name)
        if f["reorder_units"] == -1:
            raise HttpError(400, "fault \"reorder_units\" needs a count of units to deliver in reverse order")
        if not isinstance(f["session_required_plain"], bool):
            raise HttpError(400, "fault \"session_required_plain\" must be true or false")
        if f["check_reply"] not in CHECK_REPLIES:
            raise HttpError(400, "fault \"check_reply\" must be one of %s" % (CHECK_REPLIES,))
        d = f["dispatch"]
        if not isinstance(d, dict):
            raise HttpError(400, "fault \"dispatch\" maps host indexes 0 to 4 to {\"fail\", \"lag_ms\"}")
        for k, v in d.items():
            if str(k) not in ("0", "1", "2", "3", "4") or not isinstance(v, dict):
                raise HttpError(400, "fault \"dispatch\" maps host indexes 0 to 4 to {\"fail\", \"lag_ms\"}")
            if v.get("fail") not in DISPATCH_FAILS:
                raise HttpError(400, "dispatch \"fail\" must be one of %s" % (DISPATCH_FAILS,))
            lag = v.get("lag_ms", 0)
            if isinstance(lag, bool) or not isinstance(lag, int) or lag < 0:
                raise HttpError(400, "dispatch \"lag_ms\" must be a non-negative number")

        validate_update_faults(f["update"])
        validate_error_report_faults(f["error_report"])
        validate_transfer_faults("upload", f["upload"])
        validate_transfer_faults("download", f["download"])
        _check_hostile_faults(f)

    def cut_connections(self):
        """(interval in seconds, listener names) of the connection cuts, or None."""
        c = self["cut_connections"]
        if not c:
            return None
        return c["interval_ms"] / 1000.0, tuple(c.get("listeners") or CUT_LISTENERS_DEFAULT)

    def take_silent_connection(self, listener):
        """True when the next connection to that listener is to be held silent;
        uses one count of the fault."""
        s = self["silent_connections"]
        if not s or s["count"] <= 0 or listener not in (s.get("listeners") or CUT_LISTENERS_DEFAULT):
            return False
        s["count"] -= 1
        return True

    def take(self, name):
        """Uses one count of a counted fault; True when the fault applies now."""
        v = self[name]
        if v == 0:
            return False
        if v > 0:
            self[name] = v - 1
        return True

    def delay(self, kind):
        return self["delay_ms"].get(kind, 0) / 1000.0

    def dispatch_fault(self, index):
        return self["dispatch"].get(str(index)) or {}


def _count(value):
    return not isinstance(value, bool) and isinstance(value, int) and value >= 0


def _check_hostile_faults(f):
    """The faults of a hostile or broken network."""
    d = f["dispatch_document"]
    if d is not None and not (isinstance(d, dict) and len(d) == 1 and next(iter(d)) in ("deep", "chat_webs")
                              and _count(next(iter(d.values())))):
        raise HttpError(400, "fault \"dispatch_document\" must be null, {\"deep\": N} or {\"chat_webs\": N}")
    if not isinstance(f["endless_reply"], list) or any(k not in HOSTILE_REPLY_KINDS for k in f["endless_reply"]):
        raise HttpError(400, "fault \"endless_reply\" must list names from %s" % (HOSTILE_REPLY_KINDS,))
    h = f["huge_headers"]
    if not isinstance(h, dict) or any(k not in HOSTILE_REPLY_KINDS or not _count(v) for k, v in h.items()):
        raise HttpError(400, "fault \"huge_headers\" maps %s to a number of bytes" % (HOSTILE_REPLY_KINDS,))
    w = f["web_api"]
    if (not isinstance(w, dict) or w.get("fail") not in WEB_API_FAILS
            or w.get("to", "other_host") not in WEB_API_REDIRECTS
            or not _count(w.get("bytes", 0)) or not _count(w.get("status", 200))):
        raise HttpError(400, "fault \"web_api\" must be {\"fail\": one of %s, \"to\": one of %s, \"bytes\": N, "
                             "\"status\": N}" % (WEB_API_FAILS, WEB_API_REDIRECTS))
    c = f["cut_connections"]
    if c is not None and (not isinstance(c, dict) or not _count(c.get("interval_ms")) or c["interval_ms"] < 10
                          or any(n not in LISTENER_NAMES for n in c.get("listeners", []))):
        raise HttpError(400, "fault \"cut_connections\" must be null or {\"interval_ms\": N >= 10, "
                             "\"listeners\": names from %s}" % (LISTENER_NAMES,))
    s = f["silent_connections"]
    if s is not None and (not isinstance(s, dict) or not _count(s.get("count"))
                          or any(n not in LISTENER_NAMES for n in s.get("listeners", []))):
        raise HttpError(400, "fault \"silent_connections\" must be null or {\"count\": N, "
                             "\"listeners\": names from %s}" % (LISTENER_NAMES,))
