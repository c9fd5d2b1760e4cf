# Mail peers for the tests: an SMTP server (STARTTLS + AUTH) that spools what it
# receives, the same server behind a certificate no test CA vouches for, and an
# IMAPS mailbox. Certificates are made fresh at every start.
#
#   PRIVANTO_TEST_CA_FILE                       CA that signed the good certificate
#   PRIVANTO_TEST_SMTP_HOST / _PORT / _USER / _PASSWORD
#   PRIVANTO_TEST_SMTP_BADCERT_PORT             same service, self-signed certificate
#   PRIVANTO_TEST_SMTP_SPOOL                    folder of received <n>.eml (+ <n>.json envelope)
#   PRIVANTO_TEST_IMAP_HOST / _PORT / _USER / _PASSWORD
#   PRIVANTO_TEST_IMAP_MAILDIR                  the mailbox's Maildir (made at the first login)

_mail_fail() {
  echo "test-services: $1" >&2
  shift
  for f in "$@"; do [ -f "$f" ] && sed 's/^/  /' "$f" >&2; done
  return 1
}

_mail_wait_port() { # port pid
  local _
  for _ in $(seq 1 100); do
    if (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null; then return 0; fi
    kill -0 "$2" 2>/dev/null || return 1
    sleep 0.05
  done
  return 1
}

_mail_certs() { # folder
  local d="$1" san="subjectAltName=DNS:localhost,IP:127.0.0.1"
  local ec=(-newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes)
  openssl req -x509 "${ec[@]}" -keyout "$d/ca.key" -out "$d/ca.crt" -days 2 \
    -subj "/CN=PRIVANTO test CA" >>"$d/openssl.log" 2>&1 &&
  openssl req "${ec[@]}" -keyout "$d/server.key" -out "$d/server.csr" \
    -subj "/CN=localhost" >>"$d/openssl.log" 2>&1 &&
  printf 'basicConstraints=CA:FALSE\nkeyUsage=digitalSignature\nextendedKeyUsage=serverAuth\n%s\n' "$san" \
    >"$d/server.ext" &&
  openssl x509 -req -in "$d/server.csr" -CA "$d/ca.crt" -CAkey "$d/ca.key" -CAcreateserial \
    -out "$d/server.crt" -days 2 -extfile "$d/server.ext" >>"$d/openssl.log" 2>&1 &&
  openssl req -x509 "${ec[@]}" -keyout "$d/bad.key" -out "$d/bad.crt" -days 2 \
    -subj "/CN=localhost" -addext "$san" >>"$d/openssl.log" 2>&1
}

start_mail() {
  local d="$WORK/mail"
  mkdir -p "$d"
  _mail_certs "$d" || { _mail_fail "could not make the mail certificates" "$d/openssl.log"; return 1; }
  chmod 644 "$d"/*.crt
  chmod 600 "$d"/*.key

  # --- SMTP -------------------------------------------------------------------
  local smtp_port bad_port smtp_user smtp_pw
  smtp_port="$(free_port)"
  bad_port="$(free_port)"
  smtp_user="remetente@privanto.test"
  smtp_pw="$(head -c 12 /dev/urandom | base64 | tr -d '/+=')"
  (umask 077 && printf '%s' "$smtp_pw" >"$d/smtp.pw")
  /usr/bin/python3 "$ROOT/scripts/services.d/smtp_peer.py" --port "$smtp_port" \
    --cert "$d/server.crt" --key "$d/server.key" \
    --bad-port "$bad_port" --bad-cert "$d/bad.crt" --bad-key "$d/bad.key" \
    --user "$smtp_user" --password-file "$d/smtp.pw" --spool "$d/spool" --ready "$d/smtp.ready" \
    >"$d/smtp.log" 2>&1 &
  local smtp_pid=$!
  PIDS+=("$smtp_pid")

  # --- IMAPS (Dovecot in the foreground) -----------------------------------------
  # Run as root, Dovecot drops to uid 65534 for the mailbox, so every folder on
  # the way must be passable by it; otherwise it keeps the caller's uid.
  local imap_port imap_user imap_pw v="$d/dovecot"
  imap_port="$(free_port)"
  imap_user="caixa@privanto.test"
  imap_pw="$(head -c 12 /dev/urandom | base64 | tr -d '/+=')"
  local uid gid internal_user internal_group login_user
  mkdir -p "$v/run" "$v/state" "$v/home"
  chmod 711 "$WORK"
  chmod 755 "$d" "$v" "$v/home"
  if [ "$(id -u)" -eq 0 ]; then
    uid=65534 gid=65534 internal_user=dovecot internal_group=dovecot login_user=dovenull
    chown "$uid:$gid" "$v/home"
  else
    uid="$(id -u)" gid="$(id -g)" internal_user="$(id -un)" internal_group="$(id -gn)" login_user="$(id -un)"
  fi
  (umask 077 && printf '%s:{PLAIN}%s:%s:%s::%s/home/%%u\n' "$imap_user" "$imap_pw" "$uid" "$gid" "$v" >"$v/users")
  if [ "$(id -u)" -eq 0 ]; then chgrp dovecot "$v/users" && chmod 640 "$v/users"; fi
  cat >"$v/dovecot.conf" <<CONF
base_dir = $v/run
state_dir = $v/state
log_path = $v/dovecot.log
protocols = imap
listen = 127.0.0.1
ssl = required
ssl_cert = <$d/server.crt
ssl_key = <$d/server.key
ssl_min_protocol = TLSv1.2
auth_mechanisms = plain login
# No slowing down after the wrong-password tests.
auth_failure_delay = 0
disable_plaintext_auth = yes
default_internal_user = $internal_user
default_internal_group = $internal_group
default_login_user = $login_user
passdb {
  driver = passwd-file
  args = scheme=PLAIN username_format=%u $v/users
}
userdb {
  driver = static
  args = uid=$uid gid=$gid home=$v/home/%u
}
mail_location = maildir:~/Maildir
first_valid_uid = 1
# No chroot, so that the same configuration runs without root too.
service imap-login {
  chroot =
  inet_listener imap {
    port = 0
  }
  inet_listener imaps {
    address = 127.0.0.1
    port = $imap_port
    ssl = yes
  }
}
# No penalty for the client address after the wrong-password tests.
service anvil {
  chroot =
  unix_listener anvil-auth-penalty {
    mode = 0
  }
}
service stats {
  inet_listener http {
    port = 0
  }
}
CONF
  dovecot -F -c "$v/dovecot.conf" >"$v/stdout.log" 2>&1 &
  local imap_pid=$!
  PIDS+=("$imap_pid")

  # --- wait for both -------------------------------------------------------------
  local _
  for _ in $(seq 1 200); do
    [ -f "$d/smtp.ready" ] && break
    kill -0 "$smtp_pid" 2>/dev/null || break
    sleep 0.05
  done
  [ -f "$d/smtp.ready" ] || { _mail_fail "the SMTP peer did not start" "$d/smtp.log"; return 1; }
  _mail_wait_port "$imap_port" "$imap_pid" ||
    { _mail_fail "Dovecot did not start" "$v/stdout.log" "$v/dovecot.log"; return 1; }

  export PRIVANTO_TEST_CA_FILE="$d/ca.crt"
  export PRIVANTO_TEST_SMTP_HOST=127.0.0.1 PRIVANTO_TEST_SMTP_PORT="$smtp_port"
  export PRIVANTO_TEST_SMTP_USER="$smtp_user" PRIVANTO_TEST_SMTP_PASSWORD="$smtp_pw"
  export PRIVANTO_TEST_SMTP_BADCERT_PORT="$bad_port" PRIVANTO_TEST_SMTP_SPOOL="$d/spool"
  export PRIVANTO_TEST_IMAP_HOST=127.0.0.1 PRIVANTO_TEST_IMAP_PORT="$imap_port"
  export PRIVANTO_TEST_IMAP_USER="$imap_user" PRIVANTO_TEST_IMAP_PASSWORD="$imap_pw"
  export PRIVANTO_TEST_IMAP_MAILDIR="$v/home/$imap_user/Maildir"
  echo "test-services: SMTP on 127.0.0.1:$smtp_port (self-signed on $bad_port), IMAPS on 127.0.0.1:$imap_port"
}
