"""Control endpoints that drive an account's scenario: visitors arrive, browse,
call and chat; operators the service plays change presence and talk; rooms,
permissions and notices change. Paths are below /control/accounts/<company>/."""

import random
import re

from . import scenario as sc
from .httpcore import HttpError, Response

_PRESENCE_WORDS = {"online": sc.ONLINE, "offline": sc.OFFLINE, "away": sc.AWAY}
_PHRASES = [
    (re.compile(r"visitor (?P<id>\d+) arrives(?: at (?P<url>\S+))?\Z"), "arrive"),
    (re.compile(r"visitor (?P<id>\d+) opens (?P<url>\S+)\Z"), "open"),
    (re.compile(r"visitor (?P<id>\d+) (?:asks for a chat|calls)(?:[:,]? (?P<text>.+))?\Z"), "call"),
    (re.compile(r"visitor (?P<id>\d+) says (?P<text>.+)\Z", re.S), "say"),
    (re.compile(r"visitor (?P<id>\d+) (?P<what>types|stops typing)\Z"), "typing"),
    (re.compile(r"visitor (?P<id>\d+) leaves\Z"), "leave"),
    (re.compile(r"visitor (?P<id>\d+) returns\Z"), "return"),
    (re.compile(r"visitor (?P<id>\d+) ends the chat\Z"), "end_chat"),
    (re.compile(r"operator (?P<login>\S+) is (?P<presence>online|away|offline)\Z"), "presence"),
    (re.compile(r"operator (?P<login>\S+) says (?P<text>.+) in room (?P<room>\d+)\Z", re.S), "operator_say"),
]


def _int(value, name):
    if isinstance(value, bool) or not isinstance(value, (int, str)):
        raise HttpError(400, "%r must be a number" % name)
    try:
        return int(value)
    except ValueError:
        raise HttpError(400, "%r must be a number" % name) from None


def _text(wanted, name, default=None):
    value = wanted.get(name, default)
    if not isinstance(value, str):
        raise HttpError(400, "%r must be a text" % name)
    return value


