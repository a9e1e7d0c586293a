"""The life of an account as the chat server sees it: operators with their
presence, visitors who browse, call and chat, rooms with their messages,
permissions and account notices. Every change is told to the signed-in consoles
as server events, and the console's commands change it in turn."""

import csv
import html
import io
import itertools
import logging
import random
import secrets

from . import wire
from .httpcore import HttpError
from .state import now_ms

log = logging.getLogger("test_service.scenario")

ONLINE, OFFLINE, AWAY = 1, 2, 3
ON_SITE, NOT_ON_SITE = 1, 2
REGULAR, CALLING, MISSED = "regular", "visitor-calling", "visitor-missed"
ROOM_STATUSES = (REGULAR, CALLING, MISSED)
TALKER, MONITOR = "talker", "monitor"
PROACTIVE_ROOM_ID = 2**63 - 1
BILLING_TYPES = ("default", "custom")
# The company list carries nine values per operator.
OPERATOR_ARG_COUNT = 9
DEFAULT_PERMISSIONS = [
    ["block-visitors", "true"],
    ["edit-messages", "true"],
    ["delete-messages", "true"],
    ["operator", "update-canned-responses"],
]
_INT64_MASK = (1 << 64) - 1


def _int64(value):
    value &= _INT64_MASK
    return value - (1 << 64) if value >> 63 else value


def _flag(value):
    return 1 if value else 0


def _csv_numbers(text):
    """The numbers of one comma-separated line; an empty text gives none."""
    if not wire.strip(text):
        return []
    row = next(csv.reader(io.StringIO(text)))
    return [wire.parse_int(wire.strip(field)) for field in row]


def _html(text):
    # Message texts travel as the server's HTML: markup characters as entities.
    return html.escape(text, quote=False)


class Message:
    __slots__ = ("id", "room_id", "created_ms", "updated_ms", "author_session_id", "nickname", "extra",
                 "text", "translated", "type", "author_id", "version", "is_html")

    def __init__(self, **kw):
        # A text the service writes as HTML itself (a file line) travels as it is.
        kw.setdefault("is_html", False)
        for k in self.__slots__:
            setattr(self, k, kw[k])

    def created_args(self):
        text = self.text if self.is_html else _html(self.text)
        return [self.id, self.room_id, self.created_ms, self.author_session_id, self.nickname, self.extra,
                text, self.type, "", "", self.author_id, self.updated_ms, _html(self.translated),
                self.version]

    def updated_args(self):
        text = self.text if self.is_html else _html(self.text)
        return [self.room_id, self.id, self.version, self.updated_ms, text, _html(self.translated)]

    def to_json(self):
        return {k: getattr(self, k) for k in self.__slots__}


class Visitor:
    def __init__(self, visitor_id, talker_session_id, wanted):
        t = now_ms()
        self.id = visitor_id
        self.talker_session_id = talker_session_id
        self.presence = ON_SITE
        self.session_id = str(wanted.get("session_id") or secrets.token_hex(8))
        self.nickname = str(wanted.get("nickname") or "Visitor %d" % visitor_id)
        self.user_agent = str(wanted.get("user_agent", ""))
        self.ip_address = str(wanted.get("ip_address", "127.0.0.1"))
        self.host_name = str(wanted.get("host_name", ""))
        self.referrer = str(wanted.get("referrer", ""))
        fields = wanted.get("custom_fields", [])
        if isinstance(fields, dict):
            fields = list(fields.items())
        self.custom_fields = [[str(k), str(v)] for k, v in fields]
        self.geo = dict(
            country_code="", region="", city="", latitude=0.0, longitude=0.0, zip_code="",
            time_zone_offset_mins=0, daylight_saving_mins=0, isp_business_name="", isp_domain_name="",
        )
        geo = wanted.get("geo") or {}
        unknown = set(geo) - set(self.geo)
        if unknown:
            raise HttpError(400, "unknown geo fields %s" % sorted(unknown))
        try:
            for k in ("latitude", "longitude"):
                geo_value = float(geo.get(k, 0.0))
                if geo_value != geo_value or geo_value in (float("inf"), float("-inf")):
                    raise ValueError(k)
            for k in ("time_zone_offset_mins", "daylight_saving_mins"):
                int(geo.get(k, 0))
        except (TypeError, ValueError):
            raise HttpError(400, "geo latitude and longitude must be numbers, the offsets whole minutes") from None
        self.geo.update({k: v if isinstance(v, (int, float)) else str(v) for k, v in geo.items()})
        self.pages = []  # [index, url, enter ms, last ms]
        self.created_ms = int(wanted.get("created_ms", t))
        self.room_id = None

    def open(self, url, t=None):
        t = now_ms() if t is None else t
        if self.pages:
            self.pages[-1][3] = t
        self.pages.append([len(self.pages) + 1, url, t, t])
        del self.pages[:-500]
        return self.pages[-2:]

    def geo_args(self):
        g = self.geo
        return [g["country_code"], g["region"], g["city"], repr(float(g["latitude"])), repr(float(g["longitude"])),
                g["zip_code"], int(g["time_zone_offset_mins"]), int(g["daylight_saving_mins"]),
                g["isp_business_name"], g["isp_domain_name"]]

    @staticmethod
    def pages_args(pages):
        args = [len(pages)]
        for p in pages:
            args += p
        return args

    def update_args(self):
        args = [self.id, self.presence, self.session_id, self.user_agent, self.ip_address, self.host_name,
                self.referrer, len(self.custom_fields)]
        for k, v in self.custom_fields:
            args += [k, v]
        return args + self.pages_args(self.pages) + self.geo_args() + [self.created_ms]

    def talker_details(self):
        details = [["IP Address:", self.ip_address], ["User Agent:", self.user_agent]]
        if self.pages:
            details.append(["URL:", self.pages[-1][1]])
        return details + self.custom_fields

    def to_json(self):
        return {
            "id": self.id, "talker_session_id": self.talker_session_id, "presence": self.presence,
            "session_id": self.session_id, "nickname": self.nickname, "user_agent": self.user_agent,
            "ip_address": self.ip_address, "host_name": self.host_name, "referrer": self.referrer,
            "custom_fields": self.custom_fields, "geo": self.geo, "created_ms": self.created_ms,
            "pages": [{"index": p[0], "url": p[1], "enter_ms": p[2], "last_ms": p[3]} for p in self.pages],
            "room_id": self.room_id,
        }


