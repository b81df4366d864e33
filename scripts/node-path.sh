#!/usr/bin/env bash
# Prints the folder of the node modules Debian packages (where node-acorn is).
for d in /usr/share/nodejs /usr/lib/nodejs /usr/share/javascript; do
  if [ -d "$d/acorn" ]; then
    echo "$d"
    exit 0
  fi
done
echo "no folder of Debian's node modules with acorn (apt-get install node-acorn)" >&2
exit 1
