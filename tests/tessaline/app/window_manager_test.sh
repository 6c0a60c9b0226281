#!/usr/bin/env bash
# Tessaline's main window under a real X server and window manager (Xvfb and openbox), driven
# with the X tools as a user would: the window opens where it was closed, exactly; rectangles
# nobody could reach are not restored; keys during the splash only remove the splash; a
# profile that cannot be read gives a message and a working window.
#
# Usage: window_manager_test.sh PATH-TO-TESSALINE
set -uo pipefail

program=$1
for tool in Xvfb openbox xdotool xwininfo; do
    command -v "$tool" >/dev/null || { echo "missing $tool: run tools/install-deps.sh"; exit 1; }
done

work=$(mktemp -d /tmp/tessaline-wm-XXXXXX)
export XDG_CONFIG_HOME=$work/config HOME=$work/home XDG_DATA_HOME=$work/home/.local/share
export XDG_CACHE_HOME=$work/home/.cache XDG_STATE_HOME=$work/home/.local/state
export XDG_RUNTIME_DIR=$work/runtime QT_QPA_PLATFORM=xcb
mkdir -p "$XDG_CONFIG_HOME" "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
profile=$XDG_CONFIG_HOME/tessaline.ini
unset WAYLAND_DISPLAY

Xvfb -displayfd 3 -screen 0 1280x900x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=:$(cat "$work/display")
openbox >/dev/null 2>&1 &
wm=$!
app=

cleanup() {
    [ -n "$app" ] && kill "$app" 2>/dev/null
    kill "$wm" "$xvfb" 2>/dev/null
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

# The main window's id once it is mapped (its title ends in " - Tessaline").
main_window() {
    xdotool search --sync --onlyvisible --name ' - Tessaline$' 2>/dev/null | head -n 1
}

start() {
    "$program" >>"$work/log" 2>&1 &
    app=$!
}

# A message box of the program's ("Tessaline"), if one shows.
message_box() {
    xdotool search --onlyvisible --name '^Tessaline$' 2>/dev/null | head -n 1
}

# File > Exit by the keyboard, then wait for the program to end; a message it shows on the
# way out is answered with Return, and counted in $messages_at_exit.
exit_by_menu() {
    local window message
    messages_at_exit=0
    window=$(main_window)
    xdotool windowactivate --sync "$window" 2>/dev/null
    sleep 0.3
    xdotool key --window "$window" alt+f
    sleep 0.3
    xdotool key x
    for _ in $(seq 80); do
        kill -0 "$app" 2>/dev/null || break
        message=$(message_box)
        if [ -n "$message" ]; then
            messages_at_exit=$((messages_at_exit + 1))
            xdotool windowactivate --sync "$message" 2>/dev/null
            xdotool key Return
            sleep 0.3
        fi
        sleep 0.1
    done
    kill "$app" 2>/dev/null && echo "the program did not end by File > Exit"
    wait "$app" 2>/dev/null
    app=
}

stored_rect() {
    local keys=(WindowX1 WindowY1 WindowX2 WindowY2) out=()
    for key in "${keys[@]}"; do
        out+=("$(sed -n "s/^$key=//p" "$profile")")
    done
    echo "${out[*]}"
}

# The outer frame of the main window as "left top right bottom".
frame_rect() {
    local window x y w h l r t b
    window=$(main_window)
    eval "$(xwininfo -id "$window" | awk '/Absolute upper-left X/ {print "x=" $NF}
        /Absolute upper-left Y/ {print "y=" $NF} /Width:/ {print "w=" $NF}
        /Height:/ {print "h=" $NF}')"
    read -r l r t b < <(xprop -id "$window" _NET_FRAME_EXTENTS | tr -d ',' | awk '{print $3, $4, $5, $6}')
    echo "$((x - l)) $((y - t)) $((x + w + r)) $((y + h + b))"
}

# Waits until the main window's frame is at "left top right bottom" (the stored rectangle is
# applied once the window manager has reported the frame), for at most 10 s.
wait_for_frame() {
    main_window >/dev/null
    for _ in $(seq 100); do
        [ "$(frame_rect 2>/dev/null)" == "$1" ] && return
        sleep 0.1
    done
}

write_rect() { # write_rect X1 Y1 X2 Y2
    printf '[Config]\nWindowX1=%s\nWindowY1=%s\nWindowX2=%s\nWindowY2=%s\n' "$@" >"$profile"
}

# 1. A first run opens at the first-run rectangle (the outer frame), and three start/exit
#    cycles write back exactly the same four numbers.
start
wait_for_frame "16 16 784 574"
check "first-run frame" "16 16 784 574" "$(frame_rect)"
exit_by_menu
check "rectangle after run 1" "16 16 784 574" "$(stored_rect)"
for run in 2 3; do
    start
    wait_for_frame "16 16 784 574"
    exit_by_menu
    check "rectangle after run $run" "16 16 784 574" "$(stored_rect)"
done

# 2. A moved window reopens exactly where it was.
start
wait_for_frame "16 16 784 574"
xdotool windowmove "$(main_window)" 200 150
sleep 0.5
moved=$(frame_rect)
exit_by_menu
check "moved rectangle stored" "$moved" "$(stored_rect)"
start
wait_for_frame "$moved"
check "moved window reopens there" "$moved" "$(frame_rect)"
exit_by_menu
check "moved rectangle kept" "$moved" "$(stored_rect)"

# 3. Stored rectangles nobody could reach, or of gigabytes, open reachable and on screen; a
#    reachable one opens exactly as stored.
while read -r what x1 y1 x2 y2 expected; do
    write_rect "$x1" "$y1" "$x2" "$y2"
    start
    wait_for_frame "${expected//_/ }"
    check "$what" "${expected//_/ }" "$(frame_rect)"
    exit_by_menu
done <<'CASES'
huge 100000 100000 100000 100000 16_16_784_574
huge-size 16 16 100000 100000 0_0_1280_900
off-left -2000 100 -1232 658 16_16_784_574
off-right 5000 16 5768 574 16_16_784_574
above -2000 -2000 784 574 16_16_784_574
inverted 5000 16 784 574 16_16_784_574
zero 0 0 0 0 16_16_784_574
normal 300 200 1000 700 300_200_1000_700
CASES

# 4. Keys during the splash only remove the splash.
rm -f "$profile"
for key in Escape Delete ctrl+w; do
    start
    main_window >/dev/null
    sleep 0.15
    xdotool key "$key"
    sleep 1
    check "window still shown after $key during the splash" 1 \
        "$(xdotool search --onlyvisible --name ' - Tessaline$' | wc -l)"
    exit_by_menu
done

# 5. A profile that cannot be read: a message, then a working window; the path stays as it was.
for kind in folder pipe; do
    rm -rf "$profile"
    if [ $kind = folder ]; then mkdir "$profile"; else mkfifo "$profile"; fi
    start
    message=$(xdotool search --sync --onlyvisible --name '^Tessaline$' | head -n 1)
    check "a message for a $kind" 1 "$([ -n "$message" ] && echo 1)"
    xdotool windowactivate --sync "$message" 2>/dev/null
    xdotool key Return
    check "a window despite a $kind" 1 "$([ -n "$(main_window)" ] && echo 1)"
    exit_by_menu
    check "leaving says that the profile was left alone" 1 "$messages_at_exit"
    if [ $kind = folder ]; then
        check "the folder left alone" directory "$(stat -c %F "$profile" | cut -d' ' -f1)"
    else
        check "the pipe left alone" fifo "$(stat -c %F "$profile" | cut -d' ' -f1)"
    fi
done

echo "$passed passed, $failed failed"
[ $failed -eq 0 ]