class Room:
    def __init__(self, room_id, name, second_text, status, visitor_id=None):
        self.id = room_id
        self.name = name
        self.second_text = second_text
        self.status = status
        self.upload_path = secrets.token_hex(6)
        self.visitor_id = visitor_id
        self.members = {}  # operator login (lower case) -> relation, in joining order
        self.talkers = []  # operator logins (lower case) taking part
        self.messages = {}  # id -> Message, ascending ids
        self.typing = {}  # nickname -> True
        self.translation = None  # [available, language, enabled]
        self.accepted_by = None
        self.closed = False

    def checksum(self):
        ms = sorted(self.messages.values(), key=lambda m: m.id)
        if not ms:
            return 0
        first = ms[0].id
        total = first + ms[0].version
        for m in ms[1:]:
            total += m.id - first + m.version
        return _int64(total)

    def to_json(self):
        return {
            "id": self.id, "name": self.name, "second_text": self.second_text, "status": self.status,
            "visitor_id": self.visitor_id, "members": dict(self.members), "talkers": list(self.talkers),
            "typing": sorted(self.typing), "translation": self.translation, "accepted_by": self.accepted_by,
            "closed": self.closed, "checksum": self.checksum(),
            "messages": [m.to_json() for m in sorted(self.messages.values(), key=lambda m: m.id)],
        }


