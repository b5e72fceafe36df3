#!/usr/bin/env bash
# Fails when a source file is not in the format of .clang-format; prints what would change.
set -euo pipefail
clang_format=$1
cd "$2"
find puzzle stagefile widgets selectdialog mainwindow tools tests -name '*.cpp' -o -name '*.h' \
  | sort | xargs "$clang_format" --dry-run -Werror
