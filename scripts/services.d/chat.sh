# Assistant API peer: a chat-completions server on loopback, plain HTTP and
# HTTPS (certificate from a CA made here, kept apart from other peers' CAs).
# Sourced by scripts/test-services, which calls start_chat.
#
# Exports:
#   PRIVANTO_TEST_CHAT_URL        http://127.0.0.1:<port>/v1
#   PRIVANTO_TEST_CHAT_HTTPS_URL  https://127.0.0.1:<port>/v1
#   PRIVANTO_TEST_CHAT_CA_FILE    the CA that signed the HTTPS certificate
#   PRIVANTO_TEST_CHAT_LOG        folder with one JSON record per request
# How the peer answers is steered by the prompt; see chat_peer.py.

start_chat() {
  local dir="$WORK/chat" port tls_port
  mkdir -p "$dir/log"
  port="$(free_port)"
  tls_port="$(free_port)"
  while [ "$tls_port" = "$port" ]; do tls_port="$(free_port)"; done

  if ! {
    openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes \
      -keyout "$dir/ca.key" -out "$dir/ca.pem" -days 2 -subj "/CN=PRIVANTO chat test CA" \
      -addext "basicConstraints=critical,CA:TRUE" -addext "keyUsage=critical,keyCertSign,cRLSign" &&
    openssl req -new -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes \
      -keyout "$dir/server.key" -out "$dir/server.csr" -subj "/CN=127.0.0.1" &&
    printf '%s\n' "subjectAltName=IP:127.0.0.1,DNS:localhost" "basicConstraints=CA:FALSE" \
      "keyUsage=critical,digitalSignature" "extendedKeyUsage=serverAuth" >"$dir/server.ext" &&
    openssl x509 -req -in "$dir/server.csr" -CA "$dir/ca.pem" -CAkey "$dir/ca.key" \
      -CAcreateserial -days 2 -out "$dir/server.pem" -extfile "$dir/server.ext"
  } >"$dir/openssl.log" 2>&1; then
    echo "test-services: chat peer: could not make its certificates" >&2
    cat "$dir/openssl.log" >&2
    return 1
  fi

  /usr/bin/python3 "$ROOT/scripts/services.d/chat_peer.py" --port "$port" --tls-port "$tls_port" \
    --cert "$dir/server.pem" --key "$dir/server.key" --log "$dir/log" --ready "$dir/ready" \
    >"$dir/peer.log" 2>&1 &
  local pid=$!
  PIDS+=("$pid")

  wait_ready "chat peer" "$pid" "$dir/ready" "$dir/peer.log" || return 1

  export PRIVANTO_TEST_CHAT_URL="http://127.0.0.1:$port/v1"
  export PRIVANTO_TEST_CHAT_HTTPS_URL="https://127.0.0.1:$tls_port/v1"
  export PRIVANTO_TEST_CHAT_CA_FILE="$dir/ca.pem"
  export PRIVANTO_TEST_CHAT_LOG="$dir/log"
  echo "test-services: chat peer on 127.0.0.1:$port (https $tls_port)"
}
