#!/usr/bin/env bash
# Installs what is missing, builds and starts the program. Arguments go to the
# program; with no desktop program built yet it starts kvedra-cli.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup-debian.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)"
if [ -x build/ui/kvedra ]; then
  exec build/ui/kvedra "$@"
fi
exec build/cli/kvedra-cli "$@"
