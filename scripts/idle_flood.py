#!/usr/bin/env python3
"""Starts the driver, holds idle connections to its built-in server from this process, and says
how many threads the game had meanwhile and how its server answered.

    scripts/idle_flood.py [DRIVER] [CONNECTIONS]    (build/release/pawkeep-drive, 10000)
"""
import http.client
import re
import resource
import socket
import subprocess
import sys
import tempfile
import time

driver = sys.argv[1] if len(sys.argv) > 1 else "build/release/pawkeep-drive"
count = int(sys.argv[2]) if len(sys.argv) > 2 else 10000
GAME_SECONDS = 12
ASKED = 20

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

    idle = []
    for _ in range(count):
        connection = socket.socket()
        connection.setblocking(False)
        try:
            connection.connect(("127.0.0.1", port))
        except BlockingIOError:
            pass
        idle.append(connection)
    time.sleep(1)

    def ask(host):
        began = time.monotonic()
        client = http.client.HTTPConnection("127.0.0.1", port, timeout=30)
        client.putrequest("GET", "/consent.php?application_id=x&os=AND", skip_host=True)
        client.putheader("Host", host)
        client.endheaders()
        status = client.getresponse().status
        client.close()
        return status, time.monotonic() - began

    answers = [ask(f"127.0.0.1:{port}") for _ in range(ASKED)]
    most = threads()
    for _ in range(GAME_SECONDS):
        command("wait 1000")
        most = max(most, threads())
    print(f"with {count} idle connections: at most {most} threads over {GAME_SECONDS} s of game time")
    print(f"{ASKED} requests that name the server: statuses {sorted({a[0] for a in answers})}, "
          f"the slowest in {max(a[1] for a in answers):.3f} s")
    print(f"one that names another host: {ask('evil.example')[0]}")

    for connection in idle:
        connection.close()
    game.stdin.close()
    game.wait()