class ScenarioControl:
    def __init__(self, service):
        self.service = service

    async def handle(self, request, company, rest):
        account = self.service.accounts.require(company)
        world = self.service.scenario.world(account)
        parts = rest.split("/")
        method = request.method
        wanted = request.json() if method == "POST" else {}
        if parts == ["world"] and method == "GET":
            return Response.json(world.to_json())
        if parts == ["populate"] and method == "POST":
            return Response.json(sc.populate(world, wanted))
        if parts == ["do"] and method == "POST":
            if "lines" in wanted:
                lines = wanted["lines"]
                if not isinstance(lines, list) or not all(isinstance(line, str) for line in lines):
                    raise HttpError(400, "'lines' must be a list of texts")
                # Every line is read before any is carried out: a batch
                # with a line that cannot be read changes nothing.
                for line in lines:
                    self.read(line.strip())
                return Response.json({"results": [self.do(world, line.strip()) for line in lines]})
            return Response.json(self.do(world, _text(wanted, "line").strip()))
        if parts == ["billing"] and method == "POST":
            return Response.json(self.billing(world, wanted))
        if parts == ["sync"] and method == "POST":
            return Response.json(self.server_sync(world, wanted))
        if parts[0] == "visitors":
            return self.visitors(world, parts[1:], method, wanted, request)
        if parts[0] == "operators" and len(parts) == 3 and method == "POST":
            return Response.json(self.operator(world, parts[1], parts[2], wanted))
        if parts[0] == "rooms":
            return self.rooms(world, parts[1:], method, wanted)
        raise HttpError(404, "no control endpoint %s %s" % (method, request.path))

    # --- visitors -------------------------------------------------------------------------------

    def visitors(self, world, parts, method, wanted, request):
        if not parts and method == "POST":
            return Response.json(world.add_visitor(wanted).to_json(), status=201)
        if not parts and method == "GET":
            return Response.json({"visitors": [v.to_json() for v in world.visitors.values()]})
        if len(parts) == 1 and method == "GET":
            return Response.json(world.visitor(_int(parts[0], "visitor id")).to_json())
        if len(parts) == 2 and parts[1] == "messages" and method == "GET":
            v = world.visitor(_int(parts[0], "visitor id"))
            since = _int(request.query_value("since", "0"), "since")
            room = world.rooms.get(v.room_id) if v.room_id is not None else None
            ms = [] if room is None else [m.to_json() for m in sorted(room.messages.values(), key=lambda m: m.id)]
            return Response.json({"room_id": v.room_id, "messages": [m for m in ms if m["id"] > since]})
        if len(parts) == 2 and method == "POST":
            v = world.visitor(_int(parts[0], "visitor id"))
            return Response.json(self.visitor_action(world, v, parts[1], wanted))
        raise HttpError(404, "no visitor endpoint %s %s" % (method, "/".join(parts)))

    def visitor_action(self, world, v, action, wanted):
        room = world.rooms.get(v.room_id) if v.room_id is not None else None
        if action == "open":
            world.visitor_opens(v, _text(wanted, "url"))
        elif action == "leave":
            world.visitor_presence(v, sc.NOT_ON_SITE)
        elif action == "return":
            world.visitor_presence(v, sc.ON_SITE)
        elif action == "call":
            room = world.visitor_calls(v, _text(wanted, "text", ""))
        elif action in ("say", "typing", "end_chat", "missed"):
            if room is None or room.closed:
                raise HttpError(409, "visitor %d is in no chat" % v.id)
            if action == "say":
                m = world.post(room, _text(wanted, "text"), "visitor", v.id, v.talker_session_id, v.nickname)
                return {"room_id": room.id, "message": m.to_json()}
            if action == "typing":
                text = world.set_typing(room, v.nickname, bool(wanted.get("typing", True)))
                world.push_room(room, "TypingStatusChangedEvent", [room.id, text])
            elif action == "missed":
                room.status = sc.MISSED
                world.push_room(room, "RoomStatusChangedEvent", [room.id, room.status])
            else:
                world.visitor_ends_chat(room, v)
        else:
            raise HttpError(404, "no visitor action %r" % action)
        return {"visitor": v.to_json(), "room": room.to_json() if room is not None else None}

    # --- operators ------------------------------------------------------------------------------

    def operator(self, world, login, action, wanted):
        op = world.operator(login)
        key = op.login.lower()
        if action == "presence":
            presence = _int(wanted.get("presence"), "presence")
            if presence not in (sc.ONLINE, sc.OFFLINE, sc.AWAY):
                raise HttpError(400, "\"presence\" must be 1, 2 or 3")
            sessions = world.sessions(op.login)
            if sessions:
                for s in sessions:
                    s.presence = presence
                world.push(sessions, "PresenceStatusChangedEvent", [presence])
            else:
                world.presence[key] = presence
            world.operators_changed()
        elif action == "permissions":
            pairs = wanted.get("pairs")
            if not isinstance(pairs, list) or any(
                not isinstance(p, list) or len(p) != 2 or not all(isinstance(x, str) for x in p) for p in pairs
            ):
                raise HttpError(400, "\"pairs\" must be a list of [text, text]")
            world.permissions[key] = pairs
            world.push_to_operator(key, "OperatorPermissionsEvent", world.permission_args(key))
            if not world.has_permission(key, "monitor-chats"):
                for room in world.rooms.values():
                    if room.members.get(key) == sc.MONITOR:
                        del room.members[key]
        elif action == "force_logout":
            sessions = world.sessions(op.login)
            world.push(sessions, "OperatorForceLogoutEvent", [])
            for s in sessions:
                s.logged_in = False
            world.operators_changed()
            return {"sessions": [s.connection_id for s in sessions]}
        elif action in ("say", "accept", "leave", "typing"):
            room = world.room(_int(wanted.get("room"), "room"))
            if action == "accept":
                return {"accepted": world.accept(room, key)}
            if key not in room.members:
                raise HttpError(409, "operator %s is not in room %d" % (op.login, room.id))
            if action == "say":
                if key not in room.talkers:
                    room.talkers.append(key)
                m = world.post(room, _text(wanted, "text"), "operator", op.number,
                               world.operator_session_id(op) or 900000 + op.number, op.nickname)
                return {"message": m.to_json()}
            if action == "typing":
                text = world.set_typing(room, op.nickname, bool(wanted.get("typing", True)))
                world.push_room(room, "TypingStatusChangedEvent", [room.id, text], except_login=key)
            else:
                world.remove_member(room, key)
                world.talkers_changed(room)
        else:
            raise HttpError(404, "no operator action %r" % action)
        return {"operator": next(o for o in world.to_json()["operators"] if o["login"] == op.login)}

    # --- rooms ----------------------------------------------------------------------------------

    def rooms(self, world, parts, method, wanted):
        if not parts and method == "GET":
            return Response.json({"rooms": [r.to_json() for r in world.rooms.values()]})
        if not parts and method == "POST":
            logins = wanted.get("operators")
            if not isinstance(logins, list) or not logins:
                raise HttpError(400, "\"operators\" must list operator logins")
            ops = [world.operator(login) for login in logins]
            room = world.new_room(_text(wanted, "name", ", ".join(o.nickname for o in ops)),
                                  _text(wanted, "second_text", ""), sc.REGULAR)
            for op in ops:
                world.add_member(room, op.login, sc.TALKER, talking=True)
            world.talkers_changed(room)
            return Response.json(room.to_json(), status=201)
        room = world.room(_int(parts[0], "room id"))
        if len(parts) == 1 and method == "GET":
            return Response.json(room.to_json())
        if len(parts) != 2 or method != "POST":
            raise HttpError(404, "no room endpoint %s %s" % (method, "/".join(parts)))
        action = parts[1]
        if action == "state":
            room.name = _text(wanted, "name", room.name)
            room.second_text = _text(wanted, "second_text", room.second_text)
            room.status = self._status(wanted, room.status)
            world.push_room(room, "RoomStateChangedEvent", [room.id, room.name, room.second_text, room.status])
        elif action == "status":
            room.status = self._status(wanted, room.status)
            world.push_room(room, "RoomStatusChangedEvent", [room.id, room.status])
        elif action == "translation":
            room.translation = [sc._flag(wanted.get("available", True)), _text(wanted, "language"),
                                sc._flag(wanted.get("enabled", True))]
            world.push_room(room, "RoomTranslationStateChangedEvent", [room.id] + room.translation)
        elif action == "monitor":
            world.add_member(room, world.operator(_text(wanted, "login")).login, sc.MONITOR, talking=False)
        elif action == "edit":
            m = self._message(room, wanted)
            world.edit(room, m, _text(wanted, "text"))
        elif action == "delete":
            world.delete(room, self._message(room, wanted))
        elif action == "close":
            for login, relation in list(room.members.items()):
                if relation == sc.TALKER:
                    world.remove_member(room, login)
            world.close_room(room)
        else:
            raise HttpError(404, "no room action %r" % action)
        return Response.json(room.to_json())

    @staticmethod
    def _status(wanted, default):
        status = wanted.get("status", default)
        if status not in sc.ROOM_STATUSES:
            raise HttpError(400, "\"status\" must be one of %s" % (sc.ROOM_STATUSES,))
        return status

    @staticmethod
    def _message(room, wanted):
        m = room.messages.get(_int(wanted.get("message_id"), "message_id"))
        if m is None:
            raise HttpError(404, "no message %s in room %d" % (wanted.get("message_id"), room.id))
        return m

    # --- account-wide -----------------------------------------------------------------------------

    def billing(self, world, wanted):
        kind = _text(wanted, "type", "default")
        if kind not in sc.BILLING_TYPES:
            raise HttpError(400, "\"type\" must be one of %s" % (sc.BILLING_TYPES,))
        text = _text(wanted, "text", "")
        world.billing[kind] = text
        world.push_all("OperatorBillingMessageEvent", [text, kind])
        return {"billing": dict(world.billing)}

    def server_sync(self, world, wanted):
        """Asks consoles to list their messages of some rooms (all of theirs by default)."""
        sent = {}
        for s in world.sessions(wanted.get("login")):
            rooms = wanted.get("rooms")
            if rooms is None:
                rooms = sorted(world.rooms_of(s.operator.login))
            world.push([s], "SyncEvent", [",".join(str(_int(r, "rooms")) for r in rooms)])
            sent[s.connection_id] = rooms
        return {"sent": sent}

    @staticmethod
    def read(line):
        """The phrase a step matches and its parts."""
        for pattern, what in _PHRASES:
            m = pattern.match(line)
            if m:
                return what, m.groupdict()
        raise HttpError(400, "cannot read %r" % line)

    def do(self, world, line):
        """One scenario step in words, e.g. "visitor 12 opens /pricing"."""
        what, g = self.read(line)
        if what == "arrive":
            wanted = sc.random_visitor(random.Random(int(g["id"])))
            wanted.update(id=int(g["id"]))
            if g.get("url"):
                wanted["url"] = g["url"]
            return {"visitor": world.add_visitor(wanted).to_json()}
        if what == "presence":
            return self.operator(world, g["login"], "presence", {"presence": _PRESENCE_WORDS[g["presence"]]})
        if what == "operator_say":
            return self.operator(world, g["login"], "say", {"room": g["room"], "text": g["text"]})
        v = world.visitor(int(g["id"]))
        if what == "open":
            return self.visitor_action(world, v, "open", {"url": g["url"]})
        if what == "call":
            return self.visitor_action(world, v, "call", {"text": g.get("text") or ""})
        if what == "say":
            return self.visitor_action(world, v, "say", {"text": g["text"]})
        if what == "typing":
            return self.visitor_action(world, v, "typing", {"typing": g["what"] == "types"})
        return self.visitor_action(world, v, what, {})