class World:
    """The scenario state of one account."""

    def __init__(self, engine, account):
        self.engine = engine
        self.account = account
        self.presence = {}  # login -> presence of operators the service plays itself
        self.permissions = {}  # login -> list of pairs
        self.billing = {}  # type -> text
        self.visitors = {}
        self.rooms = {}
        self.sounds = 0

    # --- who is who -------------------------------------------------------------------

    def sessions(self, login=None):
        chat = self.engine.service.chat
        return [s for s in chat.sessions_of(self.account.company)
                if login is None or s.operator.login.lower() == login.lower()]

    def operator(self, login):
        op = self.account.operator(login)
        if op is None:
            raise HttpError(404, "no operator %r in %s" % (login, self.account.company))
        return op

    def operator_presence(self, op):
        sessions = self.sessions(op.login)
        if sessions:
            return getattr(sessions[-1], "presence", ONLINE)
        return self.presence.get(op.login.lower(), OFFLINE)

    def operator_session_id(self, op):
        sessions = self.sessions(op.login)
        if sessions:
            return sessions[-1].operator_session_id
        # Operators the service plays keep a stable session id while present.
        return 900000 + op.number if self.presence.get(op.login.lower(), OFFLINE) != OFFLINE else 0

    def operator_by_session_id(self, session_id):
        for op in self.account.operators.values():
            if session_id and self.operator_session_id(op) == session_id:
                return op
        return None

    def permission_pairs(self, login):
        return self.permissions.get(login.lower(), DEFAULT_PERMISSIONS)

    def has_permission(self, login, name):
        return any(p[0] == name for p in self.permission_pairs(login))

    def visitor(self, visitor_id):
        v = self.visitors.get(int(visitor_id))
        if v is None:
            raise HttpError(404, "no visitor %s" % visitor_id)
        return v

    def room(self, room_id):
        r = self.rooms.get(int(room_id))
        if r is None:
            raise HttpError(404, "no room %s" % room_id)
        return r

    # --- sending --------------------------------------------------------------------------

    def push(self, sessions, name, args=(), tid=None):
        frames = {}
        for s in sessions:
            frames[s.connection_id] = self.engine.service.chat.push_event(s, name, list(args), tid)
        return frames

    def push_to_operator(self, login, name, args=(), tid=None):
        return self.push(self.sessions(login), name, args, tid)

    def push_all(self, name, args=(), tid=None):
        return self.push(self.sessions(), name, args, tid)

    def push_room(self, room, name, args=(), tid=None, relation=None, except_login=None):
        for login, rel in list(room.members.items()):
            if (relation is None or rel == relation) and login != except_login:
                self.push_to_operator(login, name, args, tid)

    def visitor_watchers(self, v):
        """Sessions told about a visitor: those with visitor monitoring on, and
        those that hold a room of the visitor."""
        room = self.rooms.get(v.room_id) if v.room_id is not None else None
        members = set(room.members) if room is not None and not room.closed else set()
        return [s for s in self.sessions() if getattr(s, "vismon", False) or s.operator.login.lower() in members]

    # --- argument lists -----------------------------------------------------------------

    def company_args(self):
        ops = list(self.account.operators.values())
        args = [len(ops), OPERATOR_ARG_COUNT]
        for op in ops:
            info = self.engine.operator_info(self.account, op)
            room_count = sum(1 for r in self.rooms.values() if not r.closed and op.login.lower() in r.talkers)
            args += [op.number, self.operator_session_id(op), info["additional"], op.nickname, info["full_name"],
                     info["email"], info["departments"], room_count, self.operator_presence(op)]
        return args

    def permission_args(self, login):
        pairs = self.permission_pairs(login)
        args = [len(pairs)]
        for a, b in pairs:
            args += [a, b]
        return args

    def talker_args(self, room):
        talkers = []
        for login in room.talkers:
            op = self.account.operator(login)
            if op is not None:
                talkers.append([self.operator_session_id(op) or 900000 + op.number, op.nickname,
                                [["operator", op.login]]])
        v = self.visitors.get(room.visitor_id) if room.visitor_id is not None else None
        if v is not None and v.presence == ON_SITE and v.room_id == room.id:
            talkers.append([v.talker_session_id, v.nickname, v.talker_details()])
        args = [room.id, len(talkers)]
        for session_id, nickname, details in talkers:
            args += [session_id, nickname, len(details)]
            for k, val in details:
                args += [k, val]
        return args

    def caught_args(self):
        pairs = [(v.id, v.room_id) for v in self.visitors.values()
                 if v.room_id is not None and not self.rooms[v.room_id].closed]
        args = [len(pairs)]
        for vid, rid in pairs:
            args += [vid, rid]
        return args

    def room_state(self, room, relation):
        """The events that load one room into a console, up to its end event."""
        items = [("StartRoomStateLoadingEvent",
                  [room.id, room.name, room.second_text, room.status, room.upload_path, relation]),
                 ("NumberOfTalkersChangedEvent", self.talker_args(room))]
        if room.translation is not None:
            items.append(("RoomTranslationStateChangedEvent", [room.id] + room.translation))
        for m in sorted(room.messages.values(), key=lambda m: m.id):
            items.append(("MessageCreatedEvent", m.created_args()))
        if room.typing:
            items.append(("TypingStatusChangedEvent", [room.id, ", ".join(sorted(room.typing))]))
        return items

    # --- sign-in -------------------------------------------------------------------------

    def login_events(self, session, operator):
        """The console state after the start event, up to the canned responses."""
        login = operator.login.lower()
        items = [("ServerCompanyStateChangedEvent", self.company_args()),
                 ("OperatorPermissionsEvent", self.permission_args(login)),
                 ("PresenceStatusChangedEvent", [getattr(session, "presence", ONLINE)])]
        if getattr(session, "presence", ONLINE) == ONLINE:
            self.offer_waiting_calls(login, push=False)
        for room in self.rooms.values():
            if not room.closed and login in room.members:
                items += self.room_state(room, room.members[login])
        items.append(("EndRoomStateLoadingEvent", []))
        on_site = [v for v in self.visitors.values() if v.presence == ON_SITE]
        items.append(("StartVisitorPoolLoadingEvent", [len(on_site)]))
        items += [("VisitorUpdateEvent", v.update_args()) for v in on_site]
        items.append(("EndVisitorPoolLoadingEvent", []))
        items.append(("CaughtVisitorsChangedEvent", self.caught_args()))
        for kind in BILLING_TYPES:
            if self.billing.get(kind):
                items.append(("OperatorBillingMessageEvent", [self.billing[kind], kind]))
        return items

    def operators_changed(self, except_session=None):
        args = self.company_args()
        self.push([s for s in self.sessions() if s is not except_session], "ServerCompanyStateChangedEvent", args)

    # --- rooms ----------------------------------------------------------------------------

    def new_room(self, name, second_text, status, visitor_id=None):
        room = Room(self.engine.next_room_id(), name, second_text, status, visitor_id)
        self.rooms[room.id] = room
        return room

    def add_member(self, room, login, relation, talking):
        login = login.lower()
        room.members[login] = relation
        if talking and login not in room.talkers:
            room.talkers.append(login)
        sessions = self.sessions(login)
        for s in sessions:
            self.engine.service.chat.push_events(s, self.room_state(room, relation) + [("EndRoomStateLoadingEvent", [])])

    def offer_waiting_calls(self, login, push=True):
        """An operator who becomes available is offered the calls nobody took yet."""
        login = login.lower()
        for room in self.rooms.values():
            if room.closed or room.status != CALLING or room.accepted_by is not None or login in room.members:
                continue
            if push:
                self.add_member(room, login, TALKER, talking=False)
            else:
                room.members[login] = TALKER

    def talkers_changed(self, room):
        self.push_room(room, "NumberOfTalkersChangedEvent", self.talker_args(room))

    def post(self, room, text, author_type, author_id, author_session_id, nickname, extra=0, is_html=False):
        t = now_ms()
        translated = ""
        if room.translation is not None and room.translation[2]:
            translated = "[%s] %s" % (room.translation[1], text)
        # The edited time stays 0 until the first edit.
        m = Message(id=self.engine.next_message_id(), room_id=room.id, created_ms=t, updated_ms=0,
                    author_session_id=author_session_id, nickname=nickname, extra=extra, text=text,
                    translated=translated, type=author_type, author_id=author_id, version=1, is_html=is_html)
        room.messages[m.id] = m
        room.typing.pop(nickname, None)
        for login in list(room.members):
            for s in self.sessions(login):
                frame = self.engine.service.chat.push_event(s, "MessageCreatedEvent", m.created_args())
                s.message_frames[m.id] = frame
        self.engine.service.messages.append(dict(account=self.account.company, room_id=room.id, message=m.to_json(),
                                                 kind="created"))
        return m

    def edit(self, room, m, text):
        m.text = text
        if room.translation is not None and room.translation[2]:
            m.translated = "[%s] %s" % (room.translation[1], text)
        m.version += 1
        m.updated_ms = max(now_ms(), m.created_ms, m.updated_ms + 1)
        for login in list(room.members):
            for s in self.sessions(login):
                s.message_frames[m.id] = self.engine.service.chat.push_event(s, "MessageUpdatedEvent",
                                                                             m.updated_args())
        self.engine.service.messages.append(dict(account=self.account.company, room_id=room.id, message=m.to_json(),
                                                 kind="updated"))

    def delete(self, room, m):
        del room.messages[m.id]
        self.push_room(room, "MessageDeletedEvent", [room.id, m.id])
        self.engine.service.messages.append(dict(account=self.account.company, room_id=room.id, message=m.to_json(),
                                                 kind="deleted"))

    def set_typing(self, room, nickname, typing):
        if typing:
            room.typing[nickname] = True
        else:
            room.typing.pop(nickname, None)
        return ", ".join(sorted(room.typing))

    def remove_member(self, room, login):
        login = login.lower()
        relation = room.members.pop(login, None)
        if login in room.talkers:
            room.talkers.remove(login)
        if relation is not None:
            self.push_to_operator(login, "RoomLeftEvent" if relation == TALKER else "MonitoredChatClosedEvent",
                                  [room.id])
        return relation

    def close_room(self, room):
        if room.closed:
            return
        room.closed = True
        for login, relation in list(room.members.items()):
            if relation == MONITOR:
                self.push_to_operator(login, "MonitoredChatClosedEvent", [room.id])
                del room.members[login]
        v = self.visitors.get(room.visitor_id) if room.visitor_id is not None else None
        if v is not None and v.room_id == room.id:
            v.room_id = None
            self.push_all("CaughtVisitorsChangedEvent", self.caught_args())

    def visitor_ends_chat(self, room, v):
        """The visitor closes the chat: monitors lose the room, talkers keep it
        until they leave."""
        v.room_id = None
        room.typing.pop(v.nickname, None)
        for login, relation in list(room.members.items()):
            if relation == MONITOR:
                self.remove_member(room, login)
        if room.talkers:
            self.talkers_changed(room)
        else:
            for login in list(room.members):
                self.remove_member(room, login)
            self.close_room(room)
        self.push_all("CaughtVisitorsChangedEvent", self.caught_args())

    def start_monitoring(self, room, except_logins=()):
        """Operators allowed to monitor chats watch the visitor chats of others."""
        for s in self.sessions():
            login = s.operator.login.lower()
            if login in room.members or login in except_logins or not self.has_permission(login, "monitor-chats"):
                continue
            self.add_member(room, login, MONITOR, talking=False)

    # --- visitors ---------------------------------------------------------------------------

    def add_visitor(self, wanted):
        vid = wanted.get("id")
        if vid is not None and (isinstance(vid, bool) or not isinstance(vid, int) or not 0 < vid < 2**63):
            raise HttpError(400, "\"id\" must be a positive number")
        vid = self.engine.next_visitor_id() if vid is None else vid
        if vid in self.visitors:
            raise HttpError(409, "visitor %d exists" % vid)
        v = Visitor(vid, self.engine.next_talker_session_id(), wanted)
        if wanted.get("url"):
            v.open(str(wanted["url"]))
        self.visitors[vid] = v
        self.push(self.visitor_watchers(v), "VisitorUpdateEvent", v.update_args())
        return v

    def visitor_opens(self, v, url):
        changed = v.open(url)
        if v.presence != ON_SITE:
            self.visitor_presence(v, ON_SITE)
        self.push(self.visitor_watchers(v), "VisitorNavigationsUpdateEvent", [v.id] + Visitor.pages_args(changed))
        room = self.rooms.get(v.room_id) if v.room_id is not None else None
        if room is not None and not room.closed:
            room.second_text = url
            self.push_room(room, "RoomStateChangedEvent", [room.id, room.name, room.second_text, room.status])
            self.talkers_changed(room)

    def visitor_presence(self, v, presence):
        v.presence = presence
        self.push(self.visitor_watchers(v), "VisitorUpdateEvent", v.update_args())
        room = self.rooms.get(v.room_id) if v.room_id is not None else None
        if room is not None and not room.closed:
            self.push_room(room, "ParentBrowserPresenceEvent", [room.id, _flag(presence == ON_SITE)])
            self.talkers_changed(room)

    def visitor_calls(self, v, text=""):
        room = self.rooms.get(v.room_id) if v.room_id is not None else None
        if room is None or room.closed:
            room = self.new_room(v.nickname, v.pages[-1][1] if v.pages else "", CALLING, v.id)
            v.room_id = room.id
            if text:
                self.post(room, text, "visitor", v.id, v.talker_session_id, v.nickname)
            self.push_all("CaughtVisitorsChangedEvent", self.caught_args())
            offered = [s.operator.login for s in self.sessions() if getattr(s, "presence", ONLINE) == ONLINE]
            for login in dict.fromkeys(o.lower() for o in offered):
                self.add_member(room, login, TALKER, talking=False)
                self.push_to_operator(login, "PlaySoundEvent", ["visitor-calling"])
            self.sounds += 1
            return room
        room.status = CALLING
        self.push_room(room, "RoomStatusChangedEvent", [room.id, room.status])
        if text:
            self.post(room, text, "visitor", v.id, v.talker_session_id, v.nickname)
        return room

    def accept(self, room, login, tid=None):
        login = login.lower()
        if room.closed or (room.accepted_by is not None and room.accepted_by != login):
            if room.members.get(login) == TALKER and login not in room.talkers:
                del room.members[login]
            self.push_to_operator(login, "VisitorCallAcceptedByOtherOperatorEvent", [room.id], tid)
            return False
        room.accepted_by = login
        room.status = REGULAR
        if login not in room.members:
            self.add_member(room, login, TALKER, talking=True)
        elif login not in room.talkers:
            room.members[login] = TALKER
            room.talkers.append(login)
        for other in [o for o, rel in room.members.items() if o != login and rel == TALKER and o not in room.talkers]:
            del room.members[other]
            self.push_to_operator(other, "VisitorCallAcceptedByOtherOperatorEvent", [room.id])
        self.push_to_operator(login, "VisitorCallAcceptedEvent", [room.id], tid)
        self.push_room(room, "RoomStatusChangedEvent", [room.id, room.status])
        self.talkers_changed(room)
        self.start_monitoring(room)
        self.operators_changed()
        return True

    # --- synchronisation ---------------------------------------------------------------------

    def rooms_of(self, login):
        login = login.lower()
        return {r.id: r for r in self.rooms.values() if not r.closed and login in r.members}

    def ask_sync(self, session, text, tid):
        fields = [wire.strip(f) for f in text.split(",")] if wire.strip(text) else []
        if len(fields) % 2:
            return "ASK_SYNC expects pairs of room id and checksum"
        try:
            pairs = [(wire.parse_int(fields[i]), wire.parse_int(fields[i + 1])) for i in range(0, len(fields), 2)]
        except wire.WireError as e:
            return "ASK_SYNC: %s" % e
        mine = self.rooms_of(session.operator.login)
        stale = [rid for rid, checksum in pairs
                 if rid != PROACTIVE_ROOM_ID and (rid not in mine or mine[rid].checksum() != checksum)]
        self.engine.service.syncs.append(dict(account=self.account.company, connection_id=session.connection_id,
                                              kind="ask_sync", rooms=[list(p) for p in pairs], stale=stale))
        if stale:
            self.push([session], "SyncEvent", [",".join(str(r) for r in stale)], tid)
        return None

    def sync(self, session, text, tid):
        try:
            items = wire.args_from_string(text)
            count = wire.parse_int(items[0], 32) if items else 0
            listed = []
            for i in range(max(count, 0)):
                rid = wire.parse_int(items[1 + 3 * i])
                ids = _csv_numbers(items[2 + 3 * i])
                versions = _csv_numbers(items[3 + 3 * i])
                if len(ids) != len(versions):
                    return "SYNC: room %d has %d ids and %d versions" % (rid, len(ids), len(versions))
                ids = ids[:1] + [_int64(ids[0] + d) for d in ids[1:]]
                listed.append((rid, dict(zip(ids, versions))))
        except (IndexError, wire.WireError, csv.Error) as e:
            return "SYNC: malformed list (%s)" % e
        mine = self.rooms_of(session.operator.login)
        repaired = []
        for rid, held in listed:
            room = mine.get(rid)
            if room is None:
                self.push([session], "RoomLeftEvent", [rid], tid)
                repaired.append({"room_id": rid, "left": True})
                continue
            created, updated, deleted = [], [], []
            for m in sorted(room.messages.values(), key=lambda m: m.id):
                # A frame still on its way will bring the message anyway.
                if session.message_frames.get(m.id) in session.out:
                    continue
                if m.id not in held:
                    created.append(m)
                elif held[m.id] != m.version:
                    updated.append(m)
            deleted = [mid for mid in held if mid not in room.messages]
            for m in created:
                self.push([session], "MessageCreatedEvent", m.created_args(), tid)
            for m in updated:
                self.push([session], "MessageUpdatedEvent", m.updated_args(), tid)
            for mid in deleted:
                self.push([session], "MessageDeletedEvent", [rid, mid], tid)
            repaired.append({"room_id": rid, "created": [m.id for m in created], "updated": [m.id for m in updated],
                             "deleted": deleted})
        self.engine.service.syncs.append(dict(account=self.account.company, connection_id=session.connection_id,
                                              kind="sync", rooms=repaired))
        return None

    # --- readback ----------------------------------------------------------------------------

    def to_json(self):
        ops = []
        for op in self.account.operators.values():
            ops.append(dict(op.to_json(), presence=self.operator_presence(op), session_id=self.operator_session_id(op),
                            signed_in=bool(self.sessions(op.login)), permissions=self.permission_pairs(op.login),
                            **self.engine.operator_info(self.account, op)))
        return {
            "company": self.account.company,
            "operators": ops,
            "visitors": [v.to_json() for v in self.visitors.values()],
            "rooms": [r.to_json() for r in self.rooms.values()],
            "billing": dict(self.billing),
            "caught": self.caught_args()[1:],
        }


