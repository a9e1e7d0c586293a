import http.client
import logging
import socket
import struct
import time
import unittest
import unittest.mock

from test_service import httpcore, wire

from .support import ACCOUNT, OPERATOR, TIMEOUT_S, ServiceTestCase, event_of, unit_of


def is_frame(c):
    return c.startswith("top.frame(")


def is_conf(c):
    return c.startswith("top.conf(")


class StreamTest(ServiceTestCase):
    def test_stream_sends_domain_ping_and_session_request(self):
        for tls in (False, True):
            with self.subTest(tls=tls):
                stream = self.open_stream("c-stream-%s" % tls, tls=tls)
                ping = stream.wait_for(lambda c: c.startswith("top.ping("))
                self.assertRegex(ping, r"^top\.ping\([0-9]+\)$")
                self.assertEqual(stream.wait_for(lambda c: c.startswith("top.sessionRequired(")),
                                 "top.sessionRequired(true)")
                self.assertTrue(stream.commands[0].startswith("document.domain ="))

    def test_plain_session_fault_asks_for_plain_http(self):
        self.control("POST", "/control/faults", {"session_required_plain": True})
        stream = self.open_stream("c-plain")
        self.assertEqual(stream.wait_for(lambda c: c.startswith("top.sessionRequired(")), "top.sessionRequired(false)")

    def test_pings_repeat_and_their_acknowledgements_are_recorded(self):
        self.control("POST", "/control/settings", {"ping_interval_ms": 100})
        stream = self.open_stream("c-ping")
        stream.wait_for(lambda c: c.startswith("top.ping("))
        second = stream.wait_for(lambda c: c.startswith("top.ping("), start=stream.commands.index(
            next(c for c in stream.commands if c.startswith("top.ping("))) + 1)
        ping_id = second[len("top.ping(") : -1]
        self.assertEqual(self.post_commands(["ack(%s)" % ping_id], "c-ping", method="GET")[0], 200)
        self.assertEqual(self.post_commands(["ack(999999)"], "c-ping", method="GET")[0], 200)
        acks = self.sent(kind="ping_ack")
        self.assertEqual([(a["ping_id"], a["known"]) for a in acks], [(int(ping_id), True), (999999, False)])

    def test_pushed_events_and_raw_blocks_arrive_in_order(self):
        stream = self.open_stream("c-push")
        stream.wait_for(lambda c: c.startswith("top.sessionRequired("))
        result = self.control("POST", "/control/push", {
            "account": ACCOUNT, "any_session": True,
            "items": [
                {"name": "RoomStatusChangedEvent", "args": [42, "chatting"], "transaction_id": 9},
                {"script": "top.connect()"},
                {"block": "<script>top.custom(1);</script>"},
                {"name": "SyncEvent", "args": ["1,2"], "sync": True},
            ],
        })
        first, second = result["frame_ids"]["c-push"]
        stream.wait_for(lambda c: c.startswith("top.custom("))
        tail = [c for c in stream.commands if is_frame(c) or c in ("top.connect()", "top.custom(1)")]
        self.assertEqual(tail[1:3], ["top.connect()", "top.custom(1)"])
        stream.wait_for(lambda c: is_frame(c) and event_of(c)[0] == second)
        self.assertEqual(event_of(tail[0]), (first, "RoomStatusChangedEvent", ["42", "chatting"]))
        self.assertIn(" 9 ", unit_of(tail[0]))
        sync_unit = unit_of(stream.wait_for(lambda c: is_frame(c) and event_of(c)[0] == second))
        self.assertIn(" !SyncEvent ", sync_unit)
        self.assertTrue(wire.is_checksum_ok(sync_unit))

    def test_raw_bytes_and_floods_arrive_in_order(self):
        stream = self.open_stream("c-raw")
        stream.wait_for(lambda c: c.startswith("top.sessionRequired("))
        self.control("POST", "/control/push", {
            "account": ACCOUNT, "any_session": True,
            "items": [
                {"raw_hex": b"<script>top.first();</script>".hex(), "piece_bytes": 3, "pause_ms": 1},
                {"raw_hex": [b"<script>top.sec".hex(), b"ond();</script>".hex()], "pause_ms": 20},
                {"name": "AfterRawEvent"},
                {"flood": {"bytes": 200000, "as": "line"}},
                {"flood": {"bytes": 1000, "as": "block"}},
                {"flood": {"bytes": 150000, "as": "frame"}},
                {"name": "AfterFloodEvent"},
            ],
        })
        stream.wait_for(lambda c: is_frame(c) and event_of(c)[1] == "AfterFloodEvent")
        shown = [c if len(c) < 100 else c[:10] for c in stream.commands
                 if c.startswith(("top.first", "top.second", "top.frame", "xxx"))]
        self.assertEqual(shown[:3], ["top.first()", "top.second()", shown[2]])
        self.assertEqual(event_of(shown[2])[1], "AfterRawEvent")
        self.assertEqual(shown[3:], ["x" * 10, "top.frame(", shown[5]])
        flood = next(c for c in stream.commands if c.startswith("top.frame(") and len(c) > 100000)
        unit = unit_of(flood)
        self.assertTrue(wire.is_checksum_ok(unit), unit[:100])
        self.assertEqual(event_of(flood)[1:], ("FloodEvent", ["x" * 150000]))
        for bad in ({"raw_hex": "zz"}, {"raw_hex": ["00", 1]}, {"raw_hex": "00", "piece_bytes": -1},
                    {"flood": {"bytes": 10, "as": "poem"}}):
            with self.subTest(bad=bad):
                self.control("POST", "/control/push", {"account": ACCOUNT, "any_session": True, "items": [bad]},
                             expect=400)

    def test_push_without_session_is_refused(self):
        self.control("POST", "/control/push", {"account": ACCOUNT, "items": [{"script": "x()"}]}, expect=409)


