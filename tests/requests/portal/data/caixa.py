#!/usr/bin/python3
"""The test mailbox over IMAPS, as a mail client sees it.

    caixa.py esvaziar              delete every message of INBOX
    caixa.py por <arquivo>...      append each file unseen; prints the UIDs given
    caixa.py flags                 prints {"uid": ["\\Seen", ...], ...} as JSON

Host, port, user, password and CA come from the PRIVANTO_TEST_IMAP_* and
PRIVANTO_TEST_CA_FILE variables of scripts/test-services.
"""
import imaplib
import json
import os
import re
import ssl
import sys


def conectar():
    ctx = ssl.create_default_context(cafile=os.environ["PRIVANTO_TEST_CA_FILE"])
    imap = imaplib.IMAP4_SSL(os.environ["PRIVANTO_TEST_IMAP_HOST"],
                             int(os.environ["PRIVANTO_TEST_IMAP_PORT"]), ssl_context=ctx)
    imap.login(os.environ["PRIVANTO_TEST_IMAP_USER"], os.environ["PRIVANTO_TEST_IMAP_PASSWORD"])
    imap.select("INBOX")
    return imap


def main():
    imap = conectar()
    cmd = sys.argv[1]
    if cmd == "esvaziar":
        typ, _ = imap.uid("STORE", "1:*", "+FLAGS.SILENT", "(\\Deleted)")
        imap.expunge()
    elif cmd == "por":
        uids = []
        for nome in sys.argv[2:]:
            with open(nome, "rb") as f:
                dados = f.read()
            typ, resp = imap.append("INBOX", "", None, dados)
            if typ != "OK":
                sys.exit("APPEND refused: %r" % resp)
            m = re.search(rb"APPENDUID \d+ (\d+)", resp[0] or b"")
            uids.append(int(m.group(1)) if m else 0)
        print(json.dumps(uids))
    elif cmd == "flags":
        typ, data = imap.uid("FETCH", "1:*", "(FLAGS)")
        out = {}
        for item in data:
            if not item:
                continue
            linha = item.decode() if isinstance(item, bytes) else item[0].decode()
            uid = re.search(r"UID (\d+)", linha)
            flags = re.search(r"FLAGS \(([^)]*)\)", linha)
            if uid:
                out[uid.group(1)] = flags.group(1).split() if flags and flags.group(1) else []
        print(json.dumps(out))
    imap.logout()


main()
