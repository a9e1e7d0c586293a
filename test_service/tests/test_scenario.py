import time

from test_service import scenario, wire

from .eventcheck import READERS, BadEvent, read_event
from .support import ACCOUNT, OPERATOR, TIMEOUT_S, ServiceTestCase, event_of, unit_of

COLLEAGUE = {"login": "Bob", "password": "bob pass", "nickname": "Bob B."}
PLAYED = {"login": "carol", "password": "carol pass", "nickname": "Carol"}
# The server events a console handles, apart from the two that only the
# dispatch knows and that tell nothing about an account.
ACCOUNT_EVENTS = set(READERS) - {"ControllerError"}


class Console:
    """One signed-in console as the tests see it: its event stream, commands
    with fresh frame ids, confirmations of what it received, and the events
    read so far (each frame once)."""

    def __init__(self, case, cid, operator, presence=1, account=ACCOUNT, load_timeout=TIMEOUT_S):
        self.case = case
        self.cid = cid
        self.account = account
        self.stream = case.open_stream(cid, account=account)
        self.stream.wait_for(lambda c: c.startswith("top.sessionRequired("))
        self.seen = {}
        self.command("OPLOGIN", [account, operator["login"], operator["password"], presence])
        self.wait("EndOperatorConsoleStateLoadingEvent", timeout=load_timeout)

    def command(self, name, args=()):
        _, unit = self.case.command_unit(name, list(args))
        status, body = self.case.post_commands([unit], self.cid, account=self.account)
        self.case.assertEqual(status, 200, body)

    def events(self):
        for c in self.stream.commands:
            if c.startswith("top.frame("):
                frame_id, name, args = event_of(c)
                if frame_id not in self.seen:
                    self.seen[frame_id] = (name, args)
        return list(self.seen.values())

    def confirm(self):
        """Confirms every frame received, as the console does."""
        self.events()
        units = [wire.encode_unit_string(wire.confirmation_text(f)) for f in self.seen]
        if units:
            self.case.assertEqual(self.case.post_commands(units, self.cid, account=self.account)[0], 200)

    def wait(self, name, match=None, after=0, timeout=TIMEOUT_S):
        """Args of the first event called name after the first `after` events."""
        deadline = time.monotonic() + timeout
        while True:
            for n, args in self.events()[after:]:
                if n == name and (match is None or match(args)):
                    return args
            if time.monotonic() >= deadline:
                raise AssertionError("%s not received; got %r" % (name, [e[0] for e in self.events()]))
            self.stream.collect(0.05)

    def quiet(self, duration=0.3):
        self.stream.collect(duration)
        return self.events()

    def mark(self):
        return len(self.events())

    def names(self, after=0):
        return [n for n, _ in self.events()[after:]]


class ScenarioTestCase(ServiceTestCase):
    def setUp(self):
        super().setUp()
        self.create_account(operators=[OPERATOR, COLLEAGUE, PLAYED],
                            canned_responses=[{"title": "Hello", "text": "Hi!", "owner_type": 1}])

    def path(self, rest):
        return "/control/accounts/%s/%s" % (ACCOUNT, rest)

    def do(self, method, rest, body=None, expect=None):
        return self.control(method, self.path(rest), body, expect)

    def say(self, line):
        return self.do("POST", "do", {"line": line})

    def world(self):
        return self.do("GET", "world")

    def assert_well_formed(self, console):
        for name, args in console.events():
            with self.subTest(event=name, args=args):
                read_event(name, args)


