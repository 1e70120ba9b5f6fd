#!/usr/bin/env python3
"""Loads the sandbox the way a careless or hostile client might, and measures what that costs the others.

Run by hand, against a sandbox built and packed:

    tools/sandbox_load.py messages build/default/bin/sandbox --messages 45244
    tools/sandbox_load.py messages build/default/bin/sandbox --messages 70 --marks 950000 --connections 4
    tools/sandbox_load.py flood build/default/bin/sandbox --connections 16 100 350
    tools/sandbox_load.py download build/default/bin/sandbox --rates 20 100 200 300 400
    tools/sandbox_load.py readers build/default/bin/sandbox --readers 40

Each starts the sandbox on a free loopback port and prints what it measured:

- messages: one player follows a neighbour and sends that many messages; then the time of that player's batches,
  another player's answer times while 32 connections send that player's batches, and the server's memory. With
  `--marks`, each message is a letter carrying that many combining accents and 49 letters more, fifty characters to
  the client however many bytes it takes, sent one a batch; with `--widest`, it is the longest in bytes that the
  server keeps: fifty symbols of four bytes, each carrying thirty marks of four bytes;
- flood: another player's answer times while one player sends batches on that many connections, each on a
  connection of its own, and how many of the flood's were refused;
- download: how much of a package arrives when it is read steadily at each rate, in KB/s;
- readers: the answer times of the way in ("/accesspoint", the server list) and of a batch while that many
  connections with a small receive buffer ask for a package, never read, and are opened again every few seconds,
  closing the last or leaving them open.

Every loop is bounded in count and time, and everything goes to loopback only.
"""

import argparse
import http.client
import json
import multiprocessing
import re
import socket
import statistics
import subprocess
import threading
import time

HEAVY = "load-heavy-player"
OTHER = "load-other-player"
NEIGHBOUR = "H0000101"  # follows every player from the start
MOST_ACTIONS = 20
PACKAGE = "/packages/PackageTextureCollectevent/1.cpk"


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
    """One keep-alive connection, opened again for each request, since the server answers one a connection."""

    def __init__(self, address, identity):
        self.connection = http.client.HTTPConnection(*address, timeout=120)
        self.identity = identity

    def batch(self, actions, refusable=False):
        body = json.dumps({"header": {"uuid": self.identity, "request_encrypt_type": 0},
                           "requests": [{"action": name, "data": data} for name, data in actions]},
                          ensure_ascii=False).encode()
        started = time.monotonic()
        self.connection.request("POST", "/api/user/api/", body, {"Content-Type": "application/json"})
        answer = json.loads(self.connection.getresponse().read())
        took = time.monotonic() - started
        status = answer["header"]["status"]
        if status != "200" and not refusable:
            raise SystemExit(f"Refused with {status}: {answer['header'].get('error_msg')}")
        return took, answer

    def get(self, path):
        started = time.monotonic()
        self.connection.request("GET", path)
        answer = self.connection.getresponse()
        answer.read()
        if answer.status != 200:
            raise SystemExit(f"{path} answered {answer.status}")
        return time.monotonic() - started


def message_text(marks=0, widest=False):
    if widest:
        return ("\U0001D11E" + "\U0001D165" * 30) * 50
    return "a" + "\u0301" * marks + "b" * 49 if marks else "晚安，明天見。"


def send_messages(client, count, marks=0, widest=False):
    """The time of each batch, and the statuses of those refused."""
    message = ("friendmessage/send", {"friend_search_code": NEIGHBOUR, "message": message_text(marks, widest)})
    each = MOST_ACTIONS if not marks else 1
    sent = 0
    times = []
    refusals = []
    while sent < count:
        size = min(each, count - sent)
        took, answer = client.batch([message] * size, refusable=True)
        times.append(took)
        if answer["header"]["status"] != "200":
            refusals.append(answer["header"]["status"])
        sent += size
        if sent % 5000 < size:
            print(f"  {sent} messages sent", flush=True)
    return times, refusals


def heavy_batch_times(client, count):
    return [client.batch([("friendmessage/send", {"friend_search_code": NEIGHBOUR, "message": "早安。"})])[0]
            for _ in range(count)]