class ScenarioEngine:
    """Keeps a World per account and applies the console's commands to it."""

    def __init__(self, service):
        self.service = service
        self._room_ids = itertools.count(7001)
        self._message_ids = itertools.count(now_ms() * 10)
        self._visitor_ids = itertools.count(100001)
        self._talker_session_ids = itertools.count(5000001)

    def next_room_id(self):
        return next(self._room_ids)

    def next_message_id(self):
        return next(self._message_ids)

    def next_visitor_id(self, taken=None):
        if taken is None:
            taken = set()
            for a in self.service.accounts.by_key.values():
                w = getattr(a, "world", None)
                if w is not None:
                    taken.update(w.visitors)
        while True:
            vid = next(self._visitor_ids)
            if vid not in taken:
                return vid

    def next_talker_session_id(self):
        return next(self._talker_session_ids)

    def world(self, account):
        w = getattr(account, "world", None)
        if w is None:
            w = account.world = World(self, account)
        return w

    @staticmethod
    def operator_info(account, op):
        return {
            "full_name": getattr(op, "full_name", "") or op.nickname,
            "email": getattr(op, "email", "") or "%s@%s.example" % (op.login.lower(), account.company.lower()),
            "departments": getattr(op, "departments", ""),
            "additional": getattr(op, "additional", ""),
        }

    # --- hooks of the chat server -------------------------------------------------------------

    def login_events(self, session, account, operator, presence):
        session.presence = presence if presence in (ONLINE, AWAY) else ONLINE
        session.vismon = False
        session.message_frames = {}
        world = self.world(account)
        items = world.login_events(session, operator)
        world.operators_changed(except_session=session)
        return items

    def command(self, session, ns, args):
        """Applies one console command; returns an error text for the console or None."""
        account = self.service.accounts.get(session.account_name)
        if account is None or not session.logged_in:
            return None
        world = self.world(account)
        handler = getattr(self, "_cmd_" + ns.name.lower(), None)
        if handler is None:
            return None
        try:
            error = handler(world, session, ns.transaction_id, args)
        except (IndexError, ValueError, wire.WireError) as e:
            error = "%s: bad arguments (%s)" % (ns.name, e)
        except HttpError as e:
            error = "%s: %s" % (ns.name, e.message)
        if error:
            log.info("command %s from %s refused: %s", ns.name, session.connection_id, error)
            world.push([session], "ControllerError", [error], ns.transaction_id)
        return None

    def logged_out(self, session):
        account = self.service.accounts.get(session.account_name)
        if account is None:
            return
        world = self.world(account)
        if not world.sessions(session.operator.login):
            for room in list(world.rooms.values()):
                login = session.operator.login.lower()
                if room.members.get(login) == MONITOR:
                    del room.members[login]
        world.operators_changed()

    # --- the console's commands -----------------------------------------------------------------

    @staticmethod
    def _my_room(world, session, room_id):
        room = world.rooms.get(wire.parse_int(room_id))
        if room is None or room.closed or session.operator.login.lower() not in room.members:
            raise HttpError(404, "no room %s of this operator" % room_id)
        return room

    def _cmd_message(self, world, s, tid, args):
        room = self._my_room(world, s, args[0])
        wire.parse_int(args[1])
        login = s.operator.login.lower()
        if room.members[login] != TALKER:
            return "MESSAGE: room %d is only monitored" % room.id
        if login not in room.talkers:
            room.talkers.append(login)
            world.talkers_changed(room)
        world.post(room, args[2], "operator", s.operator.number, s.operator_session_id, s.operator.nickname)
        return None

    def _message_of(self, world, s, args, permission):
        room = self._my_room(world, s, args[0])
        m = room.messages.get(wire.parse_int(args[1]))
        if m is None:
            raise HttpError(404, "no message %s in room %d" % (args[1], room.id))
        if m.type != "operator" or m.author_id != s.operator.number:
            raise HttpError(403, "message %d is not this operator's" % m.id)
        if not world.has_permission(s.operator.login, permission):
            raise HttpError(403, "no permission %s" % permission)
        return room, m

    def _cmd_edit_message(self, world, s, tid, args):
        room, m = self._message_of(world, s, args, "edit-messages")
        world.edit(room, m, args[2])

    def _cmd_delete_message(self, world, s, tid, args):
        room, m = self._message_of(world, s, args, "delete-messages")
        world.delete(room, m)

    def _cmd_popup(self, world, s, tid, args):
        v = world.visitor(wire.parse_int(args[0]))
        wire.parse_int(args[1])
        if v.presence != ON_SITE:
            return "POPUP: visitor %d is not on the site" % v.id
        if v.room_id is not None and not world.rooms[v.room_id].closed:
            return "POPUP: visitor %d is in a chat already" % v.id
        room = world.new_room(v.nickname, v.pages[-1][1] if v.pages else "", REGULAR, v.id)
        room.accepted_by = s.operator.login.lower()
        v.room_id = room.id
        login = s.operator.login.lower()
        room.members[login] = TALKER
        room.talkers.append(login)
        world.post(room, args[2], "operator", s.operator.number, s.operator_session_id, s.operator.nickname)
        for session in world.sessions(login):
            self.service.chat.push_events(session, world.room_state(room, TALKER) + [("EndRoomStateLoadingEvent", [])],
                                          tid)
        world.push_all("CaughtVisitorsChangedEvent", world.caught_args())
        world.start_monitoring(room)

    def _cmd_leaveroom(self, world, s, tid, args):
        room = self._my_room(world, s, args[0])
        world.remove_member(room, s.operator.login)
        if room.visitor_id is not None and not room.talkers and room.status == REGULAR:
            world.close_room(room)
        elif not room.talkers and not any(rel == TALKER for rel in room.members.values()):
            world.close_room(room)
        else:
            world.talkers_changed(room)
        world.operators_changed()

    def _cmd_join_chat(self, world, s, tid, args):
        room = self._my_room(world, s, args[0])
        login = s.operator.login.lower()
        room.members[login] = TALKER
        if login not in room.talkers:
            room.talkers.append(login)
        for session in world.sessions(login):
            self.service.chat.push_events(session, world.room_state(room, TALKER) + [("EndRoomStateLoadingEvent", [])],
                                          tid)
        world.talkers_changed(room)
        world.operators_changed()

    def _cmd_acceptviscall(self, world, s, tid, args):
        room = world.rooms.get(wire.parse_int(args[0]))
        if room is None:
            return "ACCEPTVISCALL: no room %s" % args[0]
        world.accept(room, s.operator.login, tid)

    def _cmd_typing(self, world, s, tid, args):
        room = self._my_room(world, s, args[0])
        typing = wire.parse_int(args[1], 32) != 0
        text = world.set_typing(room, s.operator.nickname, typing)
        world.push_room(room, "TypingStatusChangedEvent", [room.id, text], except_login=s.operator.login.lower())

    def _cmd_invop(self, world, s, tid, args):
        op = world.operator_by_session_id(wire.parse_int(args[0]))
        room = self._my_room(world, s, args[1])
        if op is None:
            return "INVOP: no operator with session id %s" % args[0]
        world.add_member(room, op.login, TALKER, talking=True)
        world.talkers_changed(room)
        world.operators_changed()

    def _cmd_change_room_translation_settings(self, world, s, tid, args):
        room = self._my_room(world, s, args[0])
        enabled = wire.parse_int(args[2], 32) != 0
        room.translation = [1, args[1], _flag(enabled)]
        world.push_room(room, "RoomTranslationStateChangedEvent", [room.id] + room.translation, tid)

    def _cmd_presence(self, world, s, tid, args):
        presence = wire.parse_int(args[0])
        if presence not in (ONLINE, OFFLINE, AWAY):
            return "PRESENCE: unknown presence %d" % presence
        s.presence = presence
        world.push([s], "PresenceStatusChangedEvent", [presence], tid)
        if presence == ONLINE:
            world.offer_waiting_calls(s.operator.login)
        world.operators_changed()

    def _cmd_vismon(self, world, s, tid, args):
        on = wire.parse_int(args[0], 32) != 0
        was, s.vismon = getattr(s, "vismon", False), on
        if on and not was:
            # The console may have dropped visitors while monitoring was off.
            self.service.chat.push_events(
                s, [("VisitorUpdateEvent", v.update_args()) for v in world.visitors.values() if v.presence == ON_SITE],
                tid)

    def _cmd_callop(self, world, s, tid, args):
        op = world.operator_by_session_id(wire.parse_int(args[0]))
        if op is None:
            return "CALLOP: no operator with session id %s" % args[0]
        me = s.operator
        room = world.new_room("%s, %s" % (me.nickname, op.nickname), "", REGULAR)
        room.members[op.login.lower()] = TALKER
        room.talkers.append(op.login.lower())
        world.add_member(room, me.login, TALKER, talking=True)
        for session in world.sessions(op.login):
            self.service.chat.push_events(session, world.room_state(room, TALKER) + [("EndRoomStateLoadingEvent", [])])
        world.operators_changed()

    def _cmd_ask_sync(self, world, s, tid, args):
        return world.ask_sync(s, args[0] if args else "", tid)

    def _cmd_sync(self, world, s, tid, args):
        return world.sync(s, args[0] if args else "", tid)


