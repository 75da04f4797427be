# SPDX-License-Identifier: MIT
# Configures, builds and runs tests/consumer against the installed package.
# cmake -DPREFIX= -DSOURCE= -DBINARY= -DGENERATOR= -DCXX= -DBUILD_TYPE= -P consumer.cmake
function(run what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "consumer: ${what} failed (${rc})")
  endif()
endfunction()

file(REMOVE_RECURSE "${BINARY}")
# Only the installed package may be found, never this build tree.
run(configure "${CMAKE_COMMAND}" -S "${SOURCE}" -B "${BINARY}" -G "${GENERATOR}"
    "-DCMAKE_CXX_COMPILER=${CXX}" "-DCMAKE_BUILD_TYPE=${BUILD_TYPE}"
    "-DCMAKE_PREFIX_PATH=${PREFIX}" -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF)
run(build "${CMAKE_COMMAND}" --build "${BINARY}")
run(run "${BINARY}/wizard_consumer")
