#!/usr/bin/env python3
"""Starts the driver, holds idle connections to its built-in server from this process, and says
how many threads the game had meanwhile, how its server answered and how long the game took to
quit while they were still there. With --slow each connection sends a request one byte every 4 s
instead, and is opened again whenever the server closes it.

    scripts/idle_flood.py [DRIVER] [CONNECTIONS] [--slow]    (build/release/pawkeep-drive, 10000)
"""
import http.client
import re
import resource
import socket
import subprocess
import sys
import tempfile
import threading
import time

slow = "--slow" in sys.argv
arguments = [argument for argument in sys.argv[1:] if argument != "--slow"]
driver = arguments[0] if len(arguments) > 0 else "build/release/pawkeep-drive"
count = int(arguments[1]) if len(arguments) > 1 else 10000
SLOW_PAUSE = 4
GAME_SECONDS = 12
ASKED_EACH_SECOND = 2
ASK_PATIENCE = 10

_, most_files = resource.getrlimit(resource.RLIMIT_NOFILE)
resource.setrlimit(resource.RLIMIT_NOFILE, (min(count + 64, most_files), most_files))

with tempfile.TemporaryDirectory(prefix="pawkeep-flood-") as data:
    game = subprocess.Popen([driver, "--data-dir", data], stdin=subprocess.PIPE,
                            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)

    def command(line):
        game.stdin.write(line + "\n")
        game.stdin.flush()
        return game.stdout.readline()

    def threads():
        with open(f"/proc/{game.pid}/status") as status:
            return int(re.search(r"Threads:\s+(\d+)", status.read()).group(1))

    command("frames 1")
    listening = subprocess.run(["ss", "-ltnpH"], capture_output=True, text=True).stdout
    port = next(int(line.split()[3].rsplit(":", 1)[1])
                for line in listening.splitlines() if f"pid={game.pid}," in line)
    print(f"the game listens on {port} with {threads()} threads")

    def connect():
        connection = socket.socket()
        connection.setblocking(False)
        try:
            connection.connect(("127.0.0.1", port))
        except BlockingIOError:
            pass
        return connection

    idle = [connect() for _ in range(count)]
    stop = threading.Event()

    def trickle():
        request = f"GET /consent.php HTTP/1.1\r\nHost: 127.0.0.1:{port}\r\n\r\n".encode()
        sent = [0] * count
        while True:
            for index in range(count):
                try:
                    idle[index].send(request[sent[index] % len(request):][:1])
                    sent[index] += 1
                except OSError:
                    idle[index].close()
                    idle[index] = connect()
                    sent[index] = 0
            if stop.wait(SLOW_PAUSE):
                return

    trickler = threading.Thread(target=trickle)
    if slow:
        trickler.start()
    time.sleep(1)

    def ask(host):
        began = time.monotonic()
        client = http.client.HTTPConnection("127.0.0.1", port, timeout=ASK_PATIENCE)
        try:
            client.putrequest("GET", "/consent.php?application_id=x&os=AND", skip_host=True)
            client.putheader("Host", host)
            client.endheaders()
            status = client.getresponse().status
        except (OSError, http.client.HTTPException):
            status = "no answer"
        client.close()
        return status, time.monotonic() - began

    answers = []
    most = threads()
    for _ in range(GAME_SECONDS):
        answers += [ask(f"127.0.0.1:{port}") for _ in range(ASKED_EACH_SECOND)]
        command("wait 1000")
        # The driver runs ahead of the clock, and slow senders go by the clock.
        time.sleep(1)
        most = max(most, threads())
    kind = "slow" if slow else "idle"
    print(f"with {count} {kind} connections: at most {most} threads over {GAME_SECONDS} s")
    print(f"{len(answers)} requests that name the server, over that time: statuses {sorted({str(a[0]) for a in answers})}, "
          f"the slowest in {max(a[1] for a in answers):.3f} s")
    print(f"one that names another host: {ask('evil.example')[0]}")

    began = time.monotonic()
    game.stdin.close()
    game.wait()
    print(f"the game quit {time.monotonic() - began:.3f} s after its input closed")
    stop.set()
    if slow:
        trickler.join()
    for connection in idle:
        connection.close()
