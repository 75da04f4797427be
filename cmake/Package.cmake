# SPDX-License-Identifier: MIT
# Installs the framework as the CMake package WizardFramework and the
# pkg-config modules WizardFramework and WizardFrameworkForms:
#
# - WizardFramework::Widgets (libWizardFramework): the Qt dialog Wizard,
#   WizardPage, ProgressBar, ImageView; include <WizardFramework/Wizard>.
# - WizardFramework::Forms (libWizardFrameworkForms): the forms layer and the
#   form-based TfrmWizard; brings Widgets.
#
# Components: Runtime (the shared libraries, what a program needs to run),
# Framework (what a developer builds with: headers, CMake and pkg-config
# files, the link to the library or the static libraries, translations,
# logging categories).
include(CMakePackageConfigHelpers)
include(ECMGeneratePkgConfigFile)

set(WIZARD_PACKAGE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/WizardFramework)
set(WIZARD_INCLUDE_DIR ${CMAKE_INSTALL_INCLUDEDIR}/WizardFramework)

# The exported include directory is include/ itself (the targets' install
# interface): it holds only the package's folder, so every header is reached
# as <WizardFramework/...>.
install(TARGETS WizardFrameworkWidgets WizardFrameworkForms EXPORT WizardFrameworkTargets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT Runtime NAMELINK_COMPONENT Framework
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT Framework)

# The public headers, as the libraries list them, and the generated ones
# (version, export macros, CamelCase forwarding headers).
get_target_property(_widgets_export WizardFrameworkWidgets WIZARD_EXPORT_HEADER)
get_target_property(_forms_export WizardFrameworkForms WIZARD_EXPORT_HEADER)
install(FILES ${WIZARD_WIDGETS_HEADERS} ${_widgets_export} ${_forms_export}
              ${WIZARD_GENERATED_INCLUDE_DIR}/WizardFramework/wizardframework_version.h
  DESTINATION ${WIZARD_INCLUDE_DIR} COMPONENT Framework)
install(FILES ${WIZARD_UI_HEADERS} DESTINATION ${WIZARD_INCLUDE_DIR}/ui COMPONENT Framework)
install(FILES ${WIZARD_WIZARD_HEADERS} DESTINATION ${WIZARD_INCLUDE_DIR}/wizard COMPONENT Framework)

# The compiled translations, for tools that read them: programs need not load
# them (the library carries them and loads them itself). The
# package's config file tells where (WizardFramework_TRANSLATIONS_DIR).
set(WIZARD_TRANSLATIONS_INSTALL_DIR ${CMAKE_INSTALL_DATADIR}/wizardframework/translations)
install(FILES ${WIZARD_QM_FILES} DESTINATION ${WIZARD_TRANSLATIONS_INSTALL_DIR} COMPONENT Framework)

# The logging categories the libraries declare, where kdebugsettings looks.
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
              ${CMAKE_CURRENT_LIST_DIR}/WizardFrameworkLegacyTargets.cmake
  DESTINATION ${WIZARD_PACKAGE_DIR} COMPONENT Framework)

# pkg-config modules for Meson, Makefiles and the like. ECM writes the
# prefix the tree was configured for; the installed files find it from where
# they lie instead (${pcfiledir}), so that a prefix installed elsewhere with
# --prefix, or moved, still works.
set(WIZARD_PKGCONFIG_DIR ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
file(RELATIVE_PATH _up ${CMAKE_INSTALL_PREFIX}/${WIZARD_PKGCONFIG_DIR} ${CMAKE_INSTALL_PREFIX})
string(REGEX REPLACE "/$" "" _up "${_up}")
# Each module is named after its library: module, what it requires, what it is.
foreach(_pc "WizardFramework;Qt6Widgets;the Qt dialog Wizard and its widgets"
            "WizardFrameworkForms;WizardFramework;the forms layer and the form-based TfrmWizard")
  list(GET _pc 0 _base)
  list(GET _pc 1 _deps)
  list(GET _pc 2 _what)
  ecm_generate_pkgconfig_file(BASE_NAME ${_base} DEPS ${_deps}
    INCLUDE_INSTALL_DIR ${CMAKE_INSTALL_INCLUDEDIR} LIB_INSTALL_DIR ${CMAKE_INSTALL_LIBDIR}
    DESCRIPTION "Multi-page wizard framework for Qt 6 Widgets: ${_what}"
    URL https://example.org/formtestawizard
    FILENAME_VAR _pc_file)
  file(READ ${_pc_file} _content)
  string(REGEX REPLACE "\nprefix=[^\n]*" "\nprefix=\${pcfiledir}/${_up}" _content "${_content}")
  # ECM writes the project's version, which is the program's here.
  string(REGEX REPLACE "\nVersion: [^\n]*" "\nVersion: ${WizardFramework_VERSION}" _content "${_content}")
  file(WRITE ${_pc_file} "${_content}")
  install(FILES ${_pc_file} DESTINATION ${WIZARD_PKGCONFIG_DIR} COMPONENT Framework)
endforeach()
