# SPDX-License-Identifier: MIT
# Installs the program the way Linux desktops find it, component Program: the
# executable, a desktop entry, the icon in the hicolor theme (32x32, 64x64 and
# scalable) and AppStream metainfo, all named by the application id (lower
# case, as AppStream asks; demo/main.cpp names the same desktop file).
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
