"""Reads a mail message (file given as argument) with Python's email package and
prints what the tests check, as JSON."""

import email
import email.policy
import hashlib
import json
import sys

with open(sys.argv[1], "rb") as f:
    raw = f.read()
msg = email.message_from_bytes(raw, policy=email.policy.default)


def mailboxes(name):
    h = msg[name]
    if h is None:
        return []
    return [[a.display_name, a.addr_spec] for a in h.addresses]


defects = [repr(d) for d in msg.defects]
for k, v in msg.items():
    defects += ["%s: %r" % (k, d) for d in getattr(v, "defects", ())]

text_parts = []
attachments = []
for part in msg.walk():
    if part.is_multipart():
        continue
    defects += [repr(d) for d in part.defects]
    if part.get_content_disposition() == "attachment":
        data = part.get_payload(decode=True)
        attachments.append({"filename": part.get_filename(), "type": part.get_content_type(),
                            "charset": part.get_content_charset(),
                            # a text as a mail program decodes it by its charset
                            "text": part.get_content().replace("\r\n", "\n")
                            if part.get_content_maintype() == "text" and part.get_content_charset() else None,
                            "sha256": hashlib.sha256(data).hexdigest()})
    else:
        text_parts.append({"type": part.get_content_type(), "charset": part.get_content_charset(),
                           "text": part.get_content().replace("\r\n", "\n")})

out = {
    "header_names": [k for k, _ in msg.items()],
    "from": mailboxes("From"),
    "reply_to": mailboxes("Reply-To"),
    "to": mailboxes("To"),
    "cc": mailboxes("Cc"),
    "subject": str(msg["Subject"]) if msg["Subject"] is not None else None,
    "date": str(msg["Date"]) if msg["Date"] is not None else None,
    "message_id": str(msg["Message-ID"]) if msg["Message-ID"] is not None else None,
    "content_type": msg.get_content_type(),
    "text_parts": text_parts,
    "attachments": attachments,
    "crlf_only": b"\n" not in raw.replace(b"\r\n", b""),
    "max_line": max(len(l) for l in raw.split(b"\r\n")),
    "defects": defects,
}
json.dump(out, sys.stdout)
