# SPDX-License-Identifier: MIT
# Run by cpack after the framework's packages (CPACK_POST_BUILD_SCRIPTS):
# the program's package, which carries the program's version, made by a
# second run with its own configuration into the same folder.
set(_out "${CPACK_PACKAGE_DIRECTORY}")
if(NOT _out)
  list(GET CPACK_PACKAGE_FILES 0 _first)
  get_filename_component(_out "${_first}" DIRECTORY)
endif()
execute_process(
  COMMAND "${CPACK_WIZARD_CPACK_COMMAND}" -G "${CPACK_GENERATOR}" --config "${CPACK_WIZARD_PROGRAM_CONFIG}"
          -B "${_out}"
  RESULT_VARIABLE _rc)
if(NOT _rc EQUAL 0)
  message(FATAL_ERROR "cpack could not make the program's package (${_rc})")
endif()
