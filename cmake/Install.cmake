# The game looks for its assets at ../share/lanternhold/assets from its own folder, so an
# installation can be moved as a whole.
cmake_path(GET CMAKE_INSTALL_BINDIR PARENT_PATH assets_home)
cmake_path(APPEND assets_home share lanternhold)

install(TARGETS lanternhold)
install(DIRECTORY assets DESTINATION "${assets_home}")
install(FILES assets/lanternhold.svg DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps")
install(FILES cmake/lanternhold.desktop DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
