#!/bin/sh
# Runs a command against a vorlix-appserver of its own on the loopback
# network: a fresh root for the server (its demo database and a self-signed
# certificate), a free port, and the server stopped afterwards.
#   with-appserver.sh SERVER-PROGRAM ROOT COMMAND
# COMMAND runs in sh with APPSERVER_ADDRESS (127.0.0.1:port), SERVER_ROOT and
# VORLIX_APPSERVER_CA set.
set -eu
server_program=$1
root=$2
command=$3
here=$(dirname "$0")

rm -rf "$root"
SERVER_ROOT="$root/server"
mkdir -p "$SERVER_ROOT"
VORLIX_ROOT="$SERVER_ROOT" "$here/../../scripts/make-appserver-cert" "$SERVER_ROOT/appserver" >/dev/null
# Its output goes to files, so that it never holds the test runner's output open.
VORLIX_ROOT="$SERVER_ROOT" "$server_program" --listen 127.0.0.1 --port 0 >"$root/server.out" 2>"$root/server.log" &
server=$!
trap 'kill $server 2>/dev/null; wait $server 2>/dev/null || true' EXIT

port=""
# The server makes its demo database first: up to a minute on a loaded machine.
for _ in $(seq 1 600); do
  port=$(sed -n 's/.*escuchando en 127\.0\.0\.1:\([0-9]*\) .*/\1/p' "$root/server.log")
  [ -n "$port" ] && break
  kill -0 $server 2>/dev/null || { cat "$root/server.log"; exit 1; }
  sleep 0.1
done
[ -n "$port" ] || { echo "the server did not start"; exit 1; }

export APPSERVER_ADDRESS="127.0.0.1:$port" SERVER_ROOT
export VORLIX_APPSERVER_CA="$SERVER_ROOT/appserver/ca.pem"
mkdir -p "$root/client"
VORLIX_ROOT="$root/client" sh -c "$command"
