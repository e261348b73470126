#!/usr/bin/env bash
# Runs the whole suite again with every test database on a PostgreSQL server:
# a throwaway one, started here in a temporary folder and stopped at the end,
# also when tests fail. Needs the build of scripts/test.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
dir=$(mktemp -d /tmp/kvedra-pg.XXXXXX)
trap 'bash scripts/pg-test-server.sh stop "$dir"' EXIT
KVEDRA_TEST_PG=$(bash scripts/pg-test-server.sh start "$dir")
export KVEDRA_TEST_PG QT_QPA_PLATFORM=offscreen
echo "PostgreSQL-testserver: $KVEDRA_TEST_PG"
ctest --test-dir "$build" --output-on-failure -j"$(($(nproc) + 1))"
