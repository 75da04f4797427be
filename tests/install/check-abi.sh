#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Usage: check-abi.sh PREFIX SOURCE_DIR
#
# Compares the ABI of the shared libraries installed in PREFIX with the
# baseline in SOURCE_DIR/abi/ (abidiff). An incompatible change fails with
# abidiff's report: the fix is a new SOVERSION and a new baseline together
# (abi/README.md). A compatible change (new API) passes, with the report.
# The baseline's SONAME must be the library's: a SOVERSION changed without a
# new baseline fails too.
set -euo pipefail
prefix=$1 src=$2
failures=0
mapfile -t libs < <(find "$prefix" -name 'libWizardFramework*.so.*.*.*' -type f | sort)
((${#libs[@]} == 2)) || { echo "FAILED: expected the two libraries under $prefix, found ${libs[*]}" >&2; exit 1; }
for lib in "${libs[@]}"; do
  name=$(basename "$lib")
  name=${name%%.so.*}
  baseline=$src/abi/$name.abi
  [[ -f $baseline ]] || { echo "FAILED: no baseline $baseline" >&2; failures=$((failures + 1)); continue; }
  soname=$(readelf -d "$lib" | sed -n 's/.*Library soname: \[\(.*\)\]/\1/p')
  recorded=$(grep -o "soname='[^']*'" "$baseline" | head -1 | cut -d"'" -f2)
  if [[ $soname != "$recorded" ]]; then
    echo "FAILED: $name is $soname, the baseline $recorded: a new SOVERSION takes a new baseline (bash tools/abi-baseline)" >&2
    failures=$((failures + 1))
    continue
  fi
  # abidiff's status is a bit field: 1 error, 2 usage, 4 ABI change,
  # 8 incompatible ABI change.
  status=0
  report=$(abidiff --no-show-locs "$baseline" "$lib") || status=$?
  # abidiff counts additions as changes too: what breaks is anything removed
  # or changed (a function's types, a class's layout reached from one).
  broken=$(grep -E 'changes summary: .*\b[1-9][0-9]* (Removed|Changed)' <<<"$report" || true)
  if ((status & 3)); then
    echo "$report" >&2
    echo "FAILED: abidiff could not compare $name (status $status)" >&2
    failures=$((failures + 1))
  elif ((status & 8)) || [[ -n $broken ]]; then
    echo "$report" >&2
    echo "FAILED: $name breaks the ABI of $recorded: bump WizardFramework_SOVERSION and the baseline together (abi/README.md)" >&2
    failures=$((failures + 1))
  elif ((status & 4)); then
    echo "$report"
    echo "$name: compatible ABI change (new API); bash tools/abi-baseline records it"
  else
    echo "$name: the ABI of $recorded, unchanged"
  fi
done
((failures == 0)) || exit 1
