#!/bin/sh
# A stand-in for the desktop's browser in the help tests: it records the
# page it was asked to show beside itself and shows nothing.
printf '%s\n' "$@" >"$(dirname "$0")/browser-record.txt"