class SignInStateTest(ScenarioTestCase):
    def test_sign_in_loads_operators_rooms_visitors_and_lists(self):
        made = self.do("POST", "populate", {"visitors": 30, "rooms": 4, "operator": OPERATOR["login"],
                                            "messages_per_room": 3})
        self.do("POST", "operators/carol/presence", {"presence": 3})
        self.do("POST", "billing", {"text": "Your trial ends in 3 days.", "type": "default"})
        console = Console(self, "c-state", OPERATOR)
        self.assert_well_formed(console)
        names = console.names()
        self.assertEqual(names[0], "StartOperatorConsoleStateLoadingEvent")
        self.assertEqual(names[-1], "EndOperatorConsoleStateLoadingEvent")
        # Rooms load before their end event, visitors between theirs.
        self.assertLess(names.index("StartRoomStateLoadingEvent"), names.index("EndRoomStateLoadingEvent"))
        start, end = names.index("StartVisitorPoolLoadingEvent"), names.index("EndVisitorPoolLoadingEvent")
        self.assertEqual(set(names[start + 1 : end]), {"VisitorUpdateEvent"})
        by_name = {}
        for n, args in console.events():
            by_name.setdefault(n, []).append(read_event(n, args))
        self.assertEqual(by_name["StartVisitorPoolLoadingEvent"], [30])
        self.assertEqual(sorted(v["id"] for v in by_name["VisitorUpdateEvent"]), sorted(made["visitors"]))
        rooms = by_name["StartRoomStateLoadingEvent"]
        self.assertEqual(sorted(r["room_id"] for r in rooms), sorted(made["rooms"]))
        self.assertEqual({r["relation"] for r in rooms}, {"talker"})
        self.assertEqual(len(by_name["MessageCreatedEvent"]), 12)
        self.assertEqual(sorted(v for v, _ in by_name["CaughtVisitorsChangedEvent"][0]), sorted(made["visitors"][:4]))
        company = by_name["ServerCompanyStateChangedEvent"][0]
        self.assertEqual([(o["nickname"], o["presence"]) for o in company],
                         [(OPERATOR["nickname"], 1), (COLLEAGUE["nickname"], 2), (PLAYED["nickname"], 3)])
        self.assertEqual(by_name["OperatorBillingMessageEvent"], [("Your trial ends in 3 days.", "default")])
        snapshot = by_name["VisitorUpdateEvent"][0]
        self.assertTrue(snapshot["user_agent"].startswith("Mozilla/5.0"))
        self.assertEqual(len(snapshot["geo"]), 10)

    def test_populated_account_of_thousands_signs_in(self):
        # How fast is for the benchmarks; a busy machine must not fail this.
        self.do("POST", "populate", {"visitors": 3000, "rooms": 100, "operator": OPERATOR["login"]})
        console = Console(self, "c-big", OPERATOR, load_timeout=120)
        self.assertEqual(console.names().count("VisitorUpdateEvent"), 3000)


