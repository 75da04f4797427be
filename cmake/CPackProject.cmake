# SPDX-License-Identifier: MIT
# Read by cpack for each generator (CPACK_PROJECT_CONFIG_FILE). Debian
# packages install into /usr: they are made only from a tree configured for
# /usr, whose libraries lie in the folder Debian's rules give them.
if(CPACK_GENERATOR STREQUAL "DEB" AND NOT CPACK_WIZARD_INSTALL_PREFIX MATCHES "^/usr/?$")
  message(FATAL_ERROR "The Debian packages are made from a build tree configured for /usr; "
    "this one is configured for ${CPACK_WIZARD_INSTALL_PREFIX}. Configure one with "
    "-DCMAKE_INSTALL_PREFIX=/usr and run cpack there.")
endif()