# --- populating an account in bulk --------------------------------------------------------------

USER_AGENTS = [
    "Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120.0 Safari/537.36",
    "Mozilla/5.0 (Macintosh; Intel Mac OS X 10_15_7) AppleWebKit/605.1.15 (KHTML, like Gecko) Version/17.1 Safari/605.1.15",
    "Mozilla/5.0 (X11; Linux x86_64; rv:121.0) Gecko/20100101 Firefox/121.0",
    "Mozilla/5.0 (iPhone; CPU iPhone OS 17_1 like Mac OS X) AppleWebKit/605.1.15 (KHTML, like Gecko) Mobile/15E148",
    "Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120.0 Mobile Safari/537.36",
]
REFERRERS = ["", "https://www.google.com/search?q=live+chat+pricing", "https://www.bing.com/search?q=help+desk",
             "https://news.example.org/article/42", "https://duckduckgo.com/?q=support+chat"]
PAGES = ["/", "/pricing", "/features", "/docs/start", "/contact", "/blog/new-release", "/signup", "/about"]
PLACES = [
    dict(country_code="DE", region="Berlin", city="Berlin", latitude=52.52, longitude=13.405, zip_code="10115",
         time_zone_offset_mins=60, daylight_saving_mins=0, isp_business_name="Example Net", isp_domain_name="net.example"),
    dict(country_code="US", region="California", city="San Jose", latitude=37.3382, longitude=-121.8863,
         zip_code="95113", time_zone_offset_mins=-480, daylight_saving_mins=0, isp_business_name="West Cable",
         isp_domain_name="cable.example"),
    dict(country_code="ZA", region="Gauteng", city="Johannesburg", latitude=-26.2041, longitude=28.0473,
         zip_code="2001", time_zone_offset_mins=120, daylight_saving_mins=0, isp_business_name="Veld Online",
         isp_domain_name="veld.example"),
    dict(country_code="JP", region="Tokyo", city="Tokyo", latitude=35.6762, longitude=139.6503, zip_code="100-0001",
         time_zone_offset_mins=540, daylight_saving_mins=0, isp_business_name="Kanto Fiber",
         isp_domain_name="fiber.example"),
]


