# Sourced by scripts/run-privanto: runs PRIVANTO until it ends for good.
#
#   PRIVANTO_LAUNCHER_DIR=<private folder> privanto_sessao <PRIVANTO> [arguments...]
#
# PRIVANTO that starts its updater leaves the updater's process id in
# $PRIVANTO_LAUNCHER_DIR/updater.pid and ends. The session then waits for the
# updater; when the updater is done (an update installed, refused, or its
# window closed) it writes $PRIVANTO_LAUNCHER_DIR/restart and PRIVANTO starts
# again from here, under whatever this script keeps running (the database
# server). PRIVANTO that must start afresh on its own (password recovery)
# writes that restart file itself before it ends. An updater that ends
# without asking ends the session. A signal to the script ends PRIVANTO
# first. Returns PRIVANTO's last exit status.
privanto_sessao() {
  local programa="$1"
  shift
  local rc=0 app pid
  while :; do
    rm -f "$PRIVANTO_LAUNCHER_DIR/updater.pid" "$PRIVANTO_LAUNCHER_DIR/restart"
    "$programa" "$@" &
    app=$!
    trap 'kill -TERM "$app" 2>/dev/null || true' INT TERM HUP
    while :; do
      wait "$app" && rc=0 || rc=$?
      kill -0 "$app" 2>/dev/null || break
    done
    trap 'exit 130' INT
    trap 'exit 143' TERM
    trap 'exit 129' HUP
    [ -e "$PRIVANTO_LAUNCHER_DIR/restart" ] && continue
    [ -s "$PRIVANTO_LAUNCHER_DIR/updater.pid" ] || break
    pid="$(cat "$PRIVANTO_LAUNCHER_DIR/updater.pid")"
    while [ ! -e "$PRIVANTO_LAUNCHER_DIR/restart" ] && kill -0 "$pid" 2>/dev/null; do
      sleep 0.2
    done
    [ -e "$PRIVANTO_LAUNCHER_DIR/restart" ] || break
  done
  return $rc
}
