# SPDX-License-Identifier: MIT
# Installs the program the way Linux desktops find it, component Program: the
# executable, a desktop entry, the icon in the hicolor theme (32x32, 64x64 and
# scalable) and AppStream metainfo, all named by the application id (lower
# case, as AppStream asks; demo/main.cpp names the same desktop file); and
# the manual page, made from the program's own --help and --version.
set(WIZARD_APP_ID org.example.formtestawizard)
set(_desktop ${PROJECT_SOURCE_DIR}/demo/desktop)

install(TARGETS FormTestaWizard RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT Program)

# The version comes from project(), like the program's own.
configure_file(${_desktop}/${WIZARD_APP_ID}.desktop.in ${CMAKE_CURRENT_BINARY_DIR}/${WIZARD_APP_ID}.desktop @ONLY)
configure_file(${_desktop}/${WIZARD_APP_ID}.metainfo.xml.in
  ${CMAKE_CURRENT_BINARY_DIR}/${WIZARD_APP_ID}.metainfo.xml @ONLY)

install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${WIZARD_APP_ID}.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT Program)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${WIZARD_APP_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT Program)
foreach(_size 32 64)
  install(FILES ${PROJECT_SOURCE_DIR}/demo/resources/icon-${_size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${_size}x${_size}/apps RENAME ${WIZARD_APP_ID}.png
    COMPONENT Program)
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/demo/resources/icon.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${WIZARD_APP_ID}.svg
  COMPONENT Program)

# help2man runs the program for its --help and --version, which need no
# display. Without it the program builds and installs without its manual page.
find_program(WIZARD_HELP2MAN help2man)
if(NOT WIZARD_HELP2MAN OR NOT EXISTS "${WIZARD_HELP2MAN}")
  message(WARNING "help2man not found: the program's manual page is not made (tools/deps.sh installs help2man)")
else()
  set(_manpage ${CMAKE_CURRENT_BINARY_DIR}/FormTestaWizard.1)
  add_custom_command(OUTPUT ${_manpage}.gz
    # In a sanitizer build the leak check at exit is the tests' business.
    COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
            ${WIZARD_HELP2MAN} --no-info --section=1 --name "step-by-step wizard that registers a person"
            --output ${_manpage} $<TARGET_FILE:FormTestaWizard>
    COMMAND gzip -9nf ${_manpage}
    DEPENDS FormTestaWizard VERBATIM)
  add_custom_target(manpage ALL DEPENDS ${_manpage}.gz)
  install(FILES ${_manpage}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT Program)
endif()
