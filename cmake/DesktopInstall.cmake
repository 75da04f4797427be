# Installs the program the way Linux desktops find it: the executable, a
# desktop entry, the icon in the hicolor theme (32x32 and scalable) and
# AppStream metainfo, all named by the application id.
set(WIZARD_APP_ID org.example.FormTestaWizard)
set(_desktop ${PROJECT_SOURCE_DIR}/demo/desktop)

install(TARGETS FormTestaWizard RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT Runtime)

# The version comes from project(), like the program's own.
configure_file(${_desktop}/${WIZARD_APP_ID}.desktop.in ${CMAKE_CURRENT_BINARY_DIR}/${WIZARD_APP_ID}.desktop @ONLY)
configure_file(${_desktop}/${WIZARD_APP_ID}.metainfo.xml.in
  ${CMAKE_CURRENT_BINARY_DIR}/${WIZARD_APP_ID}.metainfo.xml @ONLY)

install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${WIZARD_APP_ID}.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT Runtime)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${WIZARD_APP_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT Runtime)
install(FILES ${PROJECT_SOURCE_DIR}/demo/resources/icon-32.png
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/32x32/apps RENAME ${WIZARD_APP_ID}.png
  COMPONENT Runtime)
install(FILES ${PROJECT_SOURCE_DIR}/demo/resources/icon.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${WIZARD_APP_ID}.svg
  COMPONENT Runtime)
