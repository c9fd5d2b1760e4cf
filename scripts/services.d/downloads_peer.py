#!/usr/bin/python3
"""Loopback HTTPS file server for the download and update tests.

Serves the files under --root by GET. Tests put their releases there (each
test in a folder of its own). A prefix in the path changes how a file is
served:
  /_truncado/<path>           announces the whole length, sends half, closes
  /_outro_host/<path>         302 to the same path on https://localhost:<port>
  /_mesmo_host/<path>         302 to /<path> on this server
  /_parado/<path>             announces the length, sends 16 bytes, then stalls
  /_assinatura_errada/<path>  serves the file; a ".sig" comes with its
                              signature altered (one bit flipped)
A file that does not exist gets 404 "Not Found".

The peer writes the file named by --ready when it is ready to serve.
"""

import argparse
import base64
import os
import ssl
import sys
import threading
import time
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer
from urllib.parse import unquote, urlsplit

STALL_SECONDS = 120


class Handler(BaseHTTPRequestHandler):
    server_version = "DownloadPeer/1.0"
    protocol_version = "HTTP/1.1"

    def log_message(self, fmt, *args):  # keep the test output quiet
        pass

    def _file(self, rel):
        root = self.server.root
        path = os.path.realpath(os.path.join(root, rel.lstrip("/")))
        if not path.startswith(root + os.sep) or not os.path.isfile(path):
            return None
        with open(path, "rb") as f:
            return f.read()

    def _headers(self, status, length, extra=()):
        self.send_response(status)
        self.send_header("Content-Type", "application/octet-stream")
        self.send_header("Content-Length", str(length))
        for k, v in extra:
            self.send_header(k, v)
        self.end_headers()

    def do_GET(self):
        path = unquote(urlsplit(self.path).path)
        mode = ""
        for prefix in ("/_truncado/", "/_outro_host/", "/_mesmo_host/", "/_parado/", "/_assinatura_errada/"):
            if path.startswith(prefix):
                mode = prefix.strip("/")
                path = path[len(prefix) - 1:]
                break

        if mode == "_outro_host":
            self._headers(302, 0, [("Location", "https://localhost:%d%s" % (self.server.server_port, path))])
            return
        if mode == "_mesmo_host":
            self._headers(302, 0, [("Location", path)])
            return

        data = self._file(path)
        if data is None:
            body = b"not found"
            self.send_response(404, "Not Found")
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            self.wfile.write(body)
            return

        if mode == "_assinatura_errada" and path.endswith(".sig"):
            sig = bytearray(base64.b64decode(data.strip()))
            sig[0] ^= 0x01
            data = base64.b64encode(bytes(sig)) + b"\n"

        if mode == "_truncado":
            self._headers(200, len(data), [("Connection", "close")])
            self.wfile.write(data[: len(data) // 2])
            self.wfile.flush()
            self.close_connection = True
            return
        if mode == "_parado":
            self._headers(200, len(data))
            self.wfile.write(data[:16])
            self.wfile.flush()
            time.sleep(STALL_SECONDS)
            self.close_connection = True
            return

        self._headers(200, len(data))
        self.wfile.write(data)


class PeerServer(ThreadingHTTPServer):
    daemon_threads = True
    allow_reuse_address = True

    def __init__(self, addr, root, tls_context):
        super().__init__(addr, Handler)
        self.root = os.path.realpath(root)
        self.tls_context = tls_context

    def finish_request(self, request, client_address):
        # The TLS handshake runs on the connection's own thread.
        try:
            conn = self.tls_context.wrap_socket(request, server_side=True)
        except (ssl.SSLError, OSError):
            return
        try:
            self.RequestHandlerClass(conn, client_address, self)
        finally:
            try:
                conn.close()
            except OSError:
                pass

    def handle_error(self, request, client_address):
        exc = sys.exc_info()[1]
        if isinstance(exc, (ssl.SSLError, ConnectionError, BrokenPipeError)):
            return
        super().handle_error(request, client_address)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--port", type=int, required=True)
    ap.add_argument("--cert", required=True)
    ap.add_argument("--key", required=True)
    ap.add_argument("--root", required=True)
    ap.add_argument("--ready")
    a = ap.parse_args()

    os.makedirs(a.root, exist_ok=True)
    ctx = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    ctx.load_cert_chain(a.cert, a.key)
    server = PeerServer(("127.0.0.1", a.port), a.root, ctx)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    if a.ready:
        with open(a.ready, "w") as f:
            f.write("ready\n")
    try:
        while True:
            time.sleep(3600)
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
