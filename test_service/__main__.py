"""python3 -m test_service: runs the local test service until SIGINT or SIGTERM."""

import argparse
import asyncio
import json
import logging
import os
import signal
import sys
import threading

from .demo import Demo
from .service import PORT_LAYOUT, Service


def parse_args(argv):
    p = argparse.ArgumentParser(
        prog="python3 -m test_service",
        description="Local stand-in for the chat service's servers (dispatch, chat server, account web API, "
        "update service, error-report endpoint), "
        "on loopback only.",
    )
    p.add_argument("--json", action="store_true",
                   help="print one JSON line with ports, CA file and environment on stdout, then keep running")
    p.add_argument("--port-base", type=int, default=None, metavar="N",
                   help="use the ports N to N+%d (%s) instead of ephemeral ones" % (len(PORT_LAYOUT) - 1, ", ".join(PORT_LAYOUT)))
    p.add_argument("--accounts", metavar="FILE",
                   help="JSON file with a list of accounts to create at start (same form as POST /control/accounts)")
    p.add_argument("--exit-with-stdin", action="store_true",
                   help="stop when standard input reaches its end (so a crashed parent leaves nothing behind)")
    p.add_argument("--demo", action="store_true",
                   help="run a lively demo account by itself and print its company login, operator login and password")
    p.add_argument("--demo-tick-ms", type=int, default=1000, metavar="MS", help=argparse.SUPPRESS)
    p.add_argument("--log-level", default="INFO", choices=["DEBUG", "INFO", "WARNING", "ERROR"])
    args = p.parse_args(argv)
    if not 10 <= args.demo_tick_ms <= 60000:
        p.error("--demo-tick-ms must lie between 10 and 60000")
    if args.port_base is not None and not 1024 <= args.port_base <= 65535 - len(PORT_LAYOUT):
        p.error("--port-base must leave room for %d ports between 1024 and 65535" % len(PORT_LAYOUT))
    return args


def print_human(info):
    p = info["ports"]
    lines = [
        "Talvora test service running on %s (Ctrl+C stops it)" % info["host"],
        "  control interface: %s" % info["control_url"],
        "  chat server:       http port %d, https port %d" % (p["chat_http"], p["chat_https"]),
        "  dispatch hosts:    %s" % ", ".join(info["dispatch_hosts"]),
        "  account web API:   %s" % info["web_api_url"],
        "  update service:    %s" % info["update_base_url"],
        "  error reports:     %s" % info["error_report_submit_url"],
        "  CA file:           %s" % info["ca_file"],
        "",
        "Point the console at it with:",
    ]
    lines += ["  export %s='%s'" % (k, v) for k, v in info["env"].items()]
    demo = info.get("demo")
    if demo:
        lines += [
            "",
            "Demo account (sign in with these):",
            "  company login:  %s" % demo["company"],
            "  operator login: %s" % demo["operator_login"],
            "  password:       %s" % demo["password"],
        ]
    print("\n".join(lines), flush=True)


async def run(args):
    loop = asyncio.get_running_loop()
    stop = asyncio.Event()
    for sig in (signal.SIGINT, signal.SIGTERM):
        loop.add_signal_handler(sig, stop.set)
    if args.exit_with_stdin:

        # Reads the descriptor itself: a thread blocked in sys.stdin's buffered
        # reader holds its lock, and the interpreter's shutdown after a signal
        # then waits a second for that lock and aborts.
        def watch_stdin():
            fd = sys.stdin.fileno()
            try:
                while os.read(fd, 4096):
                    pass
            except OSError:
                pass
            loop.call_soon_threadsafe(stop.set)

        threading.Thread(target=watch_stdin, name="stdin-watch", daemon=True).start()

    service = Service(args.port_base)
    await service.start()
    try:
        if args.accounts:
            with open(args.accounts, encoding="utf-8") as f:
                for wanted in json.load(f):
                    service.accounts.create(wanted)
        info = service.info()
        if args.demo:
            service.demo = Demo(service, args.demo_tick_ms / 1000.0)
            service.demo.start()
            info["demo"] = service.demo.credentials()
        if args.json:
            print(json.dumps(info, separators=(",", ":")), flush=True)
        else:
            print_human(info)
        await stop.wait()
        logging.getLogger("test_service").info("stopping")
    finally:
        await service.stop()


def main(argv=None):
    args = parse_args(sys.argv[1:] if argv is None else argv)
    logging.basicConfig(
        level=getattr(logging, args.log_level),
        stream=sys.stderr,
        format="%(asctime)s.%(msecs)03d %(levelname)s %(name)s - %(message)s",
        datefmt="%H:%M:%S",
    )
    try:
        asyncio.run(run(args))
    except Exception as e:  # noqa: BLE001 - report start-up failures in one line
        logging.getLogger("test_service").error("cannot run: %s", e)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
