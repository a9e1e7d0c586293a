"""A lively account that runs by itself: visitors come and go and browse, now
and then one asks for a chat and answers the operator, and two colleagues
change their presence. Everything stays within fixed bounds."""

import asyncio
import logging
import random
import secrets

from . import scenario as sc
from .state import now_ms

log = logging.getLogger("test_service.demo")

DEMO_COMPANY = "demo"
DEMO_OPERATOR = "operator"
MAX_VISITORS = 40
MAX_CHATS = 3
# Visitors who left are forgotten after this many ticks.
FORGET_AFTER_TICKS = 30
# A call nobody accepts is missed after this many ticks.
MISS_AFTER_TICKS = 60
QUESTIONS = [
    "Hello, do you offer a discount for yearly plans?",
    "Hi! Can I change my plan later?",
    "Is there a free trial?",
    "How do I add a second operator?",
]
REPLIES = ["Thanks!", "That helps, thank you.", "OK, and what about invoices?", "Great, I'll try that now.",
           "Could you send me a link?"]


class Demo:
    def __init__(self, service, tick_s=1.0, seed=None):
        self.service = service
        self.tick_s = tick_s
        self.rng = random.Random(seed)
        self.password = secrets.token_urlsafe(9)
        self.account = None
        self.ticks = 0
        self._task = None
        self._left = {}  # visitor id -> tick it left
        self._calls = {}  # room id -> tick it started calling
        self._answered = {}  # room id -> id of the last operator message answered
        self._due = []  # (tick, room id, text): replies that wait for their turn

    def credentials(self):
        return {"company": DEMO_COMPANY, "operator_login": DEMO_OPERATOR, "password": self.password}

    def start(self):
        self.account = self.service.accounts.create({
            "company": DEMO_COMPANY,
            "operators": [
                {"login": DEMO_OPERATOR, "password": self.password, "nickname": "You"},
                {"login": "anna", "password": secrets.token_urlsafe(12), "nickname": "Anna"},
                {"login": "ben", "password": secrets.token_urlsafe(12), "nickname": "Ben"},
            ],
            "canned_responses": [
                {"title": "Greeting", "text": "Hello! How can I help you today?", "owner_type": 1},
                {"title": "[Billing] Yearly plans", "text": "Yearly plans come with two months free.", "owner_type": 1},
                {"title": "Thanks", "text": "Thank you for your visit!", "owner_type": 3, "owner": DEMO_OPERATOR},
            ],
            "blocked_addresses": [{"ip_address": "203.0.113.66", "description": "sent spam"}],
        })
        world = self.world
        world.presence.update({"anna": sc.ONLINE, "ben": sc.AWAY})
        sc.populate(world, {"visitors": 12, "seed": self.rng.randint(1, 10**6)})
        self._task = asyncio.get_running_loop().create_task(self._run())
        log.info("demo account %s running", DEMO_COMPANY)

    async def stop(self):
        if self._task is not None:
            self._task.cancel()
            await asyncio.gather(self._task, return_exceptions=True)
            self._task = None

    @property
    def world(self):
        return self.service.scenario.world(self.account)

    async def _run(self):
        while True:
            await asyncio.sleep(self.tick_s)
            try:
                self.tick()
            except Exception:
                log.exception("demo tick failed")

    def tick(self):
        if self.service.accounts.get(DEMO_COMPANY) is not self.account:
            return  # the account was deleted or replaced through the control interface
        self.ticks += 1
        world, rng = self.world, self.rng
        on_site = [v for v in world.visitors.values() if v.presence == sc.ON_SITE]
        if len(world.visitors) < MAX_VISITORS and rng.random() < 0.5:
            world.add_visitor(sc.random_visitor(rng))
        if on_site and rng.random() < 0.7:
            v = rng.choice(on_site)
            world.visitor_opens(v, "https://www.example.com" + rng.choice(sc.PAGES))
        idle = [v for v in on_site if v.room_id is None]
        if idle and rng.random() < 0.15:
            v = rng.choice(idle)
            world.visitor_presence(v, sc.NOT_ON_SITE)
            self._left[v.id] = self.ticks
        for vid, left in list(self._left.items()):
            v = world.visitors.get(vid)
            if v is None or v.presence == sc.ON_SITE:
                del self._left[vid]
            elif self.ticks - left >= FORGET_AFTER_TICKS and v.room_id is None:
                del world.visitors[vid]
                del self._left[vid]
        # Keep the visitors of open chats on the site with a fresh page time.
        for v in on_site:
            if v.pages and now_ms() - v.pages[-1][3] > 120000:
                world.visitor_opens(v, v.pages[-1][1])
        self._chats(world, rng, idle)
        if rng.random() < 0.05:
            login = rng.choice(["anna", "ben"])
            world.presence[login] = sc.ONLINE if world.presence.get(login) != sc.ONLINE else sc.AWAY
            world.operators_changed()

    def _chats(self, world, rng, idle):
        open_rooms = [r for r in world.rooms.values() if not r.closed and r.visitor_id is not None]
        if len(open_rooms) < MAX_CHATS and idle and rng.random() < 0.08:
            v = rng.choice(idle)
            room = world.visitor_calls(v, rng.choice(QUESTIONS))
            self._calls[room.id] = self.ticks
        for room in open_rooms:
            waited = self.ticks - self._calls.get(room.id, self.ticks)
            if room.status == sc.CALLING and waited >= MISS_AFTER_TICKS:
                room.status = sc.MISSED
                world.push_room(room, "RoomStatusChangedEvent", [room.id, room.status])
                continue
            if room.status == sc.MISSED and waited >= 2 * MISS_AFTER_TICKS:
                # Nobody came: the visitor gives up and the chat ends.
                v = world.visitors.get(room.visitor_id)
                if v is not None and v.room_id == room.id:
                    world.visitor_ends_chat(room, v)
                continue
            operator_messages = [m for m in room.messages.values() if m.type == "operator"]
            if not operator_messages:
                continue
            last = max(m.id for m in operator_messages)
            if self._answered.get(room.id) != last:
                self._answered[room.id] = last
                v = world.visitors.get(room.visitor_id)
                if v is not None:
                    world.set_typing(room, v.nickname, True)
                    world.push_room(room, "TypingStatusChangedEvent", [room.id, v.nickname])
                    self._due.append((self.ticks + rng.randint(1, 3), room.id, rng.choice(REPLIES)))
        due, self._due = [d for d in self._due if d[0] <= self.ticks], [d for d in self._due if d[0] > self.ticks]
        for _, room_id, text in due:
            room = world.rooms.get(room_id)
            v = world.visitors.get(room.visitor_id) if room is not None else None
            if room is not None and not room.closed and v is not None and v.room_id == room.id:
                world.post(room, text, "visitor", v.id, v.talker_session_id, v.nickname)
                world.push_room(room, "TypingStatusChangedEvent", [room.id, ", ".join(sorted(room.typing))])
        for room in world.rooms.values():
            if room.closed:
                self._calls.pop(room.id, None)
                self._answered.pop(room.id, None)
        closed = [r.id for r in world.rooms.values() if r.closed]
        for rid in closed[: max(0, len(world.rooms) - 50)]:
            del world.rooms[rid]
