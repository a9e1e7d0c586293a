"""The local test service: every listener, the shared state and the clock tick."""

import asyncio
import logging
import ssl
import threading

from .certs import make_certificates
from .chat import ChatServer
from .control import Control
from .dispatch import DispatchEndpoint
from .error_report import PATH as ERROR_REPORT_PATH, ErrorReportEndpoint
from .httpcore import Listener
from .scenario import ScenarioEngine
from .state import Accounts, Faults, Record, Settings
from .update import BASE_PATH as UPDATE_BASE_PATH, UpdateServer
from .upload import FileTransfers
from .webapi import WebApi

log = logging.getLogger("test_service")

HOST = "127.0.0.1"
DISPATCH_HOST_NAME = "localhost"
TICK_S = 0.1
# Offsets from --port-base, in this order.
PORT_LAYOUT = ("control", "chat_http", "chat_https", "web_api", "dispatch0", "dispatch1", "dispatch2", "dispatch3", "dispatch4",
               "update", "error_report")


class Service:
    def __init__(self, port_base=None):
        self.port_base = port_base
        self.accounts = Accounts()
        self.faults = Faults()
        self.settings = Settings()
        self.sent = Record()
        self.violations = Record()
        self.requests = Record()
        self.messages = Record()
        self.syncs = Record()
        self.error_reports = Record()
        self.uploads = Record()
        self.file_transfers = FileTransfers(self)
        self.chat = ChatServer(self)
        self.scenario = ScenarioEngine(self)
        self.update = UpdateServer(self)
        self.demo = None
        self.certificates = None
        self.listeners = {}
        self._ticker = None
        self._cutter = None

    # --- life cycle ---------------------------------------------------------------

    async def start(self):
        loop = asyncio.get_running_loop()
        loop.set_exception_handler(_quiet_exception_handler)
        self.certificates = await loop.run_in_executor(
            None, lambda: make_certificates((DISPATCH_HOST_NAME,), (HOST,))
        )
        try:
            tls = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
            tls.minimum_version = ssl.TLSVersion.TLSv1_2
            tls.load_cert_chain(self.certificates.cert_file, self.certificates.key_file)
            handlers = {
                "control": (Control(self), None),
                "chat_http": (self.chat, None),
                "chat_https": (self.chat, tls),
                "web_api": (WebApi(self), tls),
                "update": (self.update, tls),
                "error_report": (ErrorReportEndpoint(self), tls),
            }
            for i in range(5):
                handlers["dispatch%d" % i] = (DispatchEndpoint(self, i), tls)
            for offset, name in enumerate(PORT_LAYOUT):
                handler, ctx = handlers[name]
                port = self.port_base + offset if self.port_base else 0
                listener = Listener(name, handler, HOST, port, ctx, self._max_body(handler))
                listener.holds_silent = lambda name=name: self.faults.take_silent_connection(name)
                await listener.start()
                self.listeners[name] = listener
            self._ticker = asyncio.create_task(self._tick())
            self._cutter = asyncio.create_task(self._cut_connections())
        except BaseException:
            await self.stop()
            raise

    async def stop(self):
        if self.demo is not None:
            await self.demo.stop()
            self.demo = None
        for task in (self._ticker, self._cutter):
            if task is not None:
                task.cancel()
                await asyncio.gather(task, return_exceptions=True)
        self._ticker = self._cutter = None
        await self.chat.close_all()
        for listener in self.listeners.values():
            await listener.stop()
        self.file_transfers.reset()
        if self.certificates is not None:
            self.certificates.remove()
            self.certificates = None

    async def _tick(self):
        while True:
            await asyncio.sleep(TICK_S)
            try:
                self.chat.tick()
            except Exception:
                log.exception("tick failed")

    async def _cut_connections(self):
        """While the fault is set, resets every open connection of its listeners
        at its interval: a network that breaks whatever is under way."""
        while True:
            cut = self.faults.cut_connections()
            if cut is None:
                await asyncio.sleep(TICK_S)
                continue
            interval_s, names = cut
            await asyncio.sleep(interval_s)
            if self.faults.cut_connections() is None:
                continue
            count = sum(self.listeners[name].cut_connections() for name in names if name in self.listeners)
            if count:
                log.debug("cut %d connections of %s", count, ", ".join(names))

    async def reset(self):
        """Back to a fresh state: no accounts, sessions, records or faults."""
        await self.chat.close_all()
        self.chat.sessions.clear()
        self.accounts.by_key.clear()
        self.faults.reset()
        self.update.reset()
        self.file_transfers.reset()
        self.settings.clear()
        self.settings.update(Settings())
        for record in (self.sent, self.violations, self.requests, self.messages, self.syncs, self.error_reports,
                       self.uploads):
            record.clear()
        await self.apply_refusals()

    async def apply_refusals(self):
        refused = set(self.faults["refuse"])
        for name, listener in self.listeners.items():
            if name in refused and listener.listening:
                log.info("refusing connections on %s", name)
                await listener.refuse()
            elif name not in refused and not listener.listening:
                log.info("accepting connections on %s again", name)
                await listener.start()
        for listener in self.listeners.values():
            listener.max_body = self._max_body(listener.handler)

    def _max_body(self, handler):
        # A listener whose requests are large by nature keeps its own limit.
        return getattr(handler, "max_body_bytes", None) or self.settings["max_body_bytes"]

    # --- what the console and the tests are told ------------------------------------

    @property
    def ports(self):
        return {name: listener.port for name, listener in self.listeners.items()}

    @property
    def dispatch_hosts(self):
        p = self.ports
        return [
            "%s:%d" % (DISPATCH_HOST_NAME, p["dispatch0"]),
            "%s:%d" % (DISPATCH_HOST_NAME, p["dispatch1"]),
            "%s:%d" % (HOST, p["dispatch2"]),
            "%s:%d" % (DISPATCH_HOST_NAME, p["dispatch3"]),
            "%s:%d" % (DISPATCH_HOST_NAME, p["dispatch4"]),
        ]

    def info(self):
        p = self.ports
        web_api_url = "https://%s:%d" % (HOST, p["web_api"])
        update_url = "https://%s:%d" % (HOST, p["update"])
        error_report_url = "https://%s:%d" % (HOST, p["error_report"])
        ca_file = self.certificates.ca_file if self.certificates else None
        return {
            "service": "talvora-test-service",
            "host": HOST,
            "control_url": "http://%s:%d" % (HOST, p["control"]),
            "ports": {
                "control": p["control"],
                "chat_http": p["chat_http"],
                "chat_https": p["chat_https"],
                "web_api": p["web_api"],
                "dispatch": [p["dispatch%d" % i] for i in range(5)],
                "update": p["update"],
                "error_report": p["error_report"],
            },
            "dispatch_hosts": self.dispatch_hosts,
            "web_api_url": web_api_url,
            "update_url": update_url,
            "update_base_url": update_url + UPDATE_BASE_PATH,
            "error_report_url": error_report_url,
            "error_report_submit_url": error_report_url + ERROR_REPORT_PATH,
            "ca_file": ca_file,
            "env": {
                "TALVORA_DISPATCH_HOSTS": ",".join(self.dispatch_hosts),
                "TALVORA_WEB_API_URL": web_api_url,
                "TALVORA_EXTRA_CA_FILE": ca_file,
                "TALVORA_UPDATE_URL": update_url,
                "TALVORA_ERROR_REPORT_URL": error_report_url,
            },
        }


