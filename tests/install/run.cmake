# SPDX-License-Identifier: MIT
# run(WHAT COMMAND...): runs COMMAND, shows what it printed, sets `output` in
# the caller to its standard output, and fails the script, naming WHAT, when
# it fails. Included by the install tests' scripts.
function(run what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out)
  message("${out}")
  if(NOT rc EQUAL 0)
    get_filename_component(script "${CMAKE_SCRIPT_MODE_FILE}" NAME_WE)
    message(FATAL_ERROR "${script}: ${what} failed (${rc})")
  endif()
  set(output "${out}" PARENT_SCOPE)
endfunction()
