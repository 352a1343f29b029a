# `cmake --install` gives a game that runs from anywhere: it finds its content in ../share/karvoss, seen from
# its own folder.

install(TARGETS karvoss RUNTIME DESTINATION bin)
install(DIRECTORY data "${CMAKE_BINARY_DIR}/baked" DESTINATION share/karvoss PATTERN ".*" EXCLUDE)
install(FILES data/karvoss.svg DESTINATION share/icons/hicolor/scalable/apps)

# The desktop file names the program by its full path, since the bin folder of a prefix such as ~/.local need
# not be on the desktop's search path. The prefix is only known at install time, as `--prefix` may change it.
install(CODE "set(desktop_entry \"${CMAKE_SOURCE_DIR}/packaging/karvoss.desktop\")")
install(CODE [[
  get_filename_component(prefix "${CMAKE_INSTALL_PREFIX}" ABSOLUTE)
  set(installed "$ENV{DESTDIR}${prefix}/share/applications/karvoss.desktop")
  message(STATUS "Installing: ${installed}")
  file(READ "${desktop_entry}" entry)
  string(REPLACE "Exec=karvoss" "Exec=\"${prefix}/bin/karvoss\"" entry "${entry}")
  file(WRITE "${installed}" "${entry}")
]])
