# SPDX-License-Identifier: MIT
# Where the framework's libraries go, by the prefix the tree is configured
# for: GNUInstallDirs' folder for it, as a plain project gets it. On Debian
# that is the multiarch folder for /usr, as Debian's rules want (and the
# packages, made from such a tree, have), and lib or lib64 for any other
# prefix, never the multiarch folder. Checked in the cache and in the
# install rules of the shared libraries, their pkg-config and CMake files.
# cmake -DSOURCE= -DBINARY= -DGENERATOR= -DCXX= -P libdir.cmake
include(${CMAKE_CURRENT_LIST_DIR}/gnu-libdir.cmake)

execute_process(COMMAND dpkg-architecture -qDEB_HOST_MULTIARCH OUTPUT_VARIABLE multiarch
                OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE no_dpkg ERROR_QUIET)
set(errors)
foreach(prefix /usr "${BINARY}/opt/wizardframework")
  gnu_libdir("${prefix}" expected)
  string(MAKE_C_IDENTIFIER "${prefix}" id)
  set(tree "${BINARY}/framework-${id}")
  file(REMOVE_RECURSE "${tree}")
  execute_process(COMMAND "${CMAKE_COMMAND}" -S "${SOURCE}" -B "${tree}" -G "${GENERATOR}"
                          "-DCMAKE_CXX_COMPILER=${CXX}" "-DCMAKE_INSTALL_PREFIX=${prefix}"
                          -DWIZARD_BUILD_PROGRAM=OFF -DBUILD_TESTING=OFF
                  RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "configuring the framework for ${prefix} failed:\n${err}")
  endif()
  file(STRINGS "${tree}/CMakeCache.txt" libdir REGEX "^CMAKE_INSTALL_LIBDIR:")
  string(REGEX REPLACE "^[^=]*=" "" libdir "${libdir}")
  message(STATUS "${prefix}: the framework's libraries go to ${libdir}; GNUInstallDirs says ${expected}")
  if(NOT libdir STREQUAL expected)
    list(APPEND errors "${prefix}: the libraries go to ${libdir}, GNUInstallDirs says ${expected}")
  endif()
  # Debian's rule on a Debian system: the multiarch folder for /usr alone.
  if(no_dpkg EQUAL 0 AND multiarch AND EXISTS /etc/debian_version)
    if(prefix STREQUAL "/usr" AND NOT libdir STREQUAL "lib/${multiarch}")
      list(APPEND errors "/usr: the libraries go to ${libdir}, not Debian's lib/${multiarch}")
    elseif(NOT prefix STREQUAL "/usr" AND libdir MATCHES "${multiarch}")
      list(APPEND errors "${prefix}: the libraries go to the multiarch folder ${libdir}")
    endif()
  endif()
  # What the install rules do with it: the libraries, the pkg-config modules
  # and the CMake package in that folder.
  file(GLOB_RECURSE scripts "${tree}/cmake_install.cmake" "${tree}/*/cmake_install.cmake")
  set(rules "")
  foreach(s IN LISTS scripts)
    file(READ "${s}" text)
    string(APPEND rules "${text}")
  endforeach()
  foreach(what "libWizardFramework\\.so" "libWizardFrameworkForms\\.so" "WizardFramework\\.pc" "WizardFrameworkConfig\\.cmake")
    string(REGEX MATCHALL "DESTINATION \"[^\"]*\" TYPE [A-Z_]+ FILES[^)]*${what}" found "${rules}")
    if(NOT found)
      list(APPEND errors "${prefix}: no install rule for ${what}")
    endif()
    foreach(rule IN LISTS found)
      if(NOT rule MATCHES "^DESTINATION \"\\\${CMAKE_INSTALL_PREFIX}/${libdir}(/|\")")
        list(APPEND errors "${prefix}: ${what} is installed elsewhere than ${libdir}: ${rule}")
      endif()
    endforeach()
  endforeach()
endforeach()
if(errors)
  list(JOIN errors "\n  " errors)
  message(FATAL_ERROR "the libraries' folder:\n  ${errors}")
endif()