class CommandPostTest(ServiceTestCase):
    def test_get_and_post_are_recorded_in_order_and_answered_with_gif(self):
        for method in ("GET", "POST"):
            with self.subTest(method=method):
                fid, unit = self.command_unit("PRESENCE", [1])
                status, body = self.post_commands([unit], "c-post", method=method)
                self.assertEqual(status, 200)
                self.assertEqual(wire.gif_size(body), (1, 1))
                last = self.sent(kind="command")[-1]
                self.assertEqual((last["frame_id"], last["name"], last["args"], last["method"], last["scheme"]),
                                 (fid, "PRESENCE", ["1"], method, "https"))
        # A confirmation of every command waits for the console's stream or poll.
        confs = [unit_of(c) for c in self.poll("c-post") if is_conf(c)]
        self.assertEqual(len(confs), 2)
        self.assertTrue(all(c.split(" ")[1] == "OK" and wire.is_checksum_ok(c) for c in confs))

    def test_width2_fault_asks_to_reopen_the_stream(self):
        self.control("POST", "/control/faults", {"command_reply_width2": 1})
        # A post of ping acknowledgements alone leaves the fault to the next post of units.
        self.assertEqual(wire.gif_size(self.post_commands(["ack(1)"], "c-w2")[1]), (1, 1))
        replies = [wire.gif_size(self.post_commands([self.command_unit("VISMON", [1])[1]], "c-w2")[1]) for _ in range(2)]
        self.assertEqual(replies, [(2, 1), (1, 1)])

    def test_duplicate_frame_is_confirmed_twice_and_executed_once(self):
        stream = self.open_stream("c-dup")
        stream.wait_for(lambda c: c.startswith("top.sessionRequired("))
        fid, unit = self.command_unit("OPLOGOUT")
        self.post_commands([unit], "c-dup")
        self.post_commands([unit], "c-dup")
        stream.wait_for(lambda c: is_conf(c), start=len(stream.commands))
        confs = [c for c in stream.collect(0.3) if is_conf(c)]
        self.assertEqual([wire.parse_unit(unit_of(c)) for c in confs], [wire.Confirmation(fid)] * 2)
        self.assertEqual([s["duplicate"] for s in self.sent(kind="command")], [False, True])
        # The second copy came before the confirmation could have been seen.
        self.assertEqual(self.violations("duplicate_after_confirmation"), [])

    def test_resend_after_confirmation_was_delivered_is_a_violation(self):
        self.control("POST", "/control/settings", {"confirm_grace_ms": 0})
        fid, unit = self.command_unit("PRESENCE", [3])
        self.post_commands([unit], "c-dup2")
        self.assertTrue(any(is_conf(c) for c in self.poll("c-dup2")))
        time.sleep(0.05)
        self.post_commands([unit], "c-dup2")
        found = self.violations("duplicate_after_confirmation")
        self.assertEqual([v["frame_id"] for v in found], [fid])

    def test_resend_after_a_later_ping_was_acknowledged_is_a_violation(self):
        self.control("POST", "/control/settings", {"confirm_grace_ms": 0, "ping_interval_ms": 50})
        stream = self.open_stream("c-dup3")
        stream.wait_for(lambda c: c.startswith("top.sessionRequired("))
        fid, unit = self.command_unit("PRESENCE", [1])
        self.post_commands([unit], "c-dup3")
        conf_at = stream.commands.index(stream.wait_for(is_conf))
        # A ping read before the confirmation proves nothing about it.
        earlier = [c for c in stream.commands[:conf_at] if c.startswith("top.ping(")][-1]
        self.post_commands([earlier.replace("top.ping(", "ack(")], "c-dup3")
        self.post_commands([unit], "c-dup3")
        self.assertEqual(self.violations("duplicate_after_confirmation"), [])
        later = stream.wait_for(lambda c: c.startswith("top.ping("), start=conf_at)
        self.post_commands([later.replace("top.ping(", "ack(")], "c-dup3")
        time.sleep(0.05)
        self.post_commands([unit], "c-dup3")
        self.assertEqual([v["frame_id"] for v in self.violations("duplicate_after_confirmation")], [fid])

    def test_withheld_confirmation_is_given_at_the_resend(self):
        self.control("POST", "/control/faults", {"withhold_confirmations": 1})
        fid, unit = self.command_unit("PRESENCE", [1])
        self.post_commands([unit], "c-withheld")
        self.assertEqual(self.poll("c-withheld"), ["top.sessionRequired(true)"])
        self.post_commands([unit], "c-withheld")
        self.assertEqual([wire.parse_unit(unit_of(c)) for c in self.poll("c-withheld")], [wire.Confirmation(fid)])
        self.assertEqual(self.violations(), [])

    def test_console_confirmation_clears_the_frame(self):
        stream = self.open_stream("c-ack", tls=True)
        stream.wait_for(lambda c: c.startswith("top.sessionRequired("))
        fid = self.control("POST", "/control/push", {"account": ACCOUNT, "any_session": True,
                                                     "items": [{"name": "PlaySoundEvent"}]})["frame_ids"]["c-ack"][0]
        stream.wait_for(is_frame)
        self.post_commands([wire.encode_unit_string(wire.confirmation_text(fid))], "c-ack")
        session = self.control("GET", "/control/sessions")["sessions"][0]
        self.assertEqual(session["unconfirmed_frame_ids"], [])
        self.assertEqual([(a["frame_id"], a["known"]) for a in self.sent(kind="ack")], [(fid, True)])


