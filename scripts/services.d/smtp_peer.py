"""Local SMTP peer for the mail tests.

Listens on loopback with STARTTLS required and AUTH required (one fixed user and
password). Recipients at the domain "recusado.invalid" are refused with 550.
A message for a recipient at "queda.invalid" is read to its end and then the
connection is dropped without an answer, as a server or link that fails after
DATA: nothing is stored.
Every accepted message is stored byte for byte as <n>.eml in the spool folder,
with its envelope (sender and recipients) beside it as <n>.json.

A second port (optional) offers the same service with another certificate, so
that a client can be shown refusing a server its CA file does not vouch for.
scripts/run-privanto runs it without one as the demonstration's mail server.
"""

import argparse
import itertools
import json
import os
import signal
import ssl
import sys

from aiosmtpd.controller import Controller
from aiosmtpd.smtp import AuthResult, LoginPassword

REFUSED_DOMAIN = "@recusado.invalid"
DROP_DOMAIN = "@queda.invalid"


class Spool:
    def __init__(self, folder):
        self.folder = folder
        self.counter = itertools.count(1)

    async def handle_RCPT(self, server, session, envelope, address, rcpt_options):
        if address.lower().endswith(REFUSED_DOMAIN):
            return "550 5.1.1 Destinatario recusado"
        envelope.rcpt_tos.append(address)
        return "250 OK"

    async def handle_DATA(self, server, session, envelope):
        if any(r.lower().endswith(DROP_DOMAIN) for r in envelope.rcpt_tos):
            server.transport.abort()
            return "421 4.4.2 Connection dropped"
        name = "%d-%06d" % (os.getpid(), next(self.counter))
        meta = {"mail_from": envelope.mail_from, "rcpt_tos": envelope.rcpt_tos}
        for ext, data in ((".json", json.dumps(meta).encode()), (".eml", envelope.original_content)):
            tmp = os.path.join(self.folder, "." + name + ext)
            with open(tmp, "wb") as f:
                f.write(data)
            os.rename(tmp, os.path.join(self.folder, name + ext))
        return "250 Message accepted"


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--host", default="127.0.0.1")
    p.add_argument("--port", type=int, required=True)
    p.add_argument("--cert", required=True)
    p.add_argument("--key", required=True)
    p.add_argument("--bad-port", type=int)
    p.add_argument("--bad-cert")
    p.add_argument("--bad-key")
    p.add_argument("--user", required=True)
    p.add_argument("--password-file", required=True)
    p.add_argument("--spool", required=True)
    p.add_argument("--ready", required=True)
    a = p.parse_args()

    with open(a.password_file, "rb") as f:
        password = f.read().strip()
    user = a.user.encode()

    def authenticator(server, session, envelope, mechanism, auth_data):
        ok = isinstance(auth_data, LoginPassword) and auth_data.login == user and auth_data.password == password
        return AuthResult(success=ok, handled=False)

    def context(cert, key):
        ctx = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
        ctx.load_cert_chain(cert, key)
        return ctx

    os.makedirs(a.spool, exist_ok=True)
    handler = Spool(a.spool)
    controllers = []
    ports = [(a.port, a.cert, a.key)]
    if a.bad_port:
        ports.append((a.bad_port, a.bad_cert, a.bad_key))
    for port, cert, key in ports:
        c = Controller(handler, hostname=a.host, port=port, server_hostname="localhost",
                       tls_context=context(cert, key), require_starttls=True,
                       auth_required=True, auth_require_tls=True, authenticator=authenticator)
        c.start()
        controllers.append(c)

    with open(a.ready, "w") as f:
        f.write("ready\n")

    def stop(*_):
        for c in controllers:
            c.stop()
        sys.exit(0)

    signal.signal(signal.SIGTERM, stop)
    signal.signal(signal.SIGINT, stop)
    while True:
        signal.pause()


if __name__ == "__main__":
    main()
