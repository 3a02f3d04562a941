#!/bin/sh
# Builds the browser edition (the web preset) and serves its site on
# 127.0.0.1 at a free port, printing the address to open; Ctrl-C ends it.
set -eu
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake --preset web >/dev/null
cmake --build --preset web -j "$(nproc 2>/dev/null || echo 2)"

site=build/web/site
# A free port, asked of the system; the server then takes it over.
port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
echo "The saver page: http://127.0.0.1:$port/ (Ctrl-C ends the server)"
exec python3 -m http.server "$port" --bind 127.0.0.1 --directory "$site"