class PollAndResendTest(ServiceTestCase):
    def test_poll_delivers_and_unconfirmed_frames_are_sent_again(self):
        self.control("POST", "/control/settings", {"resend_interval_ms": 200})
        self.assertEqual(self.poll("c-poll", tls=False), ["top.sessionRequired(true)"])
        self.control("POST", "/control/push", {"account": ACCOUNT, "any_session": True,
                                               "items": [{"name": "PlaySoundEvent"}]})
        first = self.poll("c-poll", tls=False)
        self.assertEqual([event_of(c)[1] for c in first], ["PlaySoundEvent"])
        self.assertEqual(self.poll("c-poll", tls=False), [])  # not due again yet
        time.sleep(0.3)
        self.assertEqual(self.poll("c-poll", tls=False), first)

    def test_frame_is_given_up_after_the_last_send(self):
        self.control("POST", "/control/settings", {"resend_interval_ms": 50, "max_sends": 2})
        self.poll("c-give-up")
        self.control("POST", "/control/push", {"account": ACCOUNT, "any_session": True,
                                               "items": [{"name": "PlaySoundEvent"}]})
        self.assertEqual(len(self.poll("c-give-up")), 1)
        time.sleep(0.1)
        self.assertEqual(len(self.poll("c-give-up")), 1)
        with self.assertLogs("test_service", "WARNING"):
            time.sleep(0.3)
        self.assertEqual(self.poll("c-give-up"), [])

    def test_stream_reopen_resends_unconfirmed_frames(self):
        stream = self.open_stream("c-reopen")
        stream.wait_for(lambda c: c.startswith("top.sessionRequired("))
        self.control("POST", "/control/push", {"account": ACCOUNT, "any_session": True,
                                               "items": [{"name": "PlaySoundEvent"}]})
        frame = stream.wait_for(is_frame)
        stream.close()
        again = self.open_stream("c-reopen")
        self.assertEqual(again.wait_for(is_frame), frame)


