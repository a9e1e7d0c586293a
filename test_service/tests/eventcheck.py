"""Reads server event argument lists the way the console reads them, so that
tests can tell a well-formed event from one the console would drop."""

import csv
import io
import math

from test_service import wire


class BadEvent(AssertionError):
    pass


class Reader:
    def __init__(self, name, args):
        self.name = name
        self.args = args
        self.i = 0

    def _take(self):
        if self.i >= len(self.args):
            raise BadEvent("%s: argument %d missing in %r" % (self.name, self.i, self.args))
        value = self.args[self.i]
        self.i += 1
        return value

    def int32(self):
        return self._number(32)

    def int64(self):
        return self._number(64)

    def _number(self, bits):
        text = self._take()
        try:
            return wire.parse_int(text, bits)
        except wire.WireError:
            raise BadEvent("%s: argument %d (%r) is not an int%d" % (self.name, self.i - 1, text, bits)) from None

    def boolean(self):
        return self.int32() != 0

    def text(self):
        return self._take()

    def float32(self):
        text = self._take()
        try:
            value = float(text)
        except ValueError:
            raise BadEvent("%s: argument %d (%r) is not a number" % (self.name, self.i - 1, text)) from None
        if not math.isfinite(value):
            raise BadEvent("%s: argument %d is not finite" % (self.name, self.i - 1))
        return value

    def ordered_map(self):
        n = self.int32()
        return [(self.text(), self.text()) for _ in range(max(n, 0))]

    def pages(self):
        n = self.int32()
        return [(self.int32(), self.text(), self.int64(), self.int64()) for _ in range(max(n, 0))]

    def geo(self):
        return (self.text(), self.text(), self.text(), self.float32(), self.float32(), self.text(), self.int32(),
                self.int32(), self.text(), self.text())

    def snapshot(self):
        return dict(id=self.int64(), presence=self.int32(), session_id=self.text(), user_agent=self.text(),
                    ip_address=self.text(), host_name=self.text(), referrer=self.text(), custom=self.ordered_map(),
                    pages=self.pages(), geo=self.geo(), created=self.int64())

    def talkers(self):
        n = self.int32()
        return [(self.int64(), self.text(), self.ordered_map()) for _ in range(max(n, 0))]

    def int64_csv(self):
        text = self.text()
        row = next(csv.reader(io.StringIO(text))) if text else []
        try:
            return [wire.parse_int(f.strip()) for f in row]
        except wire.WireError:
            raise BadEvent("%s: %r is not a list of numbers" % (self.name, text)) from None

    def done(self):
        if self.i != len(self.args):
            raise BadEvent("%s: %d arguments read but %d sent: %r" % (self.name, self.i, len(self.args), self.args))


def _room_state(r):
    value = dict(room_id=r.int64(), name=r.text(), second_text=r.text(), status=r.text(), upload=r.text())
    if len(r.args) == 6:
        value["relation"] = r.text()
        if value["relation"] not in ("talker", "monitor"):
            raise BadEvent("unknown relation %r" % value["relation"])
    if value["status"] not in ("regular", "visitor-calling", "visitor-missed"):
        raise BadEvent("unknown room status %r" % value["status"])
    return value


def _message(r):
    v = dict(id=r.int64(), room_id=r.int64(), created=r.int64(), author_session_id=r.int64(), nickname=r.text(),
             extra=r.int64(), text=r.text(), type=r.text())
    r.text(), r.text()
    v.update(author_id=r.int64(), updated=r.int64(), translated=r.text(), version=r.int64())
    if v["type"] not in ("system", "visitor", "operator"):
        raise BadEvent("unknown message type %r" % v["type"])
    return v


def _company(r):
    n, k = r.int32(), r.int32()
    if k not in (7, 9):
        raise BadEvent("%d arguments per operator" % k)
    ops = []
    for _ in range(max(n, 0)):
        if k == 9:
            op = dict(number=r.int64(), session_id=r.int64(), additional=r.text())
        else:
            op = dict(session_id=r.int64())
        op.update(nickname=r.text(), full_name=r.text(), email=r.text(), departments=r.text(), rooms=r.int32(),
                  presence=r.int32())
        ops.append(op)
    return ops


def _canned(r):
    n = r.int32()
    return [(r.text(), r.int32(), r.text(), r.text()) for _ in range(max(n, 0))]


def _blocked(r):
    n = r.int32()
    return [(r.text(), r.text()) for _ in range(max(n, 0))]


def _pairs(r):
    n = r.int32()
    return [(r.text(), r.text()) for _ in range(max(n, 0))]


def _billing(r):
    value = (r.text(), r.text())
    if value[1] not in ("default", "custom"):
        raise BadEvent("unknown notice type %r" % value[1])
    return value


def _caught(r):
    n = r.int32()
    return [(r.int64(), r.int64()) for _ in range(max(n, 0))]


# Each reader consumes the whole argument list; events whose arguments the
# console does not read are only parsed.
READERS = {
    "StartOperatorConsoleStateLoadingEvent": lambda r: (r.int64(), r.text(), r.boolean(), r.text(), r.int64()),
    "EndOperatorConsoleStateLoadingEvent": None,
    "StartRoomStateLoadingEvent": _room_state,
    "EndRoomStateLoadingEvent": None,
    "StartVisitorPoolLoadingEvent": lambda r: r.int32(),
    "EndVisitorPoolLoadingEvent": None,
    "SyncEvent": lambda r: r.int64_csv(),
    "LoadCannedResponseTitlesAndTextsEvent": _canned,
    "LoadAccessRestrictionsIpAddressesEvent": _blocked,
    "MessageCreatedEvent": _message,
    "MessageUpdatedEvent": lambda r: dict(room_id=r.int64(), id=r.int64(), version=r.int64(), updated=r.int64(),
                                          text=r.text(), translated=r.text()),
    "MessageDeletedEvent": lambda r: (r.int64(), r.int64()),
    "RoomLeftEvent": lambda r: r.int64(),
    "MonitoredChatClosedEvent": lambda r: r.int64(),
    "RoomStateChangedEvent": lambda r: (r.int64(), r.text(), r.text(), r.text()),
    "RoomStatusChangedEvent": lambda r: (r.int64(), r.text()),
    "RoomTranslationStateChangedEvent": lambda r: (r.int64(), r.boolean(), r.text(), r.boolean()),
    "NumberOfTalkersChangedEvent": lambda r: (r.int64(), r.talkers()),
    "TypingStatusChangedEvent": lambda r: (r.int64(), r.text()),
    "VisitorCallAcceptedEvent": None,
    "VisitorCallAcceptedByOtherOperatorEvent": lambda r: r.int64(),
    "CaughtVisitorsChangedEvent": _caught,
    "VisitorUpdateEvent": lambda r: r.snapshot(),
    "VisitorNavigationsUpdateEvent": lambda r: (r.int64(), r.pages()),
    "ParentBrowserPresenceEvent": lambda r: (r.int64(), r.boolean()),
    "PresenceStatusChangedEvent": lambda r: r.int32(),
    "ServerCompanyStateChangedEvent": _company,
    "OperatorPermissionsEvent": _pairs,
    "OperatorBillingMessageEvent": _billing,
    "OperatorForceLogoutEvent": None,
    "OperatorLoginError": None,
    "PlaySoundEvent": None,
    "ControllerError": None,
}


def read_event(name, args):
    """The event's arguments as the console reads them; raises BadEvent otherwise."""
    if name not in READERS:
        raise BadEvent("unknown event %r" % name)
    reader = READERS[name]
    if reader is None:
        return args
    r = Reader(name, args)
    value = reader(r)
    r.done()
    return value
