#!/usr/bin/env bash
# Installs what is missing, builds and starts the designer.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
if [ -x build/bin/valdrin ]; then
  exec build/bin/valdrin "$@"
fi
exec build/bin/valdrin-cli --help
