#!/usr/bin/env bash
# Every test runs with HOME and the XDG folders pointing into one empty folder of the build
# tree: a test that reaches "the user's home" by any way but its own private one writes there.
#   untouched_home.sh prepare FOLDER   empties it before the tests
#   untouched_home.sh check FOLDER     fails, naming what is there, when anything was written
set -euo pipefail
folder=$2
case $1 in
prepare)
    rm -rf "$folder"
    mkdir -p "$folder"
    ;;
check)
    found=$(find "$folder" -mindepth 1 2>/dev/null | head -20)
    if [ -n "$found" ]; then
        echo "A test wrote into the home folder it was given instead of its own private one:"
        echo "$found"
        exit 1
    fi
    echo "the home folder the tests were given is untouched"
    ;;
esac
