# What `cmake --install` puts in place, and the Debian package that `cpack` makes of it.

set(package qvhra516-console)

install(TARGETS QVHRA516MainteConsole RUNTIME DESTINATION bin)
install(TARGETS comm LIBRARY DESTINATION ${QVHR_LIB_DIR})
install(DIRECTORY ${QVHR_SHARE_OUTPUT}/ DESTINATION ${QVHR_SHARE_DIR})
install(FILES resources/${package}.desktop DESTINATION share/applications)
install(FILES resources/icons/application.svg DESTINATION share/icons/hicolor/scalable/apps RENAME ${package}.svg)
install(FILES README.md DESTINATION share/doc/${package})
install(DIRECTORY docs DESTINATION share/doc/${package})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${package})
set(CPACK_PACKAGE_CONTACT "The QV-HRA516 Maintenance Console maintainers")
set(CPACK_PACKAGE_DESCRIPTION "Connects to the PBX by serial line, USB or modem; reads, edits and writes its
programming, keeps it in files, prints it and installs new PBX software.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION comm)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What Qt loads at run time, and so no library names: the display's plug-in, and the one that reads the icons.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, libqt6svg6")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation, xdg-utils")
include(CPack)
