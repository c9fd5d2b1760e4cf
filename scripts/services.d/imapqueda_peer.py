"""A relay in front of the IMAPS mailbox that can drop a connection mid-session.

Every connection is passed byte for byte to the mailbox (TLS included, so the
client sees the mailbox's own certificate). When the control file exists and
holds a number N, the next connection is cut after the mailbox has sent it N
bytes, as a link or server failing in the middle of a poll; the file is then
removed, so the connections after it work again.
"""

import argparse
import asyncio
import os
import signal
import sys


async def pipe(reader, writer, limit=None, on_limit=None):
    sent = 0
    try:
        while True:
            data = await reader.read(65536)
            if not data:
                break
            if limit is not None and sent + len(data) >= limit:
                writer.write(data[: max(0, limit - sent)])
                await writer.drain()
                on_limit()
                return
            sent += len(data)
            writer.write(data)
            await writer.drain()
    except (ConnectionError, asyncio.CancelledError):
        pass
    finally:
        try:
            writer.close()
        except Exception:
            pass


def take_limit(control):
    try:
        with open(control) as f:
            n = int(f.read().strip() or "0")
        os.remove(control)
        return n if n > 0 else None
    except (OSError, ValueError):
        return None


async def main():
    p = argparse.ArgumentParser()
    p.add_argument("--port", type=int, required=True)
    p.add_argument("--target-port", type=int, required=True)
    p.add_argument("--control", required=True)
    p.add_argument("--ready", required=True)
    a = p.parse_args()

    async def handle(client_reader, client_writer):
        limit = take_limit(a.control)
        try:
            server_reader, server_writer = await asyncio.open_connection("127.0.0.1", a.target_port)
        except OSError:
            client_writer.close()
            return

        def cut():
            # an abrupt end for both sides
            for w in (client_writer, server_writer):
                try:
                    w.transport.abort()
                except Exception:
                    pass

        await asyncio.gather(pipe(client_reader, server_writer),
                             pipe(server_reader, client_writer, limit, cut))

    server = await asyncio.start_server(handle, "127.0.0.1", a.port)
    with open(a.ready, "w") as f:
        f.write("ready\n")
    loop = asyncio.get_running_loop()
    stop = loop.create_future()
    for s in (signal.SIGTERM, signal.SIGINT):
        loop.add_signal_handler(s, lambda: stop.done() or stop.set_result(None))
    async with server:
        await stop
    sys.exit(0)


if __name__ == "__main__":
    asyncio.run(main())
