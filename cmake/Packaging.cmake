# SPDX-License-Identifier: MIT
# Debian packages: `cpack -G DEB` in the build tree (after the docs target)
# makes one package per install component, named as Debian names them: the
# shared libraries (libwizardframework2, with its shlibs, symbols and
# ldconfig trigger), the framework for developers (libwizardframework-dev),
# the reference (wizardframework-doc: HTML and a Qt help file), the Qt
# Designer plugin and the Python module (python3-wizardframework) where the
# tree builds them, and the program (formtestawizard).
#
# The three packages of the framework carry the framework's version
# (WizardFramework_VERSION), the program's package the program's
# (PROJECT_VERSION). A CPack run gives all its packages one version, so the
# program's package is made by a second run, with a configuration of its
# own (CPackConfigProgram.cmake), which the first starts when it is done:
# one `cpack -G DEB` still makes all four.
#
# The packages install into /usr, so they are made from a tree configured
# for /usr, whose libraries GNUInstallDirs puts in the multiarch folder as
# Debian's rules want; cpack refuses a tree configured for another prefix.
set(CPACK_PACKAGE_NAME formtestawizard)
set(CPACK_PACKAGE_VENDOR "The Form Testa Wizard developers")
set(CPACK_PACKAGE_CONTACT "The Form Testa Wizard developers <maintainers@example.org>")
set(CPACK_PACKAGE_VERSION ${WizardFramework_VERSION})
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Executables and shared libraries lose their debugging symbols, as Debian
# packages have them; the dynamic symbols stay.
set(CPACK_STRIP_FILES ON)

set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://example.org/formtestawizard)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)

set(CPACK_DEBIAN_PROGRAM_PACKAGE_NAME formtestawizard)
set(CPACK_DEBIAN_PROGRAM_PACKAGE_SECTION utils)
# Libraries from the binary (dpkg-shlibdeps); Qt's platform plugins and the
# fonts the program's text metrics are made for are not linked, so named here.
# The framework's libraries are found in the build tree (they are not
# installed yet); the package of them is named here.
set(CPACK_DEBIAN_PROGRAM_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${PROJECT_BINARY_DIR}/widgets ${PROJECT_BINARY_DIR}/wizard)
set(CPACK_DEBIAN_PROGRAM_PACKAGE_DEPENDS
  "libwizardframework${WizardFramework_SOVERSION} (>= ${WizardFramework_VERSION}), qt6-qpa-plugins, fonts-liberation, fonts-dejavu-core")
