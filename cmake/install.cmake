# `cmake --install` gives a game that runs from anywhere: it finds its content in ../share/karvoss, seen from
# its own folder.

install(TARGETS karvoss RUNTIME DESTINATION bin)
install(DIRECTORY data "${CMAKE_BINARY_DIR}/baked" DESTINATION share/karvoss PATTERN ".*" EXCLUDE)
install(FILES packaging/karvoss.desktop DESTINATION share/applications)
install(FILES data/karvoss.svg DESTINATION share/icons/hicolor/scalable/apps)
