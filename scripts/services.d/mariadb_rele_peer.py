"""A relay between the program and the test database server that misbehaves on demand.

Every connection is passed byte for byte to the server. The test steers it by
writing one command into the control file (the relay takes it within a few
milliseconds and removes the file):

  perder TEXT       the next statement holding TEXT reaches the server, which
                    acts on it; its reply is thrown away and the link is cut, as
                    a network failing after the server did the work
  sumir TEXT        as perder, and then the relay is out as after fora (every
                    link cut, new ones cut at once) until dentro: the server
                    gone right after it did the work
  calar TEXT        the next statement holding TEXT is held: nothing more goes
                    either way on that link until the program closes it, as a
                    server or network that stops answering (cut after 30 s,
                    so a program without timeouts is not held for ever)
  reter TEXT        as calar, and when the program gives up on the link the
                    server's side of it stays open (cut after 30 s), as a
                    network gone in the middle: the server keeps the session,
                    its transaction and its locks
  atrasar S TEXT    the next statement holding TEXT reaches the server, and its
                    reply is held S seconds before it goes on, as a statement
                    that takes that long (a schema change of a large table)
  erro CODE TEXT    the next statement holding TEXT is answered with the
                    server error CODE (not forwarded), as a cluster node that
                    refuses work
  fora              every link is cut, and new ones are cut at once, until
  dentro            the relay passes connections again (and forgets a fault
                    not yet done)

A statement prepared with TEXT is acted on at its next execution. Each fault
done appends its command word to "<control>.feito".
"""

import argparse
import asyncio
import os
import struct

COM_QUERY, COM_STMT_PREPARE, COM_STMT_EXECUTE = 0x03, 0x16, 0x17

MESSAGES = {
    1180: "Got error 6 \"No such device or address\" during COMMIT "
          "(Error while appending streaming replication fragment: Not connected to Primary Component)",
    1047: "WSREP has not yet prepared node for application use",
}


class State:
    def __init__(self, control):
        self.control = control
        self.armed = None  # (action, text bytes, code)
        self.out = False
        self.links = set()

    def done(self, word):
        with open(self.control + ".feito", "a") as f:
            f.write(word + "\n")

    def poll(self):
        try:
            with open(self.control) as f:
                line = f.read().strip()
            os.remove(self.control)
        except OSError:
            return
        word, _, rest = line.partition(" ")
        if word == "fora":
            self.out = True
            for link in list(self.links):
                link.cut()
            self.done("fora")
        elif word == "dentro":
            self.out = False
            self.armed = None
        elif word in ("erro", "atrasar"):
            code, _, text = rest.partition(" ")
            self.armed = (word, text.encode(), int(code))
        elif word in ("perder", "calar", "sumir", "reter"):
            self.armed = (word, rest.encode(), 0)


class Link:
    def __init__(self, state, client_reader, client_writer):
        self.state = state
        self.cr, self.cw = client_reader, client_writer
        self.sr = self.sw = None
        self.pending = None  # a fault waiting for the execution of a prepared statement
        self.drop_reply = False
        self.silent = False
        self.keep_server = False  # the server's side outlives the program's
        self.delay = 0  # seconds the next reply is held
        self.closed = False

    def cut(self):
        if self.closed:
            return
        self.closed = True
        for w in (self.cw, self.sw):
            if w is not None:
                try:
                    w.close()
                except Exception:
                    pass

    def error_packet(self, code):
        msg = MESSAGES.get(code, "Simulated server error").encode()
        body = b"\xff" + struct.pack("<H", code) + b"#08S01" + msg
        return struct.pack("<I", len(body))[:3] + b"\x01" + body

    def act(self, action, code, packet):
        self.state.done(action)
        if action in ("perder", "sumir"):
            self.sw.write(packet)
            self.drop_reply = True
            if action == "sumir":
                self.state.out = True
                for link in list(self.state.links):
                    if link is not self:
                        link.cut()
        elif action in ("calar", "reter"):
            self.silent = True
            self.keep_server = action == "reter"
        elif action == "erro":
            self.cw.write(self.error_packet(code))
        elif action == "atrasar":
            self.delay = code
            self.sw.write(packet)

    def take(self, packet):
        """Decides what happens to one client packet (header included)."""
        seq, body = packet[3], packet[4:]
        if self.silent:
            return
        if seq == 0 and body:
            cmd = body[0]
            if self.pending and cmd == COM_STMT_EXECUTE:
                action, code = self.pending
                self.pending = None
                self.act(action, code, packet)
                return
            armed = self.state.armed
            if armed and cmd in (COM_QUERY, COM_STMT_PREPARE) and armed[1] in body:
                self.state.armed = None
                if cmd == COM_QUERY:
                    self.act(armed[0], armed[2], packet)
                    return
                self.pending = (armed[0], armed[2])
        self.sw.write(packet)

    async def client_to_server(self):
        buf = b""
        while not self.closed:
            data = await self.cr.read(65536)
            if not data:
                break
            buf += data
            while len(buf) >= 4:
                length = buf[0] | buf[1] << 8 | buf[2] << 16
                if len(buf) < 4 + length:
                    break
                packet, buf = buf[: 4 + length], buf[4 + length:]
                self.take(packet)
            if not self.silent:
                await self.sw.drain()

    async def server_to_client(self):
        while not self.closed:
            data = await self.sr.read(65536)
            if not data:
                break
            if self.drop_reply:
                break
            if self.delay:
                delay, self.delay = self.delay, 0
                await asyncio.sleep(delay)
            if not self.silent:
                self.cw.write(data)
                await self.cw.drain()

    async def run(self, target_port):
        try:
            self.sr, self.sw = await asyncio.open_connection("127.0.0.1", target_port)
            c2s = asyncio.ensure_future(self.client_to_server())
            s2c = asyncio.ensure_future(self.server_to_client())
            # a silent link stays open until the program gives up on it
            loop = asyncio.get_running_loop()
            silent_since = None
            while True:
                await asyncio.wait([t for t in (c2s, s2c) if not t.done()], timeout=0.05,
                                   return_when=asyncio.FIRST_COMPLETED)
                if not self.silent:
                    if c2s.done() or s2c.done():
                        break
                    continue
                silent_since = silent_since or loop.time()
                if (c2s.done() and not self.keep_server) or loop.time() - silent_since > 30:
                    break
            for t in (c2s, s2c):
                t.cancel()
        except (ConnectionError, OSError, asyncio.CancelledError):
            pass
        finally:
            self.cut()


async def main():
    p = argparse.ArgumentParser()
    p.add_argument("--port", type=int, required=True)
    p.add_argument("--target-port", type=int, required=True)
    p.add_argument("--control", required=True)
    p.add_argument("--ready", required=True)
    a = p.parse_args()
    state = State(a.control)

    async def handle(reader, writer):
        if state.out:
            writer.close()
            return
        link = Link(state, reader, writer)
        state.links.add(link)
        try:
            await link.run(a.target_port)
        finally:
            state.links.discard(link)

    server = await asyncio.start_server(handle, "127.0.0.1", a.port)
    open(a.ready, "w").close()
    async with server:
        while True:
            state.poll()
            await asyncio.sleep(0.01)


if __name__ == "__main__":
    asyncio.run(main())
