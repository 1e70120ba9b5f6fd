#!/usr/bin/env python3
"""Loads one player of the sandbox with messages, then measures what that costs the others.

Run by hand, against a sandbox built and packed:

    tools/sandbox_load.py build/default/bin/sandbox --messages 45244

It starts the sandbox on a free loopback port, has one player follow a neighbour and send that many messages, and
prints the time of that player's batches, another player's answer times while 32 connections send that player's
batches, and the server's memory. Every loop is bounded in count and time, and everything goes to loopback only.
"""

import argparse
import http.client
import json
import re
import statistics
import subprocess
import threading
import time

HEAVY = "load-heavy-player"
OTHER = "load-other-player"
NEIGHBOUR = "H0000101"  # follows every player from the start
MOST_ACTIONS = 20


class Sandbox:
    def __init__(self, program):
        self.process = subprocess.Popen([program, "--port", "0", "--player", "new"], stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, text=True)
        line = self.process.stdout.readline()
        found = re.search(r"http://([\d.]+):(\d+)", line)
        if not found:
            raise SystemExit(f"The sandbox did not start: {line!r}")
        self.host, self.port = found.group(1), int(found.group(2))

    def memory(self):
        """The resident and peak resident sizes, in MB."""
        status = open(f"/proc/{self.process.pid}/status").read()
        read = lambda key: int(re.search(rf"{key}:\s+(\d+) kB", status).group(1)) / 1024
        return read("VmRSS"), read("VmHWM")

    def stop(self):
        self.process.stdin.close()
        self.process.wait(timeout=30)


class Client:
    """One keep-alive connection."""

    def __init__(self, sandbox, identity):
        self.connection = http.client.HTTPConnection(sandbox.host, sandbox.port, timeout=120)
        self.identity = identity

    def batch(self, actions):
        body = json.dumps({"header": {"uuid": self.identity, "request_encrypt_type": 0},
                           "requests": [{"action": name, "data": data} for name, data in actions]})
        started = time.monotonic()
        self.connection.request("POST", "/api/user/api/", body, {"Content-Type": "application/json"})
        answer = json.loads(self.connection.getresponse().read())
        took = time.monotonic() - started
        status = answer["header"]["status"]
        if status != "200":
            raise SystemExit(f"Refused with {status}: {answer['header'].get('error_msg')}")
        return took, answer


def send_messages(client, count):
    message = ("friendmessage/send", {"friend_search_code": NEIGHBOUR, "message": "晚安，明天見。"})
    sent = 0
    while sent < count:
        size = min(MOST_ACTIONS, count - sent)
        client.batch([message] * size)
        sent += size
        if sent % 5000 < size:
            print(f"  {sent} messages sent", flush=True)


def heavy_batch_times(client, count):
    return [client.batch([("friendmessage/send", {"friend_search_code": NEIGHBOUR, "message": "早安。"})])[0]
            for _ in range(count)]


def contention(sandbox, seconds, connections):
    """Another player's answer times while that many connections send the heavy player's batches."""
    stop = threading.Event()

    def hammer():
        client = Client(sandbox, HEAVY)
        while not stop.is_set():
            client.batch([("friendmessage/list", {"message_key": 1}), ("user/status", {})])

    threads = [threading.Thread(target=hammer) for _ in range(connections)]
    for thread in threads:
        thread.start()
    other = Client(sandbox, OTHER)
    times = []
    ends = time.monotonic() + seconds
    while time.monotonic() < ends:
        times.append(other.batch([("user/status", {})])[0])
    stop.set()
    for thread in threads:
        thread.join()
    return times


def milliseconds(times):
    return f"{min(times) * 1000:.0f}-{max(times) * 1000:.0f} ms (median {statistics.median(times) * 1000:.0f})"


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("program", help="the sandbox program")
    parser.add_argument("--messages", type=int, default=45244)
    parser.add_argument("--connections", type=int, default=32)
    parser.add_argument("--seconds", type=float, default=10)
    arguments = parser.parse_args()

    sandbox = Sandbox(arguments.program)
    try:
        heavy = Client(sandbox, HEAVY)
        heavy.batch([("user/status", {}), ("friend/follow", {"friend_list": [{"friend_search_code": NEIGHBOUR}]})])
        Client(sandbox, OTHER).batch([("user/status", {})])
        print(f"Before: {sandbox.memory()[0]:.0f} MB")
        started = time.monotonic()
        send_messages(heavy, arguments.messages)
        print(f"{arguments.messages} messages sent in {time.monotonic() - started:.0f} s")
        kept = len(heavy.batch([("friendmessage/list", {"message_key": 1})])[1]["response"][0]["data"]["message_list"])
        print(f"The player's message list holds {kept}")
        print(f"A batch of that player: {milliseconds(heavy_batch_times(heavy, 20))}")
        print(f"Another player's batch, alone: {milliseconds(contention(sandbox, 2, 0))}")
        times = contention(sandbox, arguments.seconds, arguments.connections)
        print(f"Another player's batch, beside {arguments.connections} connections on that player: "
              f"{milliseconds(times)} over {len(times)} batches")
        resident, peak = sandbox.memory()
        print(f"Memory: {resident:.0f} MB resident, {peak:.0f} MB at most")
    finally:
        sandbox.stop()


if __name__ == "__main__":
    main()
