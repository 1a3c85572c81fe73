#!/usr/bin/env bash
# Sets up, builds and starts the English program on its default project.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
exec build/dor32nexoEN "$@"
