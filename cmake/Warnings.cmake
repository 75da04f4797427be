# SPDX-License-Identifier: MIT
# wizard_warnings(TARGET...): the compiler warnings this project holds its
# own code to, set on each of its targets rather than on the whole
# directory, so that a project that adds this one as a subdirectory keeps
# its own flags.
function(wizard_warnings)
  foreach(_target IN LISTS ARGN)
    target_compile_options(${_target} PRIVATE -Wall -Wextra)
  endforeach()
endfunction()
