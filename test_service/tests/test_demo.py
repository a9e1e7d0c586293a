import json
import signal
import time
import unittest
import urllib.request

from test_service.demo import DEMO_COMPANY, DEMO_OPERATOR, MAX_CHATS, MAX_VISITORS, Demo

from .eventcheck import read_event
from .support import TIMEOUT_S, ServiceTestCase
from . import test_cli
from .test_scenario import Console


class DemoTest(ServiceTestCase):
    def start_demo(self, seed):
        demo = Demo(self.service_thread.service, tick_s=0.01, seed=seed)
        self.service_thread.call(demo.start)
        self.addCleanup(self.service_thread.call, demo.stop)
        return demo

    def world(self):
        return self.control("GET", "/control/accounts/%s/world" % DEMO_COMPANY)

    def test_the_demo_account_lives_within_its_bounds_and_answers_the_operator(self):
        demo = self.start_demo(seed=7)
        operator = {"login": DEMO_OPERATOR, "password": demo.credentials()["password"]}
        console = Console(self, "c-demo", operator, account=DEMO_COMPANY)
        console.command("VISMON", [1])
        call = console.wait("StartRoomStateLoadingEvent", lambda a: a[3] == "visitor-calling", timeout=20)
        room_id = int(call[0])
        console.command("ACCEPTVISCALL", [room_id])
        mark = console.mark()
        console.command("MESSAGE", [room_id, 1, "Hello, how can I help?"])
        reply = console.wait("MessageCreatedEvent", lambda a: a[1] == str(room_id) and a[7] == "visitor", after=mark)
        self.assertTrue(read_event("MessageCreatedEvent", reply)["text"])
        console.wait("VisitorNavigationsUpdateEvent")
        self.assertGreater(demo.ticks, 0)
        world = self.world()
        self.assertLessEqual(len(world["visitors"]), MAX_VISITORS)
        self.assertLessEqual(len([r for r in world["rooms"] if not r["closed"] and r["visitor_id"]]), MAX_CHATS + 1)
        for name, args in console.events():
            with self.subTest(event=name):
                read_event(name, args)

    def test_stopping_the_demo_stops_the_account_changing(self):
        demo = self.start_demo(seed=1)
        time.sleep(0.2)
        self.service_thread.call(demo.stop)
        ticks = demo.ticks
        time.sleep(0.1)
        self.assertEqual(demo.ticks, ticks)
        self.assertGreater(ticks, 0)


class DemoCommandLineTest(unittest.TestCase):
    start = test_cli.CommandLineTest.start

    def test_demo_prints_its_sign_in_and_stops_cleanly(self):
        proc, info = self.start("--demo", "--demo-tick-ms", "20")
        demo = info["demo"]
        self.assertEqual((demo["company"], demo["operator_login"]), (DEMO_COMPANY, DEMO_OPERATOR))
        self.assertGreaterEqual(len(demo["password"]), 12)
        url = "%s/control/accounts/%s/world" % (info["control_url"], DEMO_COMPANY)
        deadline = time.monotonic() + TIMEOUT_S
        while True:
            with urllib.request.urlopen(url, timeout=5) as r:
                world = json.load(r)
            if len(world["visitors"]) > 12 or time.monotonic() > deadline:
                break
            time.sleep(0.05)
        self.assertGreater(len(world["visitors"]), 12)
        proc.send_signal(signal.SIGTERM)
        self.assertEqual(proc.wait(10), 0)
