#!/usr/bin/env bash
# The manual page of tessaline-scan names the same options as its --help, and the same exit
# statuses.
set -euo pipefail
scan=${1:?usage: man_page_test.sh TESSALINE_SCAN MANUAL_PAGE}
page=${2:?}

# Option names, and the modes as --mode=NAME.
options_of() { grep -oE -- '--[a-z][a-z-]*(=[a-z][a-z-]*)?' | sort -u; }
help_options=$("$scan" --help | options_of)
# roff writes a minus as "\-".
page_options=$(sed 's/\\-/-/g; s/^\.[A-Z]* //' "$page" | tr -d '[]' | options_of)

status=0
if [ "$help_options" != "$page_options" ]; then
  echo "options differ between --help and the manual page:"
  diff <(echo "$help_options") <(echo "$page_options") || true
  status=1
fi
for code in 0 2 64; do
  if ! grep -q -- "^\.B $code\$" "$page"; then
    echo "exit status $code is not in the manual page"
    status=1
  fi
done
exit $status
