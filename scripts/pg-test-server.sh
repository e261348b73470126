#!/usr/bin/env bash
# A throwaway PostgreSQL server for the tests, on a Unix socket in its own folder.
#
#   scripts/pg-test-server.sh start DIR   makes DIR, starts the server, prints the
#                                         address the tests take (KVEDRA_TEST_PG)
#   scripts/pg-test-server.sh stop DIR    stops it and removes DIR
#
# As root the server runs as the postgres user (initdb refuses root).
set -euo pipefail
cmd=${1:-}
dir=${2:-}
[ -n "$cmd" ] && [ -n "$dir" ] || { echo "brug: $0 start|stop MAPPE" >&2; exit 2; }

bin=""
for d in /usr/lib/postgresql/*/bin; do
  [ -x "$d/initdb" ] && bin=$d
done
[ -n "$bin" ] || { echo "PostgreSQL-serveren er ikke installeret (scripts/setup-debian.sh)" >&2; exit 1; }

as_owner() {
  if [ "$(id -u)" -eq 0 ]; then
    runuser -u postgres -- "$@"
  else
    "$@"
  fi
}

case "$cmd" in
start)
  mkdir -p "$dir"
  [ "$(id -u)" -eq 0 ] && chown postgres: "$dir"
  as_owner "$bin/initdb" -D "$dir/data" -A trust -U postgres -E UTF8 --locale=C.UTF-8 >"$dir/initdb.log" 2>&1 ||
    { cat "$dir/initdb.log" >&2; exit 1; }
  # The server listens on a Unix socket in its own folder only, so no port is
  # shared with anything: the port merely names the socket.
  port=5432
  as_owner "$bin/pg_ctl" -D "$dir/data" -l "$dir/server.log" \
    -o "-k $dir -p $port -c listen_addresses='' -c fsync=off -c synchronous_commit=off -c full_page_writes=off -c max_connections=200" \
    -w start >/dev/null || { cat "$dir/server.log" >&2; exit 1; }
  as_owner "$bin/createdb" -h "$dir" -p "$port" -U postgres kvedra_test
  # The socket folder in the host part, so the address needs no "&" in a shell.
  case "$dir" in
  /*) abs=$dir ;;
  *) abs=$PWD/$dir ;;
  esac
  host=$(printf '%s' "$abs" | sed 's|%|%25|g; s|/|%2F|g; s| |%20|g')
  echo "postgresql://postgres@$host:$port/kvedra_test"
  ;;
stop)
  if [ -d "$dir/data" ]; then
    as_owner "$bin/pg_ctl" -D "$dir/data" -m immediate stop >/dev/null 2>&1 || true
  fi
  rm -rf "$dir"
  ;;
*)
  echo "brug: $0 start|stop MAPPE" >&2
  exit 2
  ;;
esac
