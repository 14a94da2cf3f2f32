#!/usr/bin/env bash
# Installs the pinned npm packages the suite runs with (the SWF player of Cercavox9x) when they
# are missing or older than their lock file; npm checks them against the lock's hashes.
# Debian's npm is installed only when there is no npm command: a Node from elsewhere conflicts.
set -euo pipefail
cd "$(dirname "$0")/.."

dir=flashplayer/player
installed="$dir/node_modules/.package-lock.json"
if [ -f "$installed" ] && [ "$installed" -nt "$dir/package-lock.json" ]; then
  exit 0
fi

if ! command -v npm >/dev/null; then
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends npm
fi
(cd "$dir" && npm ci --ignore-scripts --no-audit --no-fund --loglevel=error)
