#!/usr/bin/env bash
# Installs what is missing, builds and starts the program. Arguments go to the
# program; with no desktop program built yet it starts kvedra-cli.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup-debian.sh
# Ninja for a new build folder; one made earlier keeps its own generator.
generator=()
[ -f build/CMakeCache.txt ] || generator=(-G Ninja)
cmake -S . -B build "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)"
if [ -x build/ui/kvedra ]; then
  exec build/ui/kvedra "$@"
fi
exec build/cli/kvedra-cli "$@"