class SignInTest(ServiceTestCase):
    def setUp(self):
        super().setUp()
        self.create_account(canned_responses=[{"title": "Hello", "text": "Hi there!", "owner_type": 1}],
                            blocked_addresses=[{"ip_address": "10.0.0.1", "description": "spam"}])

    def test_right_password_over_https_gets_the_state_loading_events(self):
        stream = self.sign_in()
        stream.wait_for(lambda c: is_frame(c) and event_of(c)[1] == "EndOperatorConsoleStateLoadingEvent")
        self.assertTrue(any(is_conf(c) for c in stream.commands))
        names = [e[1] for e in stream.events()]
        self.assertEqual(names, ["StartOperatorConsoleStateLoadingEvent", "ServerCompanyStateChangedEvent",
                                 "OperatorPermissionsEvent", "PresenceStatusChangedEvent", "EndRoomStateLoadingEvent",
                                 "StartVisitorPoolLoadingEvent", "EndVisitorPoolLoadingEvent",
                                 "CaughtVisitorsChangedEvent", "LoadCannedResponseTitlesAndTextsEvent",
                                 "LoadAccessRestrictionsIpAddressesEvent", "EndOperatorConsoleStateLoadingEvent"])
        by_name = {e[1]: e[2] for e in stream.events()}
        start = stream.events()[0][2]
        self.assertEqual(len(start), 5)
        int(start[0]), int(start[4])  # int64 session id and operator number
        self.assertEqual((start[1], start[2]), (OPERATOR["nickname"], "0"))
        self.assertTrue(start[3])
        canned = by_name["LoadCannedResponseTitlesAndTextsEvent"]
        self.assertEqual((canned[0], canned[2:]), ("1", ["1", "Hello", "Hi there!"]))
        self.assertEqual(by_name["LoadAccessRestrictionsIpAddressesEvent"], ["1", "10.0.0.1", "spam"])
        self.assertEqual(self.violations(), [])
        session = self.control("GET", "/control/sessions")["sessions"][0]
        self.assertTrue(session["logged_in"])
        login = self.sent(kind="command")[0]
        self.assertEqual(login["args"], [ACCOUNT, OPERATOR["login"], "******"])
        self.assertNotIn(OPERATOR["password"], login["network_string"])

    def test_wrong_password_gets_the_login_error_event(self):
        stream = self.sign_in(password="wrong")
        error = stream.wait_for(lambda c: is_frame(c) and event_of(c)[1] == "OperatorLoginError")
        self.assertEqual(event_of(error)[2], ["Wrong company login, operator login or password."])
        stream.collect(0.2)
        self.assertEqual([e[1] for e in stream.events()], ["OperatorLoginError"])
        self.assertFalse(self.control("GET", "/control/sessions")["sessions"][0]["logged_in"])

    def test_login_over_plain_http_in_a_url_query_is_recorded(self):
        _, unit = self.command_unit("OPLOGIN", [ACCOUNT, OPERATOR["login"], OPERATOR["password"], 1])
        with self.assertLogs("test_service", "WARNING") as logs:
            self.assertEqual(self.post_commands([unit], "c-bad-login", tls=False, method="GET")[0], 200)
        self.assertEqual(sorted(v["kind"] for v in self.violations()), ["login_in_url_query", "login_over_plain_http"])
        self.assertFalse(any(OPERATOR["password"] in line for line in logs.output))


