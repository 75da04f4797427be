# SPDX-License-Identifier: MIT
# Configures the project with WIZARD_BUILD_PROGRAM=OFF and checks that
# neither the build nor the install rules mention the program or its files,
# while the framework's are there.
# cmake -DSOURCE= -DBINARY= -DGENERATOR= -DCXX= -P no-program.cmake
file(REMOVE_RECURSE "${BINARY}")
execute_process(COMMAND "${CMAKE_COMMAND}" -S "${SOURCE}" -B "${BINARY}" -G "${GENERATOR}"
                        "-DCMAKE_CXX_COMPILER=${CXX}" -DWIZARD_BUILD_PROGRAM=OFF
                        -DBUILD_TESTING=OFF -DWIZARD_BUILD_BENCH=OFF
                RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "configuring with WIZARD_BUILD_PROGRAM=OFF failed (${rc})")
endif()
file(GLOB_RECURSE scripts "${BINARY}/cmake_install.cmake" "${BINARY}/*/cmake_install.cmake")
set(rules "")
foreach(s IN LISTS scripts)
  file(READ "${s}" text)
  string(APPEND rules "${text}")
endforeach()
file(READ "${BINARY}/CPackConfig.cmake" cpack)
execute_process(COMMAND "${CMAKE_COMMAND}" --build "${BINARY}" --target help
                OUTPUT_VARIABLE targets RESULT_VARIABLE rc)
foreach(what FormTestaWizard demoapp formtestawizard.desktop metainfo.xml hicolor)
  if(rules MATCHES "${what}" OR targets MATCHES "${what}")
    message(FATAL_ERROR "WIZARD_BUILD_PROGRAM=OFF still has '${what}'")
  endif()
endforeach()
if(NOT rules MATCHES "libWizardFramework\\.so" OR NOT rules MATCHES "libWizardFrameworkForms\\.so"
   OR NOT rules MATCHES "WizardFrameworkConfig\\.cmake")
  message(FATAL_ERROR "WIZARD_BUILD_PROGRAM=OFF lost the framework's install rules")
endif()
if(cpack MATCHES "CPACK_COMPONENTS_ALL \"[^\"]*Program" OR NOT cpack MATCHES "CPACK_COMPONENTS_ALL \"[^\"]*Framework")
  message(FATAL_ERROR "WIZARD_BUILD_PROGRAM=OFF: CPack components are wrong")
endif()
# Nor the second run that makes the program's package.
if(EXISTS "${BINARY}/CPackConfigProgram.cmake" OR cpack MATCHES "CPACK_POST_BUILD_SCRIPTS")
  message(FATAL_ERROR "WIZARD_BUILD_PROGRAM=OFF still makes a package of the program")
endif()
