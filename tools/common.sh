# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# Shared by tools/run, tools/test and tools/soak. Source it from the
# repository root.

# shellcheck source=tools/deps.sh
source tools/deps.sh

# wizard_configure BUILD_DIR [CMAKE_ARGS...]
# Configures the project into BUILD_DIR with Ninja and RelWithDebInfo.
wizard_configure() {
  local dir=$1
  shift
  if [[ -f $dir/CMakeCache.txt ]] && ! grep -qx 'CMAKE_GENERATOR:INTERNAL=Ninja' "$dir/CMakeCache.txt"; then
    echo "error: $dir/ was configured with another CMake generator; remove it (rm -rf $dir) and try again." >&2
    return 1
  fi
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
}

# wizard_sanitizer_env
# Exports the options of every run of the ASan+UBSan build: leak checking
# on, with tools/lsan.supp hiding only leaks that live in system libraries
# (see the comments there); stop at the first error with a stack. Anything
# the user already set is appended, so it can override these.
wizard_sanitizer_env() {
  export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
  export LSAN_OPTIONS="suppressions=$PWD/tools/lsan.supp:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"
}