def random_visitor(rng, base_url="https://www.example.com"):
    return {
        "user_agent": rng.choice(USER_AGENTS),
        "ip_address": "198.51.100.%d" % rng.randint(1, 254),
        "host_name": "host-%d.example.net" % rng.randint(1, 9999),
        "referrer": rng.choice(REFERRERS),
        "geo": dict(rng.choice(PLACES)),
        "custom_fields": [["plan", rng.choice(["free", "team", "business"])]] if rng.random() < 0.5 else [],
        "url": base_url + rng.choice(PAGES),
    }


def populate(world, wanted):
    """Adds visitors and rooms in bulk, quietly: consoles see them at their next sign-in."""
    rng = random.Random(wanted.get("seed", 1))
    n_visitors = int(wanted.get("visitors", 0))
    n_rooms = int(wanted.get("rooms", 0))
    per_room = int(wanted.get("messages_per_room", 3))
    if not (0 <= n_visitors <= 100000 and 0 <= n_rooms <= 10000 and 0 <= per_room <= 1000):
        raise HttpError(400, "at most 100000 visitors, 10000 rooms and 1000 messages per room")
    login = wanted.get("operator")
    op = world.operator(login) if login else next(iter(world.account.operators.values()), None)
    if n_rooms and op is None:
        raise HttpError(400, "rooms need an operator")
    if n_visitors < n_rooms:
        n_visitors = n_rooms
    engine = world.engine
    created = []
    taken = set()
    for a in engine.service.accounts.by_key.values():
        taken.update(getattr(a, "world", None).visitors if getattr(a, "world", None) is not None else ())
    for _ in range(n_visitors):
        vid = engine.next_visitor_id(taken)
        v = Visitor(vid, engine.next_talker_session_id(), random_visitor(rng))
        v.open(random_visitor(rng)["url"])
        world.visitors[vid] = v
        created.append(v)
    rooms = []
    for v in created[:n_rooms]:
        room = world.new_room(v.nickname, v.pages[-1][1], REGULAR, v.id)
        room.accepted_by = op.login.lower()
        room.members[op.login.lower()] = TALKER
        room.talkers.append(op.login.lower())
        v.room_id = room.id
        t = now_ms() - per_room * 1000
        for i in range(per_room):
            by_visitor = i % 2 == 0
            m = Message(id=engine.next_message_id(), room_id=room.id, created_ms=t + i * 1000, updated_ms=0,
                        author_session_id=v.talker_session_id if by_visitor else 900000 + op.number,
                        nickname=v.nickname if by_visitor else op.nickname, extra=0,
                        text="Message %d of room %d" % (i + 1, room.id), translated="",
                        type="visitor" if by_visitor else "operator",
                        author_id=v.id if by_visitor else op.number, version=1)
            room.messages[m.id] = m
        rooms.append(room.id)
    return {"visitors": [v.id for v in created], "rooms": rooms}
