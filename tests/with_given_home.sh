#!/usr/bin/env bash
# Runs a test program with HOME and the XDG folders in the folder the tests are given (see
# tests/CMakeLists.txt): whatever a test writes into "the user's home" lands there, where the
# check after the tests finds it, never in the real home.
given=$1
shift
export HOME=$given XDG_CONFIG_HOME=$given/.config XDG_DATA_HOME=$given/.local/share
export XDG_CACHE_HOME=$given/.cache XDG_STATE_HOME=$given/.local/state
export XDG_RUNTIME_DIR=$given/runtime QT_QPA_PLATFORM=offscreen
exec "$@"
