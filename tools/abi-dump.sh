#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Usage: abi-dump.sh LIBRARY INCLUDE_DIR
# Prints LIBRARY's ABI as abidw writes it, reduced to what the public headers
# under INCLUDE_DIR declare, with nothing that depends on where it was built.
# The one set of options both the baseline (tools/abi-baseline) and the
# check (tests/install/check-abi.sh) use.
set -euo pipefail
exec abidw --headers-dir "$2" --drop-private-types --no-corpus-path --no-comp-dir-path \
  --no-show-locs --no-elf-needed --type-id-style hash "$1"