class VisitorChatTest(ScenarioTestCase):
    def test_scripted_visitor_chat(self):
        console = Console(self, "c-chat", OPERATOR)
        console.command("VISMON", [1])
        self.say("visitor 12 arrives at https://shop.example/")
        arrived = read_event("VisitorUpdateEvent", console.wait("VisitorUpdateEvent", lambda a: a[0] == "12"))
        self.assertEqual(arrived["pages"][0][1], "https://shop.example/")
        self.say("visitor 12 opens /pricing")
        vid, pages = read_event("VisitorNavigationsUpdateEvent", console.wait("VisitorNavigationsUpdateEvent"))
        self.assertEqual((vid, pages[-1][:2]), (12, (2, "/pricing")))
        # Several steps in one call, in their order.
        mark = console.mark()
        self.do("POST", "do", {"lines": ["visitor 12 opens /cart", "visitor 12 opens /checkout"]})
        console.wait("VisitorNavigationsUpdateEvent", lambda a: "/checkout" in a, after=mark)
        self.assertEqual([p["url"] for p in self.do("GET", "visitors/12")["pages"]][-2:], ["/cart", "/checkout"])

        mark = console.mark()
        room_id = self.say("visitor 12 asks for a chat: Do you ship abroad?")["room"]["id"]
        state = read_event("StartRoomStateLoadingEvent", console.wait("StartRoomStateLoadingEvent", after=mark))
        self.assertEqual((state["room_id"], state["status"], state["relation"]), (room_id, "visitor-calling", "talker"))
        question = read_event("MessageCreatedEvent", console.wait("MessageCreatedEvent", after=mark))
        self.assertEqual((question["text"], question["type"], question["author_id"]), ("Do you ship abroad?", "visitor", 12))
        console.wait("PlaySoundEvent", after=mark)
        self.assertEqual(read_event("CaughtVisitorsChangedEvent", console.wait("CaughtVisitorsChangedEvent", after=mark)),
                         [(12, room_id)])

        mark = console.mark()
        console.command("ACCEPTVISCALL", [room_id])
        console.wait("VisitorCallAcceptedEvent", after=mark)
        self.assertEqual(console.wait("RoomStatusChangedEvent", after=mark), [str(room_id), "regular"])
        _, talkers = read_event("NumberOfTalkersChangedEvent", console.wait("NumberOfTalkersChangedEvent", after=mark))
        self.assertEqual([t[1] for t in talkers], [OPERATOR["nickname"], "Visitor 12"])

        mark = console.mark()
        console.command("MESSAGE", [room_id, 1700000000000, "Yes, <everywhere> & fast."])
        answer = read_event("MessageCreatedEvent", console.wait("MessageCreatedEvent", after=mark))
        self.assertEqual((answer["type"], answer["version"], answer["updated"]), ("operator", 1, 0))  # never edited
        self.assertEqual(answer["text"], "Yes, &lt;everywhere&gt; &amp; fast.")  # the server's HTML
        read = self.do("GET", "visitors/12/messages")["messages"]
        self.assertEqual([m["text"] for m in read], ["Do you ship abroad?", "Yes, <everywhere> & fast."])

        mark = console.mark()
        self.say("visitor 12 types")
        self.assertEqual(console.wait("TypingStatusChangedEvent", after=mark), [str(room_id), "Visitor 12"])
        self.say("visitor 12 says Great, thanks!")
        self.assertEqual(read_event("MessageCreatedEvent", console.wait("MessageCreatedEvent", after=mark))["text"],
                         "Great, thanks!")

        mark = console.mark()
        console.command("EDIT_MESSAGE", [room_id, answer["id"], "Yes, everywhere."])
        edited = read_event("MessageUpdatedEvent", console.wait("MessageUpdatedEvent", after=mark))
        self.assertEqual((edited["id"], edited["version"], edited["text"]), (answer["id"], 2, "Yes, everywhere."))
        self.assertGreaterEqual(edited["updated"], answer["created"])
        console.command("DELETE_MESSAGE", [room_id, answer["id"]])
        self.assertEqual(console.wait("MessageDeletedEvent", after=mark), [str(room_id), str(answer["id"])])
        self.assertEqual([m["text"] for m in self.do("GET", "visitors/12/messages")["messages"]],
                         ["Do you ship abroad?", "Great, thanks!"])

        mark = console.mark()
        self.say("visitor 12 leaves")
        self.assertEqual(console.wait("ParentBrowserPresenceEvent", after=mark), [str(room_id), "0"])
        self.assertEqual(read_event("VisitorUpdateEvent", console.wait("VisitorUpdateEvent", after=mark))["presence"], 2)
        console.command("LEAVEROOM", [room_id])
        console.wait("RoomLeftEvent", lambda a: a == [str(room_id)], after=mark)
        self.assertTrue(self.do("GET", "rooms/%d" % room_id)["closed"])
        self.assert_well_formed(console)
        # What the console sent, read back in order.
        commands = [c["name"] for c in self.sent(kind="command")]
        self.assertEqual(commands, ["OPLOGIN", "VISMON", "ACCEPTVISCALL", "MESSAGE", "EDIT_MESSAGE", "DELETE_MESSAGE",
                                    "LEAVEROOM"])

    def test_visitor_updates_wait_for_visitor_monitoring(self):
        console = Console(self, "c-vismon", OPERATOR)
        self.do("POST", "visitors", {"id": 40, "url": "/a"}, expect=201)
        console.quiet(0.2)
        self.assertNotIn("VisitorUpdateEvent", console.names())
        console.command("VISMON", [1])
        console.wait("VisitorUpdateEvent", lambda a: a[0] == "40")
        console.command("VISMON", [0])
        mark = console.mark()
        self.do("POST", "visitors/40/open", {"url": "/b"})
        console.quiet(0.2)
        self.assertNotIn("VisitorNavigationsUpdateEvent", console.names(mark))

    def test_a_waiting_call_is_offered_to_operators_who_become_available(self):
        self.say("visitor 9 arrives")
        room_id = self.say("visitor 9 calls: anyone there?")["room"]["id"]
        alice = Console(self, "c-late", OPERATOR)
        state = read_event("StartRoomStateLoadingEvent", alice.wait("StartRoomStateLoadingEvent"))
        self.assertEqual((state["room_id"], state["status"]), (room_id, "visitor-calling"))
        self.assertEqual(read_event("MessageCreatedEvent", alice.wait("MessageCreatedEvent"))["text"], "anyone there?")
        bob = Console(self, "c-away", COLLEAGUE, presence=3)
        self.assertNotIn("StartRoomStateLoadingEvent", bob.names())
        bob.command("PRESENCE", [1])
        self.assertEqual(bob.wait("StartRoomStateLoadingEvent")[0], str(room_id))

    def test_call_offered_to_two_operators_is_taken_by_one(self):
        alice = Console(self, "c-alice", OPERATOR)
        bob = Console(self, "c-bob", COLLEAGUE)
        self.do("POST", "operators/bob/permissions", {"pairs": [["monitor-chats", "true"]]})
        bob.wait("OperatorPermissionsEvent", lambda a: a == ["1", "monitor-chats", "true"])
        self.say("visitor 5 arrives")
        room_id = self.say("visitor 5 calls")["room"]["id"]
        for c in (alice, bob):
            c.wait("StartRoomStateLoadingEvent", lambda a: a[0] == str(room_id))
        mark = bob.mark()
        alice.command("ACCEPTVISCALL", [room_id])
        self.assertEqual(bob.wait("VisitorCallAcceptedByOtherOperatorEvent", after=mark), [str(room_id)])
        # Bob may watch chats, so the room comes back to him to monitor.
        monitored = bob.wait("StartRoomStateLoadingEvent", after=mark)
        self.assertEqual(read_event("StartRoomStateLoadingEvent", monitored)["relation"], "monitor")
        mark = bob.mark()
        bob.command("ACCEPTVISCALL", [room_id])
        bob.wait("VisitorCallAcceptedByOtherOperatorEvent", after=mark)
        self.say("visitor 5 ends the chat")
        self.assertEqual(bob.wait("MonitoredChatClosedEvent", after=mark), [str(room_id)])
        _, talkers = read_event("NumberOfTalkersChangedEvent", alice.wait(
            "NumberOfTalkersChangedEvent", lambda a: a[1] == "1" and "Visitor 5" not in a))
        self.assertEqual([t[1] for t in talkers], [OPERATOR["nickname"]])
        alice.command("LEAVEROOM", [room_id])
        alice.wait("RoomLeftEvent", lambda a: a == [str(room_id)])
        self.assertTrue(self.do("GET", "rooms/%d" % room_id)["closed"])
        self.assert_well_formed(alice)
        self.assert_well_formed(bob)


