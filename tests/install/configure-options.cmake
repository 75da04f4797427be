# SPDX-License-Identifier: MIT
# How the project configures where a packager or another project meets it:
#  - without help2man the configure passes, says why there is no manual
#    page, and has no rule for one, while the program is still there;
#  - by default no benchmark is built (bench/run turns them on);
#  - added with add_subdirectory() to another project, it makes no CPack
#    configuration of its own, its warnings are set on its own targets,
#    not on its directories, and the target names of 1.x still link, with
#    a deprecation message.
# cmake -DSOURCE= -DBINARY= -DGENERATOR= -DCXX= -P configure-options.cmake
function(configure_tree dir out)
  file(REMOVE_RECURSE "${dir}")
  execute_process(COMMAND "${CMAKE_COMMAND}" ${ARGN} -B "${dir}" -G "${GENERATOR}" "-DCMAKE_CXX_COMPILER=${CXX}"
                          -DBUILD_TESTING=OFF
                  RESULT_VARIABLE rc OUTPUT_VARIABLE stdout ERROR_VARIABLE stderr)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "configuring ${dir} failed (${rc}):\n${stderr}")
  endif()
  execute_process(COMMAND "${CMAKE_COMMAND}" --build "${dir}" --target help OUTPUT_VARIABLE targets)
  set(${out}_log "${stdout}${stderr}" PARENT_SCOPE)
  set(${out}_targets "${targets}" PARENT_SCOPE)
endfunction()

# No help2man.
# (A path that does not exist: find_program() searches again for a -NOTFOUND value.)
configure_tree("${BINARY}/no-help2man" plain -S "${SOURCE}" "-DWIZARD_HELP2MAN=${BINARY}/no-such-help2man")
if(NOT plain_log MATCHES "help2man not found")
  message(FATAL_ERROR "without help2man the configure says nothing of the manual page:\n${plain_log}")
endif()
if(plain_targets MATCHES "manpage" OR NOT plain_targets MATCHES "FormTestaWizard")
  message(FATAL_ERROR "without help2man: targets are wrong:\n${plain_targets}")
endif()
file(READ "${BINARY}/no-help2man/cmake_install.cmake" rules)
if(rules MATCHES "FormTestaWizard\\.1")
  message(FATAL_ERROR "without help2man a manual page is still installed")
endif()
# The same default tree: no benchmark.
if(plain_targets MATCHES "wizard_bench")
  message(FATAL_ERROR "the benchmarks are built without being asked for")
endif()

# Inside another project.
set(outer "${BINARY}/outer-src")
file(REMOVE_RECURSE "${outer}")
file(MAKE_DIRECTORY "${outer}")
file(WRITE "${outer}/CMakeLists.txt" "# SPDX-License-Identifier: MIT
cmake_minimum_required(VERSION 3.25)
project(Outer LANGUAGES CXX)
add_subdirectory(\"${SOURCE}\" framework)
# Warnings on the framework's targets, none on its directories, whose
# options every target made there or below would take.
get_directory_property(_options DIRECTORY \"${SOURCE}\" COMPILE_OPTIONS)
if(_options MATCHES \"-W\")
  message(FATAL_ERROR \"the framework sets warnings on its whole directory: \${_options}\")
endif()
foreach(_target WizardFrameworkWidgets_objects WizardFrameworkForms_objects)
  get_target_property(_target_options \${_target} COMPILE_OPTIONS)
  if(NOT _target_options MATCHES \"-Wall\")
    message(FATAL_ERROR \"the framework's own target \${_target} lost its warnings: \${_target_options}\")
  endif()
endforeach()
# A program written for 1.x.
file(WRITE \${CMAKE_BINARY_DIR}/old.cpp \"int main() { return 0; }\\n\")
add_executable(old_user \${CMAKE_BINARY_DIR}/old.cpp)
target_link_libraries(old_user PRIVATE WizardFramework::wizard)
")
configure_tree("${BINARY}/outer" outer -S "${outer}" -DWIZARD_BUILD_PROGRAM=OFF)
if(EXISTS "${BINARY}/outer/CPackConfig.cmake")
  message(FATAL_ERROR "as a subproject the framework still made a CPack configuration")
endif()
if(NOT outer_targets MATCHES "WizardFramework")
  message(FATAL_ERROR "as a subproject the framework's targets are missing:\n${outer_targets}")
endif()
# (CMake wraps the message: compare it with its spaces and line ends made one.)
string(REGEX REPLACE "[ \n]+" " " outer_words "${outer_log}")
if(NOT outer_words MATCHES "WizardFramework::wizard is deprecated since 2\\.0: link WizardFramework::Widgets")
  message(FATAL_ERROR "linking a target name of 1.x gives no deprecation message:\n${outer_log}")
endif()
