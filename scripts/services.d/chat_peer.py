#!/usr/bin/python3
"""Loopback chat-completions peer for the assistant client's tests.

Serves POST <anything>/chat/completions over plain HTTP and, when a
certificate is given, over HTTPS on a second port. Every request is recorded
as one JSON file (method, path, lower-cased headers, parsed body) in the log
folder, numbered in arrival order.

What it answers is steered by the prompt (the content of the last message):
  #FALHA   HTTP 500 with {"error": {"message": "Falha simulada do servico", ...}}
  #CHAVE   HTTP 401 whose error message repeats the bearer token it received
  #DEMORA  waits 30 s before answering normally
  #VAZIO   HTTP 200 with an empty "choices" list
  #LIXO    HTTP 200 with a body that is not JSON
  #NULO    HTTP 200 whose first choice's content is null
A request without a bearer token gets HTTP 401 with an error body. Otherwise
the answer's content is "ECO: " followed by the prompt, or, when the prompt
holds "#RESPOSTA:", the text after that marker.

GET /_health answers 200 once both listeners are up; the peer also writes the
file named by --ready when it is ready to serve.
"""

import argparse
import json
import os
import ssl
import sys
import threading
import time
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

_counter_lock = threading.Lock()
_counter = 0


def _next_number():
    global _counter
    with _counter_lock:
        _counter += 1
        return _counter


class Handler(BaseHTTPRequestHandler):
    server_version = "ChatPeer/1.0"
    protocol_version = "HTTP/1.1"

    def log_message(self, fmt, *args):  # keep the test output quiet
        pass

    def _send_json(self, status, obj):
        data = json.dumps(obj, ensure_ascii=False).encode("utf-8")
        self._send_raw(status, data, "application/json")

    def _send_raw(self, status, data, ctype):
        self.send_response(status)
        self.send_header("Content-Type", ctype)
        self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        self.wfile.write(data)

    def do_GET(self):
        if self.path == "/_health":
            self._send_raw(200, b"ok", "text/plain")
        else:
            self._send_raw(404, b"not found", "text/plain")

    def do_POST(self):
        length = int(self.headers.get("Content-Length") or 0)
        raw = self.rfile.read(length) if length > 0 else b""
        try:
            body = json.loads(raw.decode("utf-8"))
        except (UnicodeDecodeError, json.JSONDecodeError):
            body = None
        self._record(raw, body)

        if not self.path.rstrip("/").endswith("/chat/completions"):
            self._send_json(404, {"error": {"message": "Unknown path " + self.path, "type": "invalid_request_error"}})
            return

        auth = self.headers.get("Authorization") or ""
        token = auth[len("Bearer "):].strip() if auth.startswith("Bearer ") else ""
        prompt = ""
        try:
            prompt = body["messages"][-1]["content"]
            if isinstance(prompt, list):
                prompt = "".join(p.get("text", "") for p in prompt if isinstance(p, dict))
        except (TypeError, KeyError, IndexError):
            prompt = ""
        if not isinstance(prompt, str):
            prompt = ""

        if not token:
            self._send_json(401, {"error": {"message": "You didn't provide an API key.",
                                            "type": "invalid_request_error"}})
            return
        if "#CHAVE" in prompt:
            self._send_json(401, {"error": {"message": "Incorrect API key provided: " + token + ".",
                                            "type": "invalid_request_error", "code": "invalid_api_key"}})
            return
        if "#FALHA" in prompt:
            self._send_json(500, {"error": {"message": "Falha simulada do servico", "type": "server_error"}})
            return
        if "#LIXO" in prompt:
            self._send_raw(200, b"<html>nada de JSON</html>", "text/html")
            return
        if "#VAZIO" in prompt:
            self._send_json(200, {"id": "chatcmpl-peer", "object": "chat.completion", "choices": []})
            return
        if "#DEMORA" in prompt:
            time.sleep(30)

        if "#RESPOSTA:" in prompt:
            content = prompt.split("#RESPOSTA:", 1)[1]
        else:
            content = "ECO: " + prompt
        if "#NULO" in prompt:
            content = None
        model = body.get("model", "") if isinstance(body, dict) else ""
        self._send_json(200, {
            "id": "chatcmpl-peer-%d" % _counter,
            "object": "chat.completion",
            "created": int(time.time()),
            "model": model,
            "choices": [{"index": 0, "finish_reason": "stop",
                         "message": {"role": "assistant", "content": content}}],
            "usage": {"prompt_tokens": 1, "completion_tokens": 1, "total_tokens": 2},
        })

    def _record(self, raw, body):
        number = _next_number()
        record = {
            "number": number,
            "scheme": self.server.scheme,
            "method": self.command,
            "path": self.path,
            "headers": {k.lower(): v for k, v in self.headers.items()},
            "body": body,
            "raw": None if body is not None else raw.decode("utf-8", "replace"),
        }
        folder = self.server.log_dir
        tmp = os.path.join(folder, ".%05d.tmp" % number)
        with open(tmp, "w", encoding="utf-8") as f:
            json.dump(record, f, ensure_ascii=False, indent=1)
        os.replace(tmp, os.path.join(folder, "%05d.json" % number))


class PeerServer(ThreadingHTTPServer):
    daemon_threads = True
    allow_reuse_address = True

    def __init__(self, addr, log_dir, scheme, tls_context=None):
        super().__init__(addr, Handler)
        self.log_dir = log_dir
        self.scheme = scheme
        self.tls_context = tls_context

    def finish_request(self, request, client_address):
        # The TLS handshake runs here, on the connection's own thread, so a
        # client that stalls or refuses the certificate blocks nobody else.
        if self.tls_context is None:
            super().finish_request(request, client_address)
            return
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
    ap.add_argument("--tls-port", type=int)
    ap.add_argument("--cert")
    ap.add_argument("--key")
    ap.add_argument("--log", required=True)
    ap.add_argument("--ready")
    a = ap.parse_args()

    os.makedirs(a.log, exist_ok=True)
    servers = [PeerServer(("127.0.0.1", a.port), a.log, "http")]
    if a.tls_port:
        ctx = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        ctx.load_cert_chain(a.cert, a.key)
        servers.append(PeerServer(("127.0.0.1", a.tls_port), a.log, "https", ctx))

    for s in servers:
        threading.Thread(target=s.serve_forever, daemon=True).start()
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
