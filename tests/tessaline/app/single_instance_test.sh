#!/usr/bin/env bash
# One running Tessaline per user and display, with two (and three) real processes: a second
# start hands its folder to the running window and ends at once; a socket left by a copy that
# was killed does not keep the next start from running.
#
# Usage: single_instance_test.sh PATH-TO-TESSALINE
set -uo pipefail

program=$1
work=$(mktemp -d /tmp/tessaline-single-XXXXXX)
export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data
export XDG_CACHE_HOME=$work/cache XDG_STATE_HOME=$work/state XDG_RUNTIME_DIR=$work/runtime
export QT_QPA_PLATFORM=offscreen DISPLAY=:single-instance-test
unset WAYLAND_DISPLAY
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR" "$work/pictures/holiday"
chmod 700 "$XDG_RUNTIME_DIR"
socket=$XDG_RUNTIME_DIR/tessaline-_single-instance-test.socket
pids=()

cleanup() {
    for pid in "${pids[@]}"; do kill -9 "$pid" 2>/dev/null; done
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

passed=0
failed=0
check() { # check WHAT EXPECTED ACTUAL
    if [ "$2" == "$3" ]; then
        passed=$((passed + 1))
    else
        failed=$((failed + 1))
        echo "FAIL: $1: expected '$2', got '$3'"
    fi
}

# Waits until the running copy answers on its socket.
wait_for_socket() {
    for _ in $(seq 300); do [ -S "$socket" ] && return 0; sleep 0.1; done
    return 1
}

# Starts a second copy with the arguments, in the background; its exit status within 30 s.
second_start() {
    "$program" "$@" >"$work/second.out" 2>&1 &
    local pid=$!
    for _ in $(seq 300); do
        kill -0 "$pid" 2>/dev/null || { wait "$pid"; echo $?; return; }
        sleep 0.1
    done
    kill -9 "$pid" 2>/dev/null
    echo "still running"
}

"$program" >"$work/first.out" 2>&1 &
first=$!
pids+=("$first")
wait_for_socket
check "the first start listens" "yes" "$([ -S "$socket" ] && echo yes || echo no)"

check "a second start with a folder ends" "0" "$(second_start "$work/pictures/holiday")"
check "it says the folder went to the running window" \
    "tessaline: handed over to the running window" "$(grep -v '^QStandardPaths' "$work/second.out")"
check "a second start with a missing folder ends" "0" "$(second_start "$work/pictures/none")"
check "it says what is missing" "tessaline: $work/pictures/none: No such file or directory" \
    "$(grep -v '^QStandardPaths' "$work/second.out")"
check "the first copy still runs" "yes" "$(kill -0 "$first" 2>/dev/null && echo yes || echo no)"

# The first copy is killed: its socket stays behind, and the next start runs all the same.
kill -9 "$first"
wait "$first" 2>/dev/null
check "a crashed copy leaves its socket" "yes" "$([ -S "$socket" ] && echo yes || echo no)"
"$program" >"$work/third.out" 2>&1 &
third=$!
pids+=("$third")
sleep 1
wait_for_socket
check "a start after a crash keeps running" "yes" \
    "$(kill -0 "$third" 2>/dev/null && echo yes || echo no)"
check "and takes later starts" "0" "$(second_start "$work/pictures")"
check "it says the folder went to the running window" \
    "tessaline: handed over to the running window" "$(grep -v '^QStandardPaths' "$work/second.out")"

echo "$passed checks passed, $failed failed"
[ "$failed" -eq 0 ]