def _quiet_exception_handler(loop, context):
    # Clients that give up on a TLS handshake or vanish mid-reply are routine here.
    exc = context.get("exception")
    if isinstance(exc, (ssl.SSLError, ConnectionError, OSError)):
        log.debug("connection error: %s", exc)
        return
    loop.default_exception_handler(context)


class ServiceThread:
    """Runs a Service on its own event loop in a background thread (for tests)."""

    def __init__(self, port_base=None):
        self.service = Service(port_base)
        self.loop = asyncio.new_event_loop()
        self._thread = threading.Thread(target=self._run, name="test-service", daemon=True)
        self._started = threading.Event()
        self._error = None

    def _run(self):
        asyncio.set_event_loop(self.loop)
        try:
            self.loop.run_until_complete(self.service.start())
        except BaseException as e:  # reported to the starting thread
            self._error = e
            self._started.set()
            self.loop.close()
            return
        self._started.set()
        self.loop.run_forever()
        self.loop.run_until_complete(self.service.stop())
        self.loop.run_until_complete(self.loop.shutdown_asyncgens())
        self.loop.close()

    def start(self, timeout=30):
        self._thread.start()
        if not self._started.wait(timeout):
            raise RuntimeError("test service did not start in time")
        if self._error is not None:
            raise self._error
        return self.service.info()

    def call(self, fn, *args, timeout=10):
        """Runs fn (a plain function or a coroutine function) on the service's loop."""

        async def run():
            result = fn(*args)
            if asyncio.iscoroutine(result):
                result = await result
            return result

        return asyncio.run_coroutine_threadsafe(run(), self.loop).result(timeout)

    def stop(self, timeout=30):
        if self._thread.is_alive():
            self.loop.call_soon_threadsafe(self.loop.stop)
            self._thread.join(timeout)
