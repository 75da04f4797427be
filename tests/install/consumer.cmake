# SPDX-License-Identifier: MIT
# Configures, builds and runs tests/consumer against the installed package:
# its own checks (wizard_consumer) and the README's example walked through by
# a driver (person_wizard), whose output must be what the walk typed; the
# same for the account example, in English and in Portuguese.
# First, the package's version file answers for the framework's own version.
# cmake -DPREFIX= -DSOURCE= -DEXAMPLE= -DBINARY= -DGENERATOR= -DCXX= -DBUILD_TYPE= -DVERSION= -P consumer.cmake
include(${CMAKE_CURRENT_LIST_DIR}/run.cmake)

# The prefix is moved to another folder first: nothing in the package may
# depend on where it was installed (the translations load from the library).
set(moved "${BINARY}-moved-prefix")
file(REMOVE_RECURSE "${moved}")
file(RENAME "${PREFIX}" "${moved}")
set(PREFIX "${moved}")

file(GLOB version_file "${PREFIX}/lib*/cmake/WizardFramework/WizardFrameworkConfigVersion.cmake"
     "${PREFIX}/lib/*/cmake/WizardFramework/WizardFrameworkConfigVersion.cmake")
if(NOT version_file)
  message(FATAL_ERROR "consumer: no WizardFrameworkConfigVersion.cmake under ${PREFIX}")
endif()
string(REGEX MATCH "^[0-9]+" major "${VERSION}")
math(EXPR next_major "${major} + 1")
set(CMAKE_SIZEOF_VOID_P 8)
# asked for -> compatible, exact
foreach(ask "${VERSION};TRUE;TRUE" "${major}.0;TRUE;FALSE" "${next_major}.0;FALSE;FALSE" "0.9;FALSE;FALSE")
  list(GET ask 0 PACKAGE_FIND_VERSION)
  list(GET ask 1 want_compatible)
  list(GET ask 2 want_exact)
  string(REPLACE "." ";" parts "${PACKAGE_FIND_VERSION}")
  list(GET parts 0 PACKAGE_FIND_VERSION_MAJOR)
  unset(PACKAGE_VERSION_COMPATIBLE)
  unset(PACKAGE_VERSION_EXACT)
  include("${version_file}")
  if(NOT PACKAGE_VERSION STREQUAL VERSION)
    message(FATAL_ERROR "consumer: the package says version ${PACKAGE_VERSION}, the framework is ${VERSION}")
  endif()
  set(exact FALSE)
  if(PACKAGE_VERSION_EXACT)
    set(exact TRUE)
  endif()
  if(NOT PACKAGE_VERSION_COMPATIBLE STREQUAL want_compatible OR NOT exact STREQUAL want_exact)
    message(FATAL_ERROR "consumer: asked for ${PACKAGE_FIND_VERSION}, the package said compatible "
                        "'${PACKAGE_VERSION_COMPATIBLE}', exact '${PACKAGE_VERSION_EXACT}'")
  endif()
endforeach()

file(REMOVE_RECURSE "${BINARY}")
# Only the installed package may be found, never this build tree.
run(configure "${CMAKE_COMMAND}" -S "${SOURCE}" -B "${BINARY}" -G "${GENERATOR}"
    "-DCMAKE_CXX_COMPILER=${CXX}" "-DCMAKE_BUILD_TYPE=${BUILD_TYPE}"
    "-DCMAKE_PREFIX_PATH=${PREFIX}" -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF
    "-DWIZARD_EXAMPLE=${EXAMPLE}" "-DWIZARD_ACCOUNT_EXAMPLE=${ACCOUNT_EXAMPLE}"
    "-DWIZARD_DESIGNED_EXAMPLE=${DESIGNED_EXAMPLE}"
    "-DWIZARD_EXPECTED_VERSION=${VERSION}")
run(build "${CMAKE_COMMAND}" --build "${BINARY}")
run(run "${BINARY}/wizard_consumer")

# The Qt dialog alone: the program that links WizardFramework::Widgets runs,
# needs no forms library, and carries nothing of the forms layer.
run("the Qt dialog alone" "${BINARY}/widgets_only")
execute_process(COMMAND readelf -d "${BINARY}/widgets_only" OUTPUT_VARIABLE dynamic)
execute_process(COMMAND nm -C "${BINARY}/widgets_only" OUTPUT_VARIABLE symbols)
if(dynamic MATCHES "WizardFrameworkForms" OR symbols MATCHES "WizardFramework::ui::")
  message(FATAL_ERROR "consumer: the program of the Qt dialog alone brings the forms layer")
endif()

run("the README's example" "${BINARY}/example/person_wizard")
set(expected "page 1 PessoaFisica\npage 0 Escolha\npage 1 PessoaJuridica\nPessoaJuridica: Acme Ltda\n")
if(NOT output STREQUAL expected)
  message(FATAL_ERROR "consumer: the example printed\n${output}\ninstead of\n${expected}")
endif()

# The account example, driven in English and in Portuguese: the example
# loads no translation, the framework's loads itself.
set(expected "created personal account: Ana <ana@example.org>\n")
foreach(locale en_US pt_BR)
  run("the account example (${locale})" "${CMAKE_COMMAND}" -E env "LC_ALL=${locale}.UTF-8" "LANG=${locale}.UTF-8"
      "LANGUAGE=" "${BINARY}/account/account_wizard")
  if(NOT output STREQUAL expected)
    message(FATAL_ERROR "consumer: the account example (${locale}) printed\n${output}\ninstead of\n${expected}")
  endif()
endforeach()

# The wizard designed whole in a .ui file: uic adds its pages by their
# object names; the route and the validator are the example's code.
if(DESIGNED_EXAMPLE)
  run("the designed example" "${BINARY}/designed/designed_wizard")
  if(NOT output STREQUAL "joined: Ana for Acme\n")
    message(FATAL_ERROR "consumer: the designed example printed\n${output}")
  endif()
endif()
