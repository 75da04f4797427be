# SPDX-License-Identifier: MIT
# Configures, builds and runs tests/consumer against the installed package:
# its own checks (wizard_consumer) and the README's example walked through by
# a driver (person_wizard), whose output must be what the walk typed; the
# same for the account example, in English and in Portuguese.
# cmake -DPREFIX= -DSOURCE= -DEXAMPLE= -DBINARY= -DGENERATOR= -DCXX= -DBUILD_TYPE= -P consumer.cmake
function(run what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out)
  message("${out}")
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "consumer: ${what} failed (${rc})")
  endif()
  set(output "${out}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE "${BINARY}")
# Only the installed package may be found, never this build tree.
run(configure "${CMAKE_COMMAND}" -S "${SOURCE}" -B "${BINARY}" -G "${GENERATOR}"
    "-DCMAKE_CXX_COMPILER=${CXX}" "-DCMAKE_BUILD_TYPE=${BUILD_TYPE}"
    "-DCMAKE_PREFIX_PATH=${PREFIX}" -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF
    "-DWIZARD_EXAMPLE=${EXAMPLE}" "-DWIZARD_ACCOUNT_EXAMPLE=${ACCOUNT_EXAMPLE}")
run(build "${CMAKE_COMMAND}" --build "${BINARY}")
run(run "${BINARY}/wizard_consumer")

run("the README's example" "${BINARY}/example/person_wizard")
set(expected "page 1 PessoaFisica\npage 0 Escolha\npage 1 PessoaJuridica\nPessoaJuridica: Acme Ltda\n")
if(NOT output STREQUAL expected)
  message(FATAL_ERROR "consumer: the example printed\n${output}\ninstead of\n${expected}")
endif()

# The account example, driven in English and, with the framework's
# translation that the package installed, in Portuguese.
set(expected "created personal account: Ana <ana@example.org>\n")
foreach(locale en_US pt_BR)
  run("the account example (${locale})" "${CMAKE_COMMAND}" -E env "LC_ALL=${locale}.UTF-8" "LANG=${locale}.UTF-8"
      "LANGUAGE=" "${BINARY}/account/account_wizard")
  if(NOT output STREQUAL expected)
    message(FATAL_ERROR "consumer: the account example (${locale}) printed\n${output}\ninstead of\n${expected}")
  endif()
endforeach()
