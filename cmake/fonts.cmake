# The fonts are the system's, from the packages fonts-bebas-neue and fonts-play.

set(font_folders /usr/share/fonts /usr/local/share/fonts)
find_file(KARVOSS_TITLE_FONT BebasNeue-Bold.otf PATHS ${font_folders} PATH_SUFFIXES opentype/bebas-neue REQUIRED)
find_file(KARVOSS_TEXT_FONT Play-Regular.ttf PATHS ${font_folders} PATH_SUFFIXES truetype/play REQUIRED)
find_file(KARVOSS_BOLD_FONT Play-Bold.ttf PATHS ${font_folders} PATH_SUFFIXES truetype/play REQUIRED)

foreach(font KARVOSS_TITLE_FONT KARVOSS_TEXT_FONT KARVOSS_BOLD_FONT)
  set_property(SOURCE src/platform/text/font.cpp src/platform/panels/panel_context.cpp
               APPEND PROPERTY COMPILE_DEFINITIONS ${font}="${${font}}")
endforeach()
