# SPDX-License-Identifier: MIT
# Builds the framework alone with BUILD_SHARED_LIBS=OFF, configured for and
# installed into a prefix of its own (not /usr), checks that the prefix
# holds static libraries and no shared one, in the folder GNUInstallDirs
# gives that prefix (lib or lib64, not Debian's multiarch folder), and runs
# the consumer (consumer.cmake) against it: the examples' banner and
# translation must come with the static libraries too.
# cmake -DSOURCE= -DBINARY= -DGENERATOR= -DCXX= -DBUILD_TYPE= -DSANITIZE= -DVERSION= -P static-consumer.cmake
include(${CMAKE_CURRENT_LIST_DIR}/run.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/gnu-libdir.cmake)

file(REMOVE_RECURSE "${BINARY}")
set(build "${BINARY}/build")
set(prefix "${BINARY}/prefix")
run(configure "${CMAKE_COMMAND}" -S "${SOURCE}" -B "${build}" -G "${GENERATOR}"
    "-DCMAKE_CXX_COMPILER=${CXX}" "-DCMAKE_BUILD_TYPE=${BUILD_TYPE}" -DBUILD_SHARED_LIBS=OFF
    "-DCMAKE_INSTALL_PREFIX=${prefix}"
    -DWIZARD_BUILD_PROGRAM=OFF -DBUILD_TESTING=OFF "-DWIZARD_SANITIZE=${SANITIZE}")
run(build "${CMAKE_COMMAND}" --build "${build}")
foreach(component Runtime Framework)
  run("install ${component}" "${CMAKE_COMMAND}" --install "${build}" --prefix "${prefix}" --component ${component})
endforeach()

file(GLOB_RECURSE static RELATIVE "${prefix}" "${prefix}/lib*/libWizardFramework*.a")
file(GLOB_RECURSE shared RELATIVE "${prefix}" "${prefix}/lib*/libWizardFramework*.so*")
list(SORT static)
string(REGEX REPLACE "lib[^;]*/" "" static_names "${static}")
if(NOT static_names STREQUAL "libWizardFramework.a;libWizardFrameworkForms.a" OR shared)
  message(FATAL_ERROR "static: the prefix holds ${static} ${shared}, not the two static libraries alone")
endif()
# In GNUInstallDirs' folder for this prefix, with their pkg-config modules.
gnu_libdir("${prefix}" libdir)
foreach(f libWizardFramework.a libWizardFrameworkForms.a pkgconfig/WizardFramework.pc)
  if(NOT EXISTS "${prefix}/${libdir}/${f}")
    message(FATAL_ERROR "static: ${f} is not in ${libdir}, the folder GNUInstallDirs gives ${prefix}: ${static}")
  endif()
endforeach()
# Nothing but the libraries and what a developer reads: no object files.
file(GLOB_RECURSE objects "${prefix}/*.o")
if(objects)
  message(FATAL_ERROR "static: object files installed: ${objects}")
endif()

run("the consumer against the static libraries" "${CMAKE_COMMAND}" -DPREFIX=${prefix}
    -DSOURCE=${SOURCE}/tests/consumer -DEXAMPLE=${SOURCE}/examples/person_wizard
    -DACCOUNT_EXAMPLE=${SOURCE}/examples/account_wizard -DBINARY=${BINARY}/consumer
    -DGENERATOR=${GENERATOR} -DCXX=${CXX} -DBUILD_TYPE=${BUILD_TYPE} -DVERSION=${VERSION}
    -P ${CMAKE_CURRENT_LIST_DIR}/consumer.cmake)
