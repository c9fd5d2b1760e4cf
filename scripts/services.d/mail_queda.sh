# A relay in front of the IMAPS mailbox that drops a connection on demand (see
# imapqueda_peer.py); it needs the mailbox of mail.sh, started before it.
#
#   PRIVANTO_TEST_IMAP_DROP_PORT     the relay (same account and certificate as the mailbox)
#   PRIVANTO_TEST_IMAP_DROP_CONTROL  write N to it: the next connection is cut after N bytes from the mailbox

start_mail_queda() {
  local d="$WORK/imapqueda" port
  mkdir -p "$d"
  port="$(free_port)"
  /usr/bin/python3 "$ROOT/scripts/services.d/imapqueda_peer.py" --port "$port" \
    --target-port "$PRIVANTO_TEST_IMAP_PORT" --control "$d/derrubar" --ready "$d/ready" \
    >"$d/log" 2>&1 &
  local pid=$!
  PIDS+=("$pid")
  wait_ready "IMAP relay" "$pid" "$d/ready" "$d/log" || return 1
  export PRIVANTO_TEST_IMAP_DROP_PORT="$port" PRIVANTO_TEST_IMAP_DROP_CONTROL="$d/derrubar"
}
