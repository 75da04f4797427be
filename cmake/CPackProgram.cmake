# SPDX-License-Identifier: MIT
# Run by cpack after the framework's packages (CPACK_POST_BUILD_SCRIPTS):
# the program's package, which carries the program's version, made by a
# second run with its own configuration, in a folder of its own (the first
# run still copies its packages out of its working folder after this), and
# put beside the others.
set(_out "${CPACK_PACKAGE_DIRECTORY}")
if(NOT _out)
  list(GET CPACK_PACKAGE_FILES 0 _first)
  get_filename_component(_out "${_first}" DIRECTORY)
endif()
set(_work "${_out}/_CPack_Program")
file(REMOVE_RECURSE "${_work}")
execute_process(
  COMMAND "${CPACK_WIZARD_CPACK_COMMAND}" -G "${CPACK_GENERATOR}" --config "${CPACK_WIZARD_PROGRAM_CONFIG}"
          -B "${_work}"
  RESULT_VARIABLE _rc)
if(NOT _rc EQUAL 0)
  message(FATAL_ERROR "cpack could not make the program's package (${_rc})")
endif()
file(GLOB _made LIST_DIRECTORIES false "${_work}/*.*")
file(COPY ${_made} DESTINATION "${_out}")
file(REMOVE_RECURSE "${_work}")