class BadInputTest(ServiceTestCase):
    def test_bad_units_get_an_error_answer_and_a_log_line(self):
        good_fid, good = self.command_unit("PRESENCE", [1])
        cases = [
            ("malformed unit", "12-OK_zz", "malformed_unit"),
            ("bad checksum", wire.encode_unit_string(wire.frame_text(5, "PRESENCE 4 1", checksum_delta=3)), "bad_checksum"),
            ("unknown command", self.command_unit("SELF_DESTRUCT", [1])[1], "unknown_command"),
            ("no transaction id", wire.encode_unit_string(wire.frame_text(6, "PRESENCE")), "malformed_command"),
        ]
        for name, unit, kind in cases:
            with self.subTest(name):
                with self.assertLogs("test_service", "WARNING"):
                    status, body = self.post_commands([unit], "c-bad")
                self.assertEqual(status, 400)
                self.assertTrue(body)
                self.assertEqual(self.violations()[-1]["kind"], kind)
        self.assertEqual(self.post_commands([good], "c-bad")[0], 200)

    def test_bad_requests_get_error_answers_and_the_service_keeps_running(self):
        huge = "x" * (1024 * 1024 + 1)
        with self.assertLogs("test_service", "WARNING"):
            status, _ = self.post_commands([huge], "c-huge")
        self.assertEqual(status, 413)
        cases = [
            ("GET", "/command/acme/operator?commands=x", 400),  # no connection-id
            ("GET", "/jsstream/acme/operator", 400),
            ("GET", "/nothing/here", 404),
            ("PUT", "/command/acme/operator?connection-id=a&commands=x", 405),
        ]
        for method, path, expected in cases:
            with self.subTest(path=path), self.assertLogs("test_service", "WARNING"):
                self.assertEqual(self.request(self.ports["chat_http"], method, path)[0], expected)
        with socket.create_connection(("127.0.0.1", self.ports["chat_http"]), timeout=5) as s:
            s.sendall(b"garbage\r\n\r\n")
            self.assertTrue(s.recv(100).startswith(b"HTTP/1.1 400"))
        self.assertEqual(self.request(self.ports["chat_http"], "GET", "/check/acme/operator")[0], 200)

    def test_a_silent_connection_is_closed_quietly_and_an_unfinished_header_is_refused(self):
        cases = [
            # A spare connection an HTTP stack opened and never used.
            ("nothing sent", b"", b"", []),
            ("header begun", b"GET /check/acme/operator HTTP/1.1\r\n", b"HTTP/1.1 408", ["bad_request"]),
        ]
        with unittest.mock.patch.object(httpcore, "HEADER_TIMEOUT_S", 0.3):
            for name, sent, answer, kinds in cases:
                logged = self.assertLogs if kinds else self.assertNoLogs
                with self.subTest(name), logged("test_service", "WARNING"):
                    self.control("POST", "/control/reset")
                    with socket.create_connection(("127.0.0.1", self.ports["chat_http"]), timeout=5) as s:
                        s.sendall(sent)
                        received = b""
                        while chunk := s.recv(100):
                            received += chunk
                    self.assertTrue(received.startswith(answer), received)
                    self.assertEqual([v["kind"] for v in self.violations()], kinds)