def hammer(address, connections, stop, refused):
    """Sends the heavy player's batches on that many connections until told to stop; counts the refused ones, which
    the server closes unanswered."""

    def one():
        client = Client(address, HEAVY)
        while not stop.is_set():
            try:
                client.batch([("friendmessage/list", {"message_key": 1}), ("user/status", {})])
            except (http.client.HTTPException, ConnectionError):
                with refused.get_lock():
                    refused.value += 1
                client.connection.close()

    threads = [threading.Thread(target=one) for _ in range(connections)]
    for thread in threads:
        thread.start()
    for thread in threads:
        thread.join()


def contention(sandbox, seconds, connections, processes=8):
    """Another player's answer times while that many connections send the heavy player's batches, and how many of
    theirs were refused. The connections are spread over processes of their own, so that the one timed waits for
    the server rather than for theirs."""
    address = (sandbox.host, sandbox.port)
    stop, refused = multiprocessing.Event(), multiprocessing.Value("i", 0)
    shares = [connections // processes + (index < connections % processes) for index in range(processes)]
    floods = [multiprocessing.Process(target=hammer, args=(address, share, stop, refused)) for share in shares if share]
    for flood in floods:
        flood.start()
    time.sleep(1 if connections else 0)  # for the flood to be under way
    other = Client(address, OTHER)
    times = []
    ends = time.monotonic() + seconds
    while time.monotonic() < ends:
        times.append(other.batch([("user/status", {})])[0])
    stop.set()
    for flood in floods:
        flood.join()
    return times, refused.value


def milliseconds(times):
    if not times:
        return "none"
    ranked = sorted(times)
    worst99 = ranked[min(len(ranked) - 1, int(len(ranked) * 0.99))]
    return (f"{ranked[0] * 1000:.0f}-{ranked[-1] * 1000:.0f} ms (median {statistics.median(ranked) * 1000:.0f}, "
            f"99th percentile {worst99 * 1000:.0f})")


def messages(sandbox, arguments):
    heavy = Client((sandbox.host, sandbox.port), HEAVY)
    heavy.batch([("user/status", {}), ("friend/follow", {"friend_list": [{"friend_search_code": NEIGHBOUR}]})])
    Client((sandbox.host, sandbox.port), OTHER).batch([("user/status", {})])
    print(f"Before: {sandbox.memory()[0]:.0f} MB")
    started = time.monotonic()
    sends, refusals = send_messages(heavy, arguments.messages, arguments.marks, arguments.widest)
    print(f"{arguments.messages} messages sent in {time.monotonic() - started:.0f} s, {len(refusals)} refused "
          f"({', '.join(sorted(set(refusals)))}); their batches {milliseconds(sends)}, the last ten "
          f"{milliseconds(sends[-10:])}")
    print(f"Memory after sending: {sandbox.memory()[0]:.0f} MB resident")
    kept = len(heavy.batch([("friendmessage/list", {"message_key": 1})])[1]["response"][0]["data"]["message_list"])
    print(f"The player's message list holds {kept}")
    print(f"A batch of that player: {milliseconds(heavy_batch_times(heavy, 20))}")
    print(f"Another player's batch, alone: {milliseconds(contention(sandbox, 2, 0)[0])}")
    times, refused = contention(sandbox, arguments.seconds, arguments.connections)
    print(f"Another player's batch, beside {arguments.connections} connections on that player: "
          f"{milliseconds(times)} over {len(times)} batches; {refused} of theirs refused")


def flood(sandbox, arguments):
    heavy = Client((sandbox.host, sandbox.port), HEAVY)
    heavy.batch([("user/status", {}), ("friend/follow", {"friend_list": [{"friend_search_code": NEIGHBOUR}]})])
    send_messages(heavy, 100)  # a full message list to read
    for connections in arguments.connections:
        times, refused = contention(sandbox, arguments.seconds, connections)
        print(f"Another player's batch, beside {connections} connections of one player: {milliseconds(times)} over "
              f"{len(times)} batches; {refused} of theirs refused", flush=True)


def open_download(address, receive_buffer=None):
    """A connection that has asked for the package, and the size that its answer's head gives."""
    peer = socket.socket()
    if receive_buffer:
        peer.setsockopt(socket.SOL_SOCKET, socket.SO_RCVBUF, receive_buffer)
    peer.connect(address)
    peer.sendall(f"GET {PACKAGE} HTTP/1.1\r\nHost: here\r\n\r\n".encode())
    return peer


def read_steadily(address, rate, seconds_limit):
    """Reads the package at `rate` KB/s; what arrived of its body, and its length."""
    peer = open_download(address)
    peer.settimeout(30)
    received, head, length = b"", None, None
    step = 0.05
    started = time.monotonic()
    while time.monotonic() - started < seconds_limit:
        due = started + step * (int((time.monotonic() - started) / step) + 1)
        time.sleep(max(0.0, due - time.monotonic()))
        try:
            piece = peer.recv(int(rate * 1024 * step))
        except socket.timeout:
            break
        if not piece:
            break
        received += piece
        if head is None and b"\r\n\r\n" in received:
            head, received = received.split(b"\r\n\r\n", 1)
            length = int(re.search(rb"Content-Length: (\d+)", head, re.IGNORECASE).group(1))
        if length is not None and len(received) >= length:
            break
    peer.close()
    return len(received), length


def download(sandbox, arguments):
    address = (sandbox.host, sandbox.port)
    for rate in arguments.rates:
        results = [None] * arguments.count
        readers = [threading.Thread(target=lambda index=index: results.__setitem__(
            index, read_steadily(address, rate, arguments.longest))) for index in range(arguments.count)]
        for reader in readers:
            reader.start()
        for reader in readers:
            reader.join()
        for got, length in results:
            print(f"At {rate} KB/s: {got} of {length} bytes{' (whole)' if got == length else ''}", flush=True)


def readers(sandbox, arguments):
    """The way in and a batch, timed while connections that never read hold what the server gives them."""
    address = (sandbox.host, sandbox.port)
    stop = threading.Event()

    def reopen():
        kept = []
        while not stop.is_set():
            opened = [open_download(address, 4096) for _ in range(arguments.readers)]
            stop.wait(arguments.reopen)
            if arguments.leave_open:  # as a client that never closes what it opened would
                kept += opened
            else:
                for peer in opened:
                    peer.close()
        for peer in kept:
            peer.close()

    def timed(request):
        times = []
        ends = time.monotonic() + arguments.seconds
        while time.monotonic() < ends:
            times.append(request())
        return times

    results = {}
    readers = threading.Thread(target=reopen)
    readers.start()
    time.sleep(1)  # for the readers to have asked
    client = Client(address, OTHER)
    jobs = {"/accesspoint": lambda: client.get("/accesspoint"),
            "/serverlist": lambda: client.get("/serverlist?ver=1"),
            "a batch": lambda: client.batch([("user/status", {})])[0]}
    for name, request in jobs.items():
        results[name] = timed(request)
        print(f"{name} beside {arguments.readers} readers that never read: {len(results[name])} answers in "
              f"{arguments.seconds:.0f} s, {milliseconds(results[name])}", flush=True)
    stop.set()
    readers.join()


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    commands = parser.add_subparsers(dest="command", required=True)
    for name, run in [("messages", messages), ("flood", flood), ("download", download), ("readers", readers)]:
        command = commands.add_parser(name)
        command.add_argument("program", help="the sandbox program")
        command.set_defaults(run=run)
        if name == "messages":
            command.add_argument("--messages", type=int, default=45244)
            command.add_argument("--connections", type=int, default=32)
            command.add_argument("--marks", type=int, default=0, help="combining accents on each message's first letter")
            command.add_argument("--widest", action="store_true", help="messages of the most bytes that the server keeps")
        if name == "flood":
            command.add_argument("--connections", type=int, nargs="+", default=[16, 100, 350])
        if name in ("messages", "flood", "readers"):
            command.add_argument("--seconds", type=float, default=10)
        if name == "download":
            command.add_argument("--rates", type=float, nargs="+", default=[20, 100, 200, 300, 400])
            command.add_argument("--count", type=int, default=1, help="downloads at each rate at once")
            command.add_argument("--longest", type=float, default=600, help="seconds a download may take")
        if name == "readers":
            command.add_argument("--readers", type=int, default=40)
            command.add_argument("--reopen", type=float, default=5.5, help="seconds between reopenings")
            command.add_argument("--leave-open", action="store_true", help="open more rather than closing the last")
    arguments = parser.parse_args()

    sandbox = Sandbox(arguments.program)
    try:
        arguments.run(sandbox, arguments)
        resident, peak = sandbox.memory()
        print(f"Memory: {resident:.0f} MB resident, {peak:.0f} MB at most")
    finally:
        sandbox.stop()


if __name__ == "__main__":
    main()
