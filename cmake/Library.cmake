# SPDX-License-Identifier: MIT
# wizard_add_library(TARGET EXPORT_NAME <name> OUTPUT_NAME <file name>
#                    EXPORT_BASE <base> SOURCES <file>... [LINK <library>...])
#
# One of the framework's libraries, made of two targets:
#
# - TARGET_objects, an OBJECT library that compiles SOURCES once, with hidden
#   visibility, so that only what the export macro marks leaves a shared
#   library. The tests of private classes link these objects directly: they
#   reach what the library does not export, and carry no second copy of it.
# - TARGET (WizardFramework::<name>), the shared library (or the static one
#   when BUILD_SHARED_LIBS is OFF) made of those objects, with the framework's
#   VERSION and SOVERSION, installed and exported.
#
# The export header <WizardFramework/<base lowercase>_export.h> is generated
# by ECM (EXPORT_BASE WizardFramework: WIZARDFRAMEWORK_EXPORT); TARGET's
# property WIZARD_EXPORT_HEADER names it, for installing. LINK names the
# framework libraries this one builds on; their objects library gives the
# compile-time usage requirements to TARGET_objects.
include(ECMGenerateExportHeader)

function(wizard_add_library target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "EXPORT_NAME;OUTPUT_NAME;EXPORT_BASE" "SOURCES;LINK")
  set(objects ${target}_objects)
  add_library(${objects} OBJECT ${arg_SOURCES})
  set_target_properties(${objects} PROPERTIES POSITION_INDEPENDENT_CODE ON
    CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  # The switch the export header reads to tell building from using.
  target_compile_definitions(${objects} PRIVATE ${target}_EXPORTS)
  # The source tree too: what links the objects reaches the private headers
  # as "widgets/..._p.h", "ui/..._p.h".
  target_include_directories(${objects}
    PUBLIC ${WIZARD_PUBLIC_INCLUDE_DIR} ${WIZARD_GENERATED_INCLUDE_DIR} ${PROJECT_SOURCE_DIR}
    PRIVATE ${CMAKE_CURRENT_BINARY_DIR})
  target_link_libraries(${objects} PUBLIC Qt6::Widgets)
  foreach(_lib IN LISTS arg_LINK)
    target_link_libraries(${objects} PUBLIC ${_lib}_objects)
  endforeach()
  wizard_warnings(${objects})

  add_library(${target} $<TARGET_OBJECTS:${objects}>)
  add_library(WizardFramework::${arg_EXPORT_NAME} ALIAS ${target})
  set_target_properties(${target} PROPERTIES
    EXPORT_NAME ${arg_EXPORT_NAME} OUTPUT_NAME ${arg_OUTPUT_NAME}
    VERSION ${WizardFramework_VERSION} SOVERSION ${WizardFramework_SOVERSION}
    AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
  target_include_directories(${target} PUBLIC
    $<BUILD_INTERFACE:${WIZARD_PUBLIC_INCLUDE_DIR}>
    $<BUILD_INTERFACE:${WIZARD_GENERATED_INCLUDE_DIR}>
    $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)
  target_link_libraries(${target} PUBLIC Qt6::Widgets ${arg_LINK})

  string(TOLOWER ${arg_EXPORT_BASE} _lower)
  string(TOUPPER ${arg_EXPORT_BASE} _upper)
  set(_export_header ${WIZARD_GENERATED_INCLUDE_DIR}/WizardFramework/${_lower}_export.h)
  set_target_properties(${target} PROPERTIES WIZARD_EXPORT_HEADER ${_export_header})
  ecm_generate_export_header(${target} BASE_NAME ${arg_EXPORT_BASE}
    VERSION ${WizardFramework_VERSION}
    EXPORT_FILE_NAME ${_export_header}
    DEPRECATED_BASE_VERSION 0
    NO_BUILD_SET_DEPRECATED_WARNINGS_SINCE NO_DEFINITION_EXPORT_TO_BUILD_INTERFACE)
  if(NOT BUILD_SHARED_LIBS)
    # Nothing to import from a static library: the header's static switch.
    target_compile_definitions(${objects} PUBLIC ${_upper}_STATIC_DEFINE)
    target_compile_definitions(${target} PUBLIC ${_upper}_STATIC_DEFINE)
  endif()
  # An instrumented library needs the sanitizer runtime in every program
  # that links it, the consumer's too.
  if(WIZARD_SANITIZE)
    target_link_options(${target} INTERFACE -fsanitize=address,undefined)
  endif()
endfunction()
