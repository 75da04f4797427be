# SPDX-License-Identifier: MIT
# gnu_libdir(PREFIX OUT): the library folder GNUInstallDirs gives a plain
# project configured for PREFIX with the compiler CXX, into OUT. What the
# install tests compare the framework's folder with. Included by their
# scripts, which set BINARY, GENERATOR and CXX.
function(gnu_libdir prefix out)
  string(MAKE_C_IDENTIFIER "${prefix}" id)
  set(dir "${BINARY}/gnuinstalldirs-${id}")
  file(REMOVE_RECURSE "${dir}")
  file(WRITE "${dir}/src/CMakeLists.txt" "# SPDX-License-Identifier: MIT
cmake_minimum_required(VERSION 3.25)
project(GnuInstallDirs LANGUAGES CXX)
include(GNUInstallDirs)
file(WRITE \"\${CMAKE_BINARY_DIR}/libdir.txt\" \"\${CMAKE_INSTALL_LIBDIR}\")
")
  execute_process(COMMAND "${CMAKE_COMMAND}" -S "${dir}/src" -B "${dir}/build" -G "${GENERATOR}"
                          "-DCMAKE_CXX_COMPILER=${CXX}" "-DCMAKE_INSTALL_PREFIX=${prefix}"
                  RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "a plain project with GNUInstallDirs does not configure for ${prefix}:\n${err}")
  endif()
  file(READ "${dir}/build/libdir.txt" libdir)
  set(${out} "${libdir}" PARENT_SCOPE)
endfunction()
