# SPDX-License-Identifier: MIT
# Installs the framework (targets WizardFrameworkUi and WizardFramework, their
# public headers) as the CMake package WizardFramework, component Framework: find_package(WizardFramework)
# then link WizardFramework::wizard (which brings WizardFramework::ui and
# Qt 6 Widgets) and include <WizardFramework/Wizard> (or the form-based
# <WizardFramework/wizard/ufrmWizard.h>).
include(CMakePackageConfigHelpers)

set(WIZARD_PACKAGE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/WizardFramework)
set(WIZARD_INCLUDE_DIR ${CMAKE_INSTALL_INCLUDEDIR}/WizardFramework)

# An instrumented static library needs the sanitizer runtime in every program
# that links it, the consumer's too.
if(WIZARD_SANITIZE)
  set_property(TARGET WizardFrameworkUi APPEND PROPERTY INTERFACE_LINK_OPTIONS -fsanitize=address,undefined)
endif()

# The wizard's artwork is compiled into an object library whose static
# initialiser registers it; consumers must link those objects too.
get_target_property(_wizard_resources WizardFramework WIZARD_RESOURCE_TARGETS)
if(NOT _wizard_resources)
  set(_wizard_resources)
endif()

# The exported include directory is include/ itself (the targets' install
# interface): it holds only the package's folder, so every header is reached
# as <WizardFramework/...>.
install(TARGETS WizardFrameworkUi EXPORT WizardFrameworkTargets
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT Framework)
install(TARGETS WizardFramework ${_wizard_resources} EXPORT WizardFrameworkTargets
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT Framework
  OBJECTS DESTINATION ${CMAKE_INSTALL_LIBDIR}/WizardFramework/objects COMPONENT Framework)

# The public headers, as listed by the layers (ui/ and wizard/ CMakeLists),
# and the generated version header.
install(FILES ${WIZARD_UI_HEADERS} DESTINATION ${WIZARD_INCLUDE_DIR}/ui COMPONENT Framework)
install(FILES ${WIZARD_HEADERS} DESTINATION ${WIZARD_INCLUDE_DIR}/wizard COMPONENT Framework)
# The Qt-style forwarding headers: #include <WizardFramework/Wizard>, <WizardFramework/WizardPage>.
install(FILES ${WIZARD_PUBLIC_INCLUDE_DIR}/WizardFramework/Wizard ${WIZARD_PUBLIC_INCLUDE_DIR}/WizardFramework/WizardPage
              ${WIZARD_GENERATED_INCLUDE_DIR}/WizardFramework/wizardframework_version.h
  DESTINATION ${WIZARD_INCLUDE_DIR} COMPONENT Framework)

# The compiled translations, for tools that read them: programs need not load
# them (the library carries them and loads them itself). The
# package's config file tells where (WizardFramework_TRANSLATIONS_DIR).
set(WIZARD_TRANSLATIONS_INSTALL_DIR ${CMAKE_INSTALL_DATADIR}/WizardFramework/translations)
get_target_property(_wizard_qm_files WizardFramework WIZARD_QM_FILES)
install(FILES ${_wizard_qm_files} DESTINATION ${WIZARD_TRANSLATIONS_INSTALL_DIR} COMPONENT Framework)

# The logging categories the layers declare, where kdebugsettings looks.
ecm_qt_install_logging_categories(EXPORT WizardFramework FILE wizardframework.categories
  DESTINATION ${CMAKE_INSTALL_DATADIR}/qlogging-categories6 COMPONENT Framework)

install(EXPORT WizardFrameworkTargets NAMESPACE WizardFramework::
  DESTINATION ${WIZARD_PACKAGE_DIR} COMPONENT Framework)

configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/WizardFrameworkConfig.cmake.in
  ${CMAKE_CURRENT_BINARY_DIR}/WizardFrameworkConfig.cmake
  INSTALL_DESTINATION ${WIZARD_PACKAGE_DIR}
  PATH_VARS WIZARD_TRANSLATIONS_INSTALL_DIR)
# WizardFrameworkConfigVersion.cmake comes from ecm_setup_version().
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/WizardFrameworkConfig.cmake
              ${CMAKE_CURRENT_BINARY_DIR}/WizardFrameworkConfigVersion.cmake
  DESTINATION ${WIZARD_PACKAGE_DIR} COMPONENT Framework)