class CommandTest(ScenarioTestCase):
    def test_presence_logout_and_forced_logout_reach_the_colleagues(self):
        alice = Console(self, "c-alice", OPERATOR)
        mark = alice.mark()
        bob = Console(self, "c-bob", COLLEAGUE, presence=3)
        company = read_event("ServerCompanyStateChangedEvent", alice.wait("ServerCompanyStateChangedEvent", after=mark))
        self.assertEqual(company[1]["presence"], 3)
        bob_presence = 2 + 9 + 8
        bob.command("PRESENCE", [1])
        self.assertEqual(bob.wait("PresenceStatusChangedEvent", lambda a: a == ["1"]), ["1"])
        alice.wait("ServerCompanyStateChangedEvent", lambda a: a[bob_presence] == "1")
        bob.command("OPLOGOUT")
        company = read_event("ServerCompanyStateChangedEvent",
                             alice.wait("ServerCompanyStateChangedEvent", lambda a: a[bob_presence] == "2"))
        self.assertEqual(company[1]["session_id"], 0)
        self.do("POST", "operators/alice/force_logout")
        alice.wait("OperatorForceLogoutEvent")
        self.assertFalse(self.control("GET", "/control/sessions?account=" + ACCOUNT)["sessions"][0]["logged_in"])

    def test_either_logout_signs_the_operator_out(self):
        for name in ("OPLOGOUT", "FORCE_OPLOGOUT"):
            with self.subTest(command=name):
                alice = Console(self, "c-a-" + name, OPERATOR)
                bob = Console(self, "c-b-" + name, COLLEAGUE)
                alice.wait("ServerCompanyStateChangedEvent", lambda a: a[2 + 9 + 8] == "1")
                mark = alice.mark()
                bob.command(name)
                company = read_event("ServerCompanyStateChangedEvent",
                                     alice.wait("ServerCompanyStateChangedEvent", after=mark))
                self.assertEqual(company[1]["presence"], 2)
                sessions = self.control("GET", "/control/sessions?account=" + ACCOUNT)["sessions"]
                self.assertEqual({s["connection_id"]: s["logged_in"] for s in sessions if "-b-" in s["connection_id"]}
                                 ["c-b-" + name], False)

    def test_control_steps_that_make_no_sense_are_refused(self):
        cases = [
            ("POST", "do", {"line": "visitor twelve dances"}, 400),
            ("POST", "do", {"lines": "visitor 12 arrives"}, 400),
            ("POST", "do", {"lines": ["visitor 12 arrives", "visitor twelve dances"]}, 400),
            ("POST", "visitors/999/open", {"url": "/x"}, 404),
            ("POST", "visitors", {"id": 1, "geo": {"planet": "Mars"}}, 400),
            ("POST", "visitors", {"id": 1, "geo": {"latitude": "north"}}, 400),
            ("POST", "visitors", {"id": "twelve"}, 400),
            ("POST", "operators/nobody/presence", {"presence": 1}, 404),
            ("POST", "operators/bob/presence", {"presence": 5}, 400),
            ("POST", "operators/bob/permissions", {"pairs": [["only one"]]}, 400),
            ("POST", "rooms/1/status", {"status": "regular"}, 404),
            ("POST", "billing", {"text": "x", "type": "urgent"}, 400),
            ("POST", "populate", {"visitors": -1}, 400),
            ("GET", "nothing-here", None, 404),
        ]
        for method, rest, body, status in cases:
            with self.subTest(endpoint=rest):
                self.assertIn("error", self.do(method, rest, body, expect=status))
        self.say("visitor 1 arrives")
        self.assertIn("error", self.do("POST", "visitors/1/say", {"text": "nobody listens"}, expect=409))
        self.assertIn("error", self.do("POST", "visitors", {"id": 1}, expect=409))

    def test_operator_rooms_invitations_translation_and_popup(self):
        alice = Console(self, "c-alice", OPERATOR)
        bob = Console(self, "c-bob", COLLEAGUE)
        company = read_event("ServerCompanyStateChangedEvent",
                             alice.wait("ServerCompanyStateChangedEvent", lambda a: a[2 + 9 + 8] == "1"))
        bob_session = company[1]["session_id"]
        alice.command("CALLOP", [bob_session])
        private = read_event("StartRoomStateLoadingEvent", bob.wait("StartRoomStateLoadingEvent"))
        self.assertEqual(read_event("StartRoomStateLoadingEvent", alice.wait("StartRoomStateLoadingEvent"))["room_id"],
                         private["room_id"])
        mark = bob.mark()
        alice.command("TYPING", [private["room_id"], 1])
        self.assertEqual(bob.wait("TypingStatusChangedEvent", after=mark), [str(private["room_id"]), "Alice A."])
        alice.command("CHANGE_ROOM_TRANSLATION_SETTINGS", [private["room_id"], "de", 1])
        self.assertEqual(bob.wait("RoomTranslationStateChangedEvent"), [str(private["room_id"]), "1", "de", "1"])
        alice.command("MESSAGE", [private["room_id"], 1, "Hello Bob"])
        message = read_event("MessageCreatedEvent", bob.wait("MessageCreatedEvent", after=mark))
        self.assertEqual((message["text"], message["translated"]), ("Hello Bob", "[de] Hello Bob"))

        self.say("visitor 77 arrives")
        mark = alice.mark()
        alice.command("POPUP", [77, 1, "Can I help you?"])
        invited = read_event("StartRoomStateLoadingEvent", alice.wait("StartRoomStateLoadingEvent", after=mark))
        alice.wait("MessageCreatedEvent", lambda a: a[6] == "Can I help you?", after=mark)
        alice.wait("EndRoomStateLoadingEvent", after=mark)
        self.assertEqual(self.do("GET", "visitors/77")["room_id"], invited["room_id"])

        mark = bob.mark()
        alice.command("INVOP", [bob_session, invited["room_id"]])
        self.assertEqual(read_event("StartRoomStateLoadingEvent", bob.wait("StartRoomStateLoadingEvent", after=mark))
                         ["room_id"], invited["room_id"])
        bob.command("JOIN_CHAT", [invited["room_id"]])
        _, talkers = read_event("NumberOfTalkersChangedEvent",
                                alice.wait("NumberOfTalkersChangedEvent",
                                           lambda a: a[0] == str(invited["room_id"]) and "Bob B." in a))
        self.assertEqual([t[1] for t in talkers], ["Alice A.", "Bob B.", "Visitor 77"])
        self.do("POST", "rooms/%d/state" % invited["room_id"], {"name": "VIP", "status": "regular"})
        page = self.do("GET", "visitors/77")["pages"][-1]["url"]
        self.assertEqual(bob.wait("RoomStateChangedEvent"), [str(invited["room_id"]), "VIP", page, "regular"])
        self.assert_well_formed(alice)
        self.assert_well_formed(bob)

    def test_refused_commands_answer_with_a_controller_error(self):
        console = Console(self, "c-refused", OPERATOR)
        cases = [
            ("MESSAGE", [999, 1, "to nowhere"]),
            ("EDIT_MESSAGE", [999, 1, "x"]),
            ("PRESENCE", [7]),
            ("CALLOP", [424242]),
            ("ASK_SYNC", ["1,2,3"]),
            ("SYNC", ["2 10"]),
            ("TYPING", ["not-a-number", 1]),
        ]
        for name, args in cases:
            with self.subTest(command=name):
                mark = console.mark()
                console.command(name, args)
                error = console.wait("ControllerError", after=mark)
                self.assertTrue(error[0].startswith(name), error)
        self.assertEqual(self.violations(), [])

    def test_texts_keep_their_edge_white_space(self):
        console = Console(self, "c-spaces", OPERATOR)
        self.say("visitor 3 arrives")
        room_id = self.say("visitor 3 calls: hi")["room"]["id"]
        console.command("ACCEPTVISCALL", [room_id])
        console.command("MESSAGE", [room_id, 1, "first"])
        mine = read_event("MessageCreatedEvent", console.wait("MessageCreatedEvent", lambda a: a[7] == "operator"))
        for text in ["\x0b", "hello ", "line\n", "\u00a0x", "x\u3000", "\u3000", "\u0085", "\u2028 x"]:
            with self.subTest(text=text):
                mark = console.mark()
                console.command("EDIT_MESSAGE", [room_id, mine["id"], text])
                edited = read_event("MessageUpdatedEvent", console.wait("MessageUpdatedEvent", after=mark))
                self.assertEqual(edited["text"], text)
                self.assertNotIn("ControllerError", console.names(after=mark))
        self.assertEqual(self.violations(), [])

    def test_presence_values_are_64_bit(self):
        console = Console(self, "c-presence", OPERATOR)
        mark = console.mark()
        console.command("PRESENCE", [2147483648])
        error = console.wait("ControllerError", after=mark)
        self.assertEqual(error, ["PRESENCE: unknown presence 2147483648"])

    def test_edits_of_someone_elses_message_or_without_permission_are_refused(self):
        self.do("POST", "operators/alice/permissions", {"pairs": [["edit-messages", "x"]]})
        console = Console(self, "c-perm", OPERATOR)
        self.say("visitor 3 arrives")
        room_id = self.say("visitor 3 calls: hi")["room"]["id"]
        console.command("ACCEPTVISCALL", [room_id])
        visitor_message = self.do("GET", "visitors/3/messages")["messages"][0]["id"]
        console.command("MESSAGE", [room_id, 1, "mine"])
        mine = read_event("MessageCreatedEvent", console.wait("MessageCreatedEvent", lambda a: a[7] == "operator"))
        for name, args in [("EDIT_MESSAGE", [room_id, visitor_message, "x"]), ("DELETE_MESSAGE", [room_id, mine["id"]])]:
            with self.subTest(command=name):
                mark = console.mark()
                console.command(name, args)
                console.wait("ControllerError", after=mark)
        self.assertEqual(len(self.do("GET", "visitors/3/messages")["messages"]), 2)


