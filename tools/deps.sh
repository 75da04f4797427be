#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the Debian packages this project needs to build, test and run.
#
# Sourced by tools/run and tools/test (which then call wizard_install_deps),
# or run directly: `bash tools/deps.sh`.
#
# Only packages that are not installed yet are requested, so a machine that
# already has everything never touches the network. `apt-get update` runs once,
# and only when something is missing.

# The one list of packages. Keep it here and nowhere else.
WIZARD_APT_PACKAGES=(
  # toolchain
  build-essential
  cmake
  ninja-build
  # Qt 6 Widgets (Qt6Test's CMake config ships in qt6-base-dev; its runtime
  # library is a separate package on Debian 12)
  qt6-base-dev
  qt6-base-dev-tools
  libqt6test6
  libgl-dev
  # the X server's key events as the held-key watch reads them (xcb/xproto.h)
  libxcb1-dev
  # Qt's linguist tools: CMake's Qt6LinguistTools (qt6-tools-dev) and the
  # lupdate/lrelease programs (qt6-l10n-tools), for the framework's translations
  qt6-tools-dev
  qt6-l10n-tools
  # the Qt Designer plugin: Designer's and QUiLoader's headers and CMake
  # packages come with qt6-tools-dev; their libraries, and Designer itself
  # to try the plugin in
  libqt6designer6
  libqt6uitools6
  designer-qt6
  # draws the scalable application icon
  libqt6svg6
  # headless X server and tools used by the end-to-end tests
  xvfb
  xauth
  xdotool
  libx11-dev
  x11-utils
  imagemagick
  # locale sources, compiled by the environment matrix test when missing
  locales
  # desktop entry and AppStream checks, and the screen-reader test over AT-SPI
  desktop-file-utils
  appstream
  at-spi2-core
  dbus-daemon
  python3-pyatspi
  # the screen reader the page-change test listens to (its debug log)
  orca
  # the API reference (docs target)
  doxygen
  # the benchmarks' instruction counts (callgrind) and its client requests
  valgrind
  # Debian packages: dpkg-shlibdeps (dpkg-dev) and file for cpack's
  # dependencies, lintian to check the packages
  dpkg-dev
  file
  lintian
  # fonts, so that text metrics are the same on every machine
  fonts-liberation
  fonts-dejavu-core
  # the desktops the end-to-end tests bring up: a window manager on Xvfb
  # (with xprop, xwininfo from x11-utils and xrandr), and a headless Wayland
  # compositor with Qt's Wayland plugin; help2man makes the manual page
  openbox
  x11-xserver-utils
  weston
  qt6-wayland
  help2man
  # KDE's build tools: the version header and file, export and CamelCase
  # headers, the logging categories, the pkg-config files
  extra-cmake-modules
  # the Qt help file of the reference (qhelpgenerator)
  qt6-documentation-tools
  # the ABI check of the shared libraries (abidw, abidiff)
  abigail-tools
  # consumers without CMake: Meson and a plain Makefile through pkg-config
  meson
  pkg-config
  # the Python bindings: the distribution's PyQt6 (built against its Qt),
  # PyQt6's .sip files, sip-build and PyQt-builder
  python3-pyqt6
  pyqt6-dev
  sip-tools
  python3-pyqtbuild
)

# Prints the packages from WIZARD_APT_PACKAGES that are not installed.
wizard_missing_packages() {
  local pkg status
  for pkg in "${WIZARD_APT_PACKAGES[@]}"; do
    # Status-Abbrev is e.g. "ii " (installed) or "un " / "rc " (not installed);
    # the second letter is the current state.
    status=$(dpkg-query -W -f='${db:Status-Abbrev}' "$pkg" 2>/dev/null || true)
    if [[ ${status:1:1} != i ]]; then
      printf '%s\n' "$pkg"
    fi
  done
}

wizard_install_deps() {
  if ! command -v dpkg-query >/dev/null 2>&1; then
    echo "deps: dpkg-query not found; this script expects Debian 12 (or a close relative)." >&2
    return 1
  fi

  local missing=()
  mapfile -t missing < <(wizard_missing_packages)
  if ((${#missing[@]} == 0)); then
    return 0
  fi

  local as_root=()
  if [[ $(id -u) -ne 0 ]]; then
    if ! command -v sudo >/dev/null 2>&1; then
      echo "deps: missing packages: ${missing[*]}" >&2
      echo "deps: not running as root and sudo is not available; install them as root:" >&2
      echo "        apt-get update && apt-get install -y ${missing[*]}" >&2
      return 1
    fi
    as_root=(sudo)
  fi

  echo "deps: installing missing packages: ${missing[*]}"
  local apt=("${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -q -o DPkg::Lock::Timeout=300 -o Dpkg::Use-Pty=0)
  "${apt[@]}" update || return
  "${apt[@]}" install -y "${missing[@]}" </dev/null || return

  # Make sure it really worked (a package name could have been dropped from
  # the archive, for instance).
  mapfile -t missing < <(wizard_missing_packages)
  if ((${#missing[@]} != 0)); then
    echo "deps: still missing after apt-get install: ${missing[*]}" >&2
    return 1
  fi
}

# Run directly rather than sourced: install and report.
if [[ ${BASH_SOURCE[0]} == "$0" ]]; then
  set -euo pipefail
  wizard_install_deps
  echo "deps: all packages present."
fi
