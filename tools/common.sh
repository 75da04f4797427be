# shellcheck shell=bash
# Shared by tools/run and tools/test. Source it from the repository root.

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