class SynchronisationTest(ScenarioTestCase):
    def test_checksum_of_the_room_messages(self):
        room = scenario.Room(10, "r", "", "regular")
        self.assertEqual(room.checksum(), 0)
        for mid, version in ((105, 2), (100, 1)):
            room.messages[mid] = scenario.Message(
                id=mid, room_id=10, created_ms=0, updated_ms=0, author_session_id=1, nickname="n", extra=0,
                text="t", translated="", type="visitor", author_id=1, version=version)
        self.assertEqual(room.checksum(), 108)
        room.messages[2**62] = scenario.Message(
            id=2**62, room_id=10, created_ms=0, updated_ms=0, author_session_id=1, nickname="n", extra=0,
            text="t", translated="", type="visitor", author_id=1, version=2**62)
        self.assertEqual(room.checksum(), scenario._int64(108 + 2**62 - 100 + 2**62))

    def test_ask_sync_names_stale_rooms_and_sync_repairs_them(self):
        made = self.do("POST", "populate", {"visitors": 2, "rooms": 2, "operator": OPERATOR["login"],
                                            "messages_per_room": 3})
        console = Console(self, "c-sync", OPERATOR)
        console.confirm()
        good, stale = [self.do("GET", "rooms/%d" % r) for r in made["rooms"]]
        mark = console.mark()
        console.command("ASK_SYNC", ["%d,%d,%d,%d" % (good["id"], good["checksum"], stale["id"], stale["checksum"] + 1)])
        self.assertEqual(read_event("SyncEvent", console.wait("SyncEvent", after=mark)), [stale["id"]])

        ids = [m["id"] for m in stale["messages"]]
        # The console lacks the second message, holds the third in an old version and one the server deleted.
        held_ids = [ids[0], ids[2], ids[2] + 1000]
        held_versions = [1, 0, 1]
        listing = wire.args_to_string([1, stale["id"], ",".join([str(held_ids[0])] + [str(i - held_ids[0]) for i in
                                                                                     held_ids[1:]]),
                                       ",".join(map(str, held_versions))])
        mark = console.mark()
        console.command("SYNC", [listing])
        created = read_event("MessageCreatedEvent", console.wait("MessageCreatedEvent", after=mark))
        updated = read_event("MessageUpdatedEvent", console.wait("MessageUpdatedEvent", after=mark))
        deleted = console.wait("MessageDeletedEvent", after=mark)
        self.assertEqual((created["id"], updated["id"], deleted), (ids[1], ids[2], [str(stale["id"]), str(ids[2] + 1000)]))
        syncs = self.control("GET", "/control/syncs")["items"]
        self.assertEqual([s["kind"] for s in syncs], ["ask_sync", "sync"])
        self.assertEqual(syncs[1]["rooms"], [{"room_id": stale["id"], "created": [ids[1]], "updated": [ids[2]],
                                              "deleted": [ids[2] + 1000]}])

    def test_sync_of_a_room_the_console_should_not_hold_and_of_nothing(self):
        console = Console(self, "c-sync2", OPERATOR)
        mark = console.mark()
        console.command("ASK_SYNC", ["4242,17"])
        self.assertEqual(console.wait("SyncEvent", after=mark), ["4242"])
        console.command("SYNC", [wire.args_to_string([1, 4242, "", ""])])
        self.assertEqual(console.wait("RoomLeftEvent", after=mark), ["4242"])
        mark = console.mark()
        console.command("ASK_SYNC", [""])
        console.command("SYNC", ["0"])
        self.assertEqual(console.quiet(0.2)[mark:], [])

    def test_sync_does_not_repeat_a_message_still_on_its_way(self):
        made = self.do("POST", "populate", {"visitors": 1, "rooms": 1, "operator": OPERATOR["login"],
                                            "messages_per_room": 1})
        console = Console(self, "c-sync3", OPERATOR)
        console.confirm()
        room = self.do("GET", "rooms/%d" % made["rooms"][0])
        mark = console.mark()
        self.do("POST", "visitors/%d/say" % room["visitor_id"], {"text": "new"})
        first = room["messages"][0]["id"]
        # The new message is not confirmed yet, so its frame is still on its way.
        console.command("SYNC", [wire.args_to_string([1, room["id"], str(first), "1"])])
        console.quiet(0.3)
        self.assertEqual(console.names(mark), ["MessageCreatedEvent"])


