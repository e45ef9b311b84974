#!/usr/bin/env bash
# A throwaway PostgreSQL cluster for the tests: "start DIR" creates a cluster in DIR (which must be empty
# or missing), listening only on a Unix socket in DIR, and prints the URI of its database "banking";
# "stop DIR" stops it and removes DIR. The server runs as an unprivileged user, as PostgreSQL requires: the
# caller, or the "postgres" user (else "nobody") when the caller is root. The cluster's superuser
# "banking_admin" logs in over the socket without a password; every other role logs in with its SCRAM
# password.
set -euo pipefail
action=${1:?usage: pg-throwaway.sh start|stop DIR}
dir=${2:?usage: pg-throwaway.sh start|stop DIR}
bin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)
[ -n "$bin" ] || { echo "PostgreSQL server binaries not found (Debian package postgresql)" >&2; exit 1; }

run_as=()
if [ "$(id -u)" -eq 0 ]; then
  owner=postgres
  id "$owner" >/dev/null 2>&1 || owner=nobody
  run_as=(runuser -u "$owner" --)
fi

case "$action" in
  start)
    mkdir -p "$dir"
    dir=$(cd "$dir" && pwd)
    [ -n "${owner:-}" ] && chown "$owner" "$dir"
    "${run_as[@]}" "$bin/initdb" -D "$dir/data" -U banking_admin --auth-local=scram-sha-256 \
      --auth-host=reject -E UTF8 --locale=C.UTF-8 >"$dir/initdb.log" 2>&1 ||
      { cat "$dir/initdb.log" >&2; exit 1; }
    # The superuser may log in over the socket without a password; everybody else needs theirs.
    printf 'local all banking_admin trust\nlocal all all scram-sha-256\n' >"$dir/data/pg_hba.conf"
    "${run_as[@]}" "$bin/pg_ctl" -D "$dir/data" -l "$dir/server.log" -w -t 60 \
      -o "-c listen_addresses='' -c unix_socket_directories='$dir' -c fsync=off -c max_connections=60" \
      start >/dev/null
    chmod 755 "$dir"
    "$bin/createdb" -h "$dir" -U banking_admin banking 2>/dev/null ||
      "${run_as[@]}" "$bin/createdb" -h "$dir" -U banking_admin banking
    encoded=$(printf '%s' "$dir" | sed 's#/#%2F#g')
    echo "postgresql://banking_admin@$encoded/banking"
    ;;
  stop)
    if [ -f "$dir/data/postmaster.pid" ]; then
      "${run_as[@]}" "$bin/pg_ctl" -D "$dir/data" -m immediate -w stop >/dev/null 2>&1 || true
    fi
    rm -rf "$dir"
    ;;
  *)
    echo "usage: pg-throwaway.sh start|stop DIR" >&2
    exit 2
    ;;
esac
