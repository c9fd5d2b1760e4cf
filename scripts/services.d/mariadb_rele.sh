# A relay in front of the test database server (node 1) that loses a reply, holds
# the link silent, answers with a server error or cuts every link on demand (see
# mariadb_rele_peer.py).
#
#   PRIVANTO_TEST_DB_RELAY_PORT     the relay (same account as the server)
#   PRIVANTO_TEST_DB_RELAY_CONTROL  the control file: write one command to it

start_mariadb_rele() {
  local d="$WORK/dbrele" port
  mkdir -p "$d"
  port="$(free_port)"
  /usr/bin/python3 "$ROOT/scripts/services.d/mariadb_rele_peer.py" --port "$port" \
    --target-port "$PRIVANTO_TEST_DB_PORT" --control "$d/comando" --ready "$d/ready" \
    >"$d/log" 2>&1 &
  local pid=$!
  PIDS+=("$pid")
  wait_ready "database relay" "$pid" "$d/ready" "$d/log" || return 1
  export PRIVANTO_TEST_DB_RELAY_PORT="$port" PRIVANTO_TEST_DB_RELAY_CONTROL="$d/comando"
}