class FaultTest(ServiceTestCase):
    def pushed_frames(self, stream, count):
        self.control("POST", "/control/push", {"account": ACCOUNT, "any_session": True,
                                               "items": [{"name": "PlaySoundEvent"} for _ in range(count)]})

    def ready_stream(self, cid):
        stream = self.open_stream(cid)
        stream.wait_for(lambda c: c.startswith("top.sessionRequired("))
        return stream

    def test_unit_faults(self):
        cases = [
            ("duplicate", {"duplicate_units": 1}, 2, lambda ids, units: ids[0] == ids[1] and len(ids) == 3),
            ("reorder", {"reorder_units": 2}, 2, lambda ids, units: ids == sorted(ids, reverse=True)),
            ("corrupt", {"corrupt_checksum": 1}, 2,
             lambda ids, units: not wire.is_checksum_ok(units[0]) and wire.is_checksum_ok(units[1])),
        ]
        for name, fault, count, check in cases:
            with self.subTest(name):
                self.control("DELETE", "/control/faults")
                stream = self.ready_stream("c-" + name)
                self.control("POST", "/control/faults", fault)
                self.pushed_frames(stream, count)
                expected = count + (1 if name == "duplicate" else 0)
                deadline = time.monotonic() + 5
                while len([c for c in stream.commands if is_frame(c)]) < expected and time.monotonic() < deadline:
                    stream.collect(0.05)
                units = [unit_of(c) for c in stream.commands if is_frame(c)]
                ids = [int(u.split(" ")[0]) for u in units]
                self.assertTrue(check(ids, units), units)
                stream.close()

    def test_stall_stops_pings_and_drop_ends_the_stream(self):
        self.control("POST", "/control/settings", {"ping_interval_ms": 50})
        stream = self.ready_stream("c-stall")
        self.control("POST", "/control/faults", {"stream": "stall"})
        stream.collect(0.1)
        before = len(stream.commands)
        self.assertEqual(stream.collect(0.3)[before:], [])
        self.control("DELETE", "/control/faults")
        stream.wait_for(lambda c: c.startswith("top.ping("), start=before)
        self.assertEqual(self.control("POST", "/control/streams/drop", {"mode": "close"})["dropped"], ["c-stall"])
        self.assertTrue(stream.wait_for_end())

    def test_drop_and_reset_faults_end_open_and_new_streams(self):
        for mode in ("drop", "reset"):
            with self.subTest(mode):
                self.control("DELETE", "/control/faults")
                stream = self.ready_stream("c-" + mode)
                self.control("POST", "/control/faults", {"stream": mode})
                self.assertTrue(stream.wait_for_end())
                if mode == "drop":
                    self.assertTrue(self.open_stream("c-" + mode).wait_for_end())
                else:
                    with self.assertRaises((ConnectionError, OSError, http.client.HTTPException)):
                        self.open_stream("c-" + mode)

    def test_a_console_that_resets_or_closes_its_stream_ends_it_quietly(self):
        for mode in ("reset", "close"):
            cid = "c-gone-" + mode
            with self.subTest(mode):
                with self.assertLogs(level="DEBUG") as logs:
                    sock = socket.create_connection(("127.0.0.1", self.chat_port(False)), timeout=TIMEOUT_S)
                    self.addCleanup(sock.close)
                    request = "GET /jsstream/%s/operator?connection-id=%s HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"
                    sock.sendall((request % (ACCOUNT, cid)).encode())
                    received = b""
                    while b"top.ping(" not in received:
                        data = sock.recv(4096)
                        self.assertTrue(data, received)
                        received += data
                    if mode == "reset":
                        sock.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, struct.pack("ii", 1, 0))
                    sock.close()
                    deadline = time.monotonic() + TIMEOUT_S
                    while not any(cid + " closed" in r.getMessage() for r in logs.records):
                        self.assertLess(time.monotonic(), deadline, logs.output)
                        time.sleep(0.01)
                    # Whatever comes for the session now waits for its next stream.
                    push = {"account": ACCOUNT, "connection_id": cid, "any_session": True,
                            "items": [{"script": "x()"}]}
                    self.control("POST", "/control/push", push)
                    self.assertEqual(self.request(self.chat_port(False), "GET", "/check/acme/operator")[0], 200)
                    sessions = self.control("GET", "/control/sessions?account=" + ACCOUNT)["sessions"]
                    self.assertEqual([s["stream_open"] for s in sessions if s["connection_id"] == cid], [False])
                self.assertEqual([r.getMessage() for r in logs.records if r.levelno >= logging.WARNING or r.exc_info], [])
                self.assertNotIn("Traceback", "\n".join(logs.output))

    def test_refused_connections_and_delays(self):
        self.control("POST", "/control/faults", {"refuse": ["chat_http"]})
        with self.assertRaises(ConnectionRefusedError):
            self.request(self.ports["chat_http"], "GET", "/check/acme/operator")
        self.control("POST", "/control/faults", {"refuse": [], "delay_ms": {"check": 300}})
        began = time.monotonic()
        status, body, _ = self.request(self.ports["chat_http"], "GET", "/check/acme/operator")
        self.assertGreaterEqual(time.monotonic() - began, 0.3)
        self.assertEqual((status, wire.gif_size(body)), (200, (1, 1)))

    def test_check_replies(self):
        cases = [("ok", 200, (1, 1)), ("wide", 200, (2, 1)), ("gif87a", 200, None), ("error", 503, None)]
        for reply, status, size in cases:
            with self.subTest(reply):
                self.control("POST", "/control/faults", {"check_reply": reply})
                got, body, _ = self.request(self.ports["chat_http"], "GET", "/check/acme/operator?connection-id=1")
                self.assertEqual((got, wire.gif_size(body)), (status, size))

    def test_unknown_fault_is_refused(self):
        self.control("POST", "/control/faults", {"explode": 1}, expect=400)
        self.control("POST", "/control/faults", {"stream": "melt"}, expect=400)


if __name__ == "__main__":
    unittest.main()
