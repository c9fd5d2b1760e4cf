# Download server peer: an HTTPS file server on loopback for the companion
# files and the program updates (certificate from a CA made here, kept apart
# from other peers' CAs). Sourced by scripts/test-services, which calls
# start_downloads.
#
# Exports:
#   PRIVANTO_TEST_DOWNLOAD_URL      https://127.0.0.1:<port>
#   PRIVANTO_TEST_DOWNLOAD_ROOT     the folder it serves (tests write their releases there)
#   PRIVANTO_TEST_DOWNLOAD_CA_FILE  the CA that signed its certificate
# Path prefixes make it misbehave; see downloads_peer.py.

start_downloads() {
  local dir="$WORK/downloads" port
  mkdir -p "$dir/root"
  port="$(free_port)"

  if ! {
    openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes \
      -keyout "$dir/ca.key" -out "$dir/ca.pem" -days 2 -subj "/CN=PRIVANTO download test CA" \
      -addext "basicConstraints=critical,CA:TRUE" -addext "keyUsage=critical,keyCertSign,cRLSign" &&
    openssl req -new -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes \
      -keyout "$dir/server.key" -out "$dir/server.csr" -subj "/CN=127.0.0.1" &&
    printf '%s\n' "subjectAltName=IP:127.0.0.1,DNS:localhost" "basicConstraints=CA:FALSE" \
      "keyUsage=critical,digitalSignature" "extendedKeyUsage=serverAuth" >"$dir/server.ext" &&
    openssl x509 -req -in "$dir/server.csr" -CA "$dir/ca.pem" -CAkey "$dir/ca.key" \
      -CAcreateserial -days 2 -out "$dir/server.pem" -extfile "$dir/server.ext"
  } >"$dir/openssl.log" 2>&1; then
    echo "test-services: download peer: could not make its certificates" >&2
    cat "$dir/openssl.log" >&2
    return 1
  fi

  /usr/bin/python3 "$ROOT/scripts/services.d/downloads_peer.py" --port "$port" \
    --cert "$dir/server.pem" --key "$dir/server.key" --root "$dir/root" --ready "$dir/ready" \
    >"$dir/peer.log" 2>&1 &
  local pid=$!
  PIDS+=("$pid")

  wait_ready "download peer" "$pid" "$dir/ready" "$dir/peer.log" || return 1

  export PRIVANTO_TEST_DOWNLOAD_URL="https://127.0.0.1:$port"
  export PRIVANTO_TEST_DOWNLOAD_ROOT="$dir/root"
  export PRIVANTO_TEST_DOWNLOAD_CA_FILE="$dir/ca.pem"
  echo "test-services: download peer on 127.0.0.1:$port"
}