class EveryEventTest(ScenarioTestCase):
    def test_every_account_event_is_emitted_well_formed(self):
        alice = Console(self, "c-all-a", OPERATOR)
        self.do("POST", "operators/bob/permissions", {"pairs": [["monitor-chats", "1"], ["block-visitors", "1"]]})
        bob = Console(self, "c-all-b", COLLEAGUE)
        alice.command("VISMON", [1])
        self.say("visitor 1 arrives at /")
        self.say("visitor 1 opens /x")
        room_id = self.say("visitor 1 calls hi")["room"]["id"]
        alice.command("ACCEPTVISCALL", [room_id])
        bob.command("ACCEPTVISCALL", [room_id])
        alice.command("MESSAGE", [room_id, 1, "a"])
        mine = read_event("MessageCreatedEvent", alice.wait("MessageCreatedEvent", lambda a: a[7] == "operator"))
        alice.command("EDIT_MESSAGE", [room_id, mine["id"], "b"])
        alice.command("DELETE_MESSAGE", [room_id, mine["id"]])
        alice.command("TYPING", [room_id, 1])
        alice.command("CHANGE_ROOM_TRANSLATION_SETTINGS", [room_id, "fr", 1])
        self.do("POST", "rooms/%d/status" % room_id, {"status": "visitor-missed"})
        self.do("POST", "rooms/%d/state" % room_id, {"name": "n"})
        self.say("visitor 1 leaves")
        alice.command("ASK_SYNC", ["%d,1" % room_id])
        alice.command("PRESENCE", [3])
        self.do("POST", "billing", {"text": "notice", "type": "custom"})
        self.say("visitor 1 returns")
        self.say("visitor 1 ends the chat")
        alice.command("LEAVEROOM", [room_id])
        self.do("POST", "operators/bob/force_logout")
        bob.wait("OperatorForceLogoutEvent")
        alice.wait("PlaySoundEvent")
        alice.wait("RoomLeftEvent")
        stream = self.open_stream("c-wrong")
        stream.wait_for(lambda c: c.startswith("top.sessionRequired("))
        _, unit = self.command_unit("OPLOGIN", [ACCOUNT, "alice", "wrong", 1])
        self.post_commands([unit], "c-wrong")
        wrong = stream.wait_for(lambda c: c.startswith("top.frame("))
        names = set(alice.names()) | set(bob.names()) | {event_of(wrong)[1]}
        self.assertEqual(ACCOUNT_EVENTS - names, set())
        for console in (alice, bob):
            for name, args in console.events():
                try:
                    read_event(name, args)
                except BadEvent as e:
                    self.fail(str(e))
        self.assertTrue(unit_of(wrong))