# A Wayland desktop runs the program natively with Qt's Wayland plugin,
# rather than through XWayland.
set(CPACK_DEBIAN_PROGRAM_PACKAGE_RECOMMENDS "qt6-wayland")
set(CPACK_COMPONENT_PROGRAM_DESCRIPTION
  "step-by-step wizard that registers a person
Form Testa Wizard opens a launcher window whose Abrir Wizard button starts
a wizard that walks through registering a person: the kind of person, the
person's name and the address. The wizard moves between its pages with
Cancelar, Voltar, Avançar and Finalizar.")

set(_runtime libwizardframework${WizardFramework_SOVERSION})
set(CPACK_DEBIAN_RUNTIME_PACKAGE_NAME ${_runtime})
set(CPACK_DEBIAN_RUNTIME_PACKAGE_SECTION libs)
set(CPACK_DEBIAN_RUNTIME_PACKAGE_SHLIBDEPS ON)
set(CPACK_COMPONENT_RUNTIME_DESCRIPTION
  "multi-page wizard framework for Qt 6 Widgets (shared libraries)
WizardFramework::Wizard, a QDialog wizard whose pages are any widgets, in
libWizardFramework; and, in libWizardFrameworkForms, a small
forms-and-controls layer on Qt Widgets with a wizard that docks any form as
a page. This package holds the shared libraries.")
# What Debian's tools read of a shared library package: the shlibs and
# symbols files (packaging/, the symbols as dpkg-gensymbols made them; the
# package test compares them with the built libraries) and the trigger that
# runs ldconfig.
set(_control ${PROJECT_BINARY_DIR}/debian-control/${_runtime})
file(MAKE_DIRECTORY ${_control})
file(WRITE ${_control}/shlibs
  "libWizardFramework ${WizardFramework_SOVERSION} ${_runtime} (>= ${WizardFramework_VERSION})\n"
  "libWizardFrameworkForms ${WizardFramework_SOVERSION} ${_runtime} (>= ${WizardFramework_VERSION})\n")
file(WRITE ${_control}/triggers "activate-noawait ldconfig\n")
configure_file(${PROJECT_SOURCE_DIR}/packaging/${_runtime}.symbols ${_control}/symbols COPYONLY)
# The trigger replaces the maintainer scripts that call ldconfig, which
# CPack writes unless the package lists scripts of its own: naming them
# here, without making them, leaves the package without any.
set(CPACK_DEBIAN_RUNTIME_PACKAGE_CONTROL_EXTRA ${_control}/shlibs ${_control}/symbols ${_control}/triggers
    ${_control}/postinst ${_control}/postrm)
set(CPACK_DEBIAN_RUNTIME_PACKAGE_CONTROL_STRICT_PERMISSION ON)

set(CPACK_DEBIAN_FRAMEWORK_PACKAGE_NAME libwizardframework-dev)
set(CPACK_DEBIAN_FRAMEWORK_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_FRAMEWORK_PACKAGE_DEPENDS "${_runtime} (= ${WizardFramework_VERSION}), qt6-base-dev (>= 6.4)")
set(CPACK_DEBIAN_FRAMEWORK_PACKAGE_SUGGESTS "wizardframework-doc")
set(CPACK_COMPONENT_FRAMEWORK_DESCRIPTION
  "multi-page wizard framework for Qt 6 Widgets (development files)
A small forms-and-controls layer on Qt Widgets and a wizard that docks any
form as a page and moves between pages with Cancelar, Voltar, Avançar and
Finalizar, and WizardFramework::Wizard, a QDialog wizard whose pages are any
widgets. This package holds the headers under /usr/include/WizardFramework,
the links to the shared libraries, the CMake package WizardFramework, the
pkg-config modules WizardFramework and WizardFrameworkForms, the
translations, the logging categories and the examples.")

set(CPACK_DEBIAN_DOC_PACKAGE_NAME wizardframework-doc)
set(CPACK_DEBIAN_DOC_PACKAGE_SECTION doc)
set(CPACK_DEBIAN_DOC_PACKAGE_ARCHITECTURE all)
set(CPACK_COMPONENT_DOC_DESCRIPTION
  "multi-page wizard framework for Qt 6 Widgets (API reference)
The reference of WizardFramework, the Qt dialog Wizard and the forms
layer's classes, in HTML and as a Qt help file (WizardFramework.qch) that
Qt Creator and Qt Assistant read.")

set(CPACK_DEBIAN_DESIGNERPLUGIN_PACKAGE_NAME wizardframework-designer-plugin)
set(CPACK_DEBIAN_DESIGNERPLUGIN_PACKAGE_SECTION devel)
# Designer loads it into its own process: the library it links and
# Designer's library, whose versions dpkg-shlibdeps adds to these.
set(CPACK_DEBIAN_DESIGNERPLUGIN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_DESIGNERPLUGIN_PACKAGE_DEPENDS "${_runtime} (= ${WizardFramework_VERSION}), libqt6designer6 (>= 6.4)")
set(CPACK_DEBIAN_DESIGNERPLUGIN_PACKAGE_SUGGESTS "designer-qt6")
set(CPACK_COMPONENT_DESIGNERPLUGIN_DESCRIPTION
  "multi-page wizard framework for Qt 6 Widgets (Qt Designer plugin)
WizardFramework::Wizard, WizardPage, ProgressBar and ImageView in Qt
Designer's widget box, in the group WizardFramework: a wizard's pages are
added, inserted, moved and shown as those of any container, and the .ui
file builds the wizard with uic or QUiLoader.")

# The Python module, for the distribution's Python 3 and PyQt6: the
# interpreter's version it was built for, as Debian's python3:Depends says it.
set(CPACK_DEBIAN_PYTHON_PACKAGE_NAME python3-wizardframework)
set(CPACK_DEBIAN_PYTHON_PACKAGE_SECTION python)
set(CPACK_DEBIAN_PYTHON_PACKAGE_SHLIBDEPS ON)
if(WIZARD_BUILD_PYTHON)
  string(REGEX MATCH "^[0-9]+\\.[0-9]+" _py ${WIZARD_PYTHON_VERSION})
  string(REGEX REPLACE "^([0-9]+)\\.([0-9]+)$" "\\1" _py_major ${_py})
  string(REGEX REPLACE "^([0-9]+)\\.([0-9]+)$" "\\2" _py_minor ${_py})
  math(EXPR _py_next "${_py_minor} + 1")
  set(CPACK_DEBIAN_PYTHON_PACKAGE_DEPENDS
    "${_runtime} (= ${WizardFramework_VERSION}), python3-pyqt6 (>= 6.4), python3 (>= ${_py}), python3 (<< ${_py_major}.${_py_next})")
endif()
set(CPACK_COMPONENT_PYTHON_DESCRIPTION
  "multi-page wizard framework for Qt 6 Widgets (Python 3 bindings)
WizardFramework::Wizard, WizardPage, ProgressBar and ImageView for PyQt6:
pages, routes and validators written in Python, the pages' hooks
reimplemented in Python. The module WizardFramework comes with its type
stub.")

# One package per group: a component and the Debian files of its package.
set(_packaged Runtime Framework Doc)
if(WIZARD_BUILD_DESIGNER_PLUGIN)
  list(APPEND _packaged DesignerPlugin)
endif()
if(WIZARD_BUILD_PYTHON)
  list(APPEND _packaged Python)
endif()
if(WIZARD_BUILD_PROGRAM)
  list(APPEND _packaged Program)
endif()
set(_version_Runtime ${WizardFramework_VERSION})
set(_version_Framework ${WizardFramework_VERSION})
set(_version_Doc ${WizardFramework_VERSION})
set(_version_DesignerPlugin ${WizardFramework_VERSION})
set(_version_Python ${WizardFramework_VERSION})
set(_version_Program ${PROJECT_VERSION})
set(CPACK_COMPONENTS_GROUPING ONE_PER_GROUP)
set(CPACK_COMPONENTS_ALL)

# What Debian asks of every package, in packages only (a plain install does
# not put them in the prefix): the copyright and a changelog.
set(_debdoc ${PROJECT_BINARY_DIR}/debian-doc)
# The release date (as in the metainfo), so that packages are reproducible.
set(_released "Tue, 15 Dec 2026 00:00:00 +0000")
# The licence's terms (from "Permission", after the title and the copyright
# line), as a copyright file's paragraph wants them: indented by one space,
# an empty line as " .".
file(READ ${PROJECT_SOURCE_DIR}/LICENSE _license)
string(FIND "${_license}" "Permission" _terms)
string(SUBSTRING "${_license}" ${_terms} -1 _license)
string(REGEX REPLACE "\n+$" "" _license "${_license}")
string(REPLACE "\n\n" "\n.\n" _license "${_license}")
string(REPLACE "\n" "\n " WIZARD_LICENSE_TEXT " ${_license}")
foreach(_component IN LISTS _packaged)
  string(TOUPPER ${_component} _upper)
  set(_pkg ${CPACK_DEBIAN_${_upper}_PACKAGE_NAME})
  file(MAKE_DIRECTORY ${_debdoc}/${_pkg})
  configure_file(${PROJECT_SOURCE_DIR}/cmake/debian-copyright.in ${_debdoc}/${_pkg}/copyright @ONLY)
  file(WRITE ${_debdoc}/${_pkg}/changelog
    "${_pkg} (${_version_${_component}}) unstable; urgency=medium\n\n"
    "  * Release ${_version_${_component}}.\n\n"
    " -- ${CPACK_PACKAGE_CONTACT}  ${_released}\n")
  # gzip -9n: no name or time stamp in the header, as Debian asks.
  add_custom_command(OUTPUT ${_debdoc}/${_pkg}/changelog.gz
    COMMAND gzip -9nkf ${_debdoc}/${_pkg}/changelog
    DEPENDS ${_debdoc}/${_pkg}/changelog VERBATIM)
  list(APPEND _debdoc_outputs ${_debdoc}/${_pkg}/changelog.gz)
  install(FILES ${_debdoc}/${_pkg}/copyright ${_debdoc}/${_pkg}/changelog.gz
    DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${_pkg} COMPONENT Debian${_component} EXCLUDE_FROM_ALL)
  set(CPACK_COMPONENT_DEBIAN${_upper}_GROUP ${_component})
  set(CPACK_COMPONENT_${_upper}_GROUP ${_component})
  set(CPACK_DEBIAN_${_upper}_DESCRIPTION "${CPACK_COMPONENT_${_upper}_DESCRIPTION}")
  set(CPACK_COMPONENT_GROUP_${_upper}_DESCRIPTION "${CPACK_COMPONENT_${_upper}_DESCRIPTION}")
  list(APPEND CPACK_COMPONENTS_ALL ${_component} Debian${_component})
endforeach()
add_custom_target(debian_doc ALL DEPENDS ${_debdoc_outputs})

# The reference (built by the docs target beforehand): the HTML, and the Qt
# help file where Qt's tools look for Debian's Qt 6 documentation.
install(DIRECTORY ${PROJECT_BINARY_DIR}/docs/html/
  DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${CPACK_DEBIAN_DOC_PACKAGE_NAME}/html
  COMPONENT Doc EXCLUDE_FROM_ALL)
install(FILES ${PROJECT_BINARY_DIR}/docs/WizardFramework.qch
  DESTINATION ${CMAKE_INSTALL_DATADIR}/qt6/doc COMPONENT Doc EXCLUDE_FROM_ALL)
# The developers' package carries the examples' sources.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/examples/
  DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${CPACK_DEBIAN_FRAMEWORK_PACKAGE_NAME}/examples
  COMPONENT DebianFramework EXCLUDE_FROM_ALL)

# The framework's packages in this run; the program's in the second, which
# the first starts after its own packages (CPACK_POST_BUILD_SCRIPTS), into
# the same folder. At cpack time, per generator: the refusal of a tree not
# configured for /usr (CPackProject.cmake).
set(_program_components)
foreach(_component IN LISTS CPACK_COMPONENTS_ALL)
  if(_component MATCHES "Program$")
    list(APPEND _program_components ${_component})
  endif()
endforeach()
set(CPACK_WIZARD_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/CPackProject.cmake)
if(_program_components)
  list(REMOVE_ITEM CPACK_COMPONENTS_ALL ${_program_components})
  set(CPACK_WIZARD_CPACK_COMMAND ${CMAKE_CPACK_COMMAND})
  set(CPACK_WIZARD_PROGRAM_CONFIG ${PROJECT_BINARY_DIR}/CPackConfigProgram.cmake)
  set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/CPackProgram.cmake)
  file(WRITE ${CPACK_WIZARD_PROGRAM_CONFIG}
    "# The program's package, with the program's version (cmake/Packaging.cmake).\n"
    "include(\"${PROJECT_BINARY_DIR}/CPackConfig.cmake\")\n"
    "set(CPACK_PACKAGE_VERSION \"${PROJECT_VERSION}\")\n"
    "set(CPACK_COMPONENTS_ALL \"${_program_components}\")\n"
    "set(CPACK_POST_BUILD_SCRIPTS \"\")\n")
endif()

include(CPack)
