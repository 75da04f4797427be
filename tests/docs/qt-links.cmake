# SPDX-License-Identifier: MIT
# With Qt's tag files present, the reference links Qt's classes to Qt's own
# reference: a tag file naming QDialog, made here as qdoc writes them, and
# the Wizard's page must link its base class there.
# cmake -DSOURCE= -DDOXYGEN= -DINCLUDE= -DWORK= -P qt-links.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/qtwidgets")
file(WRITE "${WORK}/qtwidgets/qtwidgets.tags" "<?xml version='1.0' encoding='UTF-8' standalone='yes' ?>
<tagfile>
  <compound kind=\"class\">
    <name>QDialog</name>
    <filename>qdialog.html</filename>
  </compound>
</tagfile>
")
set(url "https://doc.example.org/qt-6/")
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env WIZARD_DOCS_OUTPUT=${WORK}/out WIZARD_DOCS_VERSION=0 WIZARD_DOCS_INCLUDE=${INCLUDE}
          WIZARD_QHELPGENERATOR=true "WIZARD_DOCS_TAGFILES=${WORK}/qtwidgets/qtwidgets.tags=${url}"
          ${DOXYGEN} docs/Doxyfile
  WORKING_DIRECTORY ${SOURCE} RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "doxygen failed (${rc}): ${err}")
endif()
file(GLOB page "${WORK}/out/html/classWizardFramework_1_1Wizard.html")
if(NOT page)
  message(FATAL_ERROR "no page for WizardFramework::Wizard in ${WORK}/out/html")
endif()
file(READ "${page}" html)
string(FIND "${html}" "${url}qdialog.html" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the Wizard's page does not link QDialog to ${url}qdialog.html")
endif()
