# The screen's fonts as one C++ header, web/font.hpp under the current build directory's
# generated/, made by the target web_font: the page embeds it and the font tests read it. Each is
# drawn at whole device pixels in the cells it fits.
set(web_fonts 5x8 ter-u12n_unicode 7x14 9x18 10x20)
list(TRANSFORM web_fonts PREPEND /usr/share/fonts/X11/misc/)
list(TRANSFORM web_fonts APPEND .pcf.gz)
set(web_font_dir ${CMAKE_CURRENT_BINARY_DIR}/generated)
set(web_font_header ${web_font_dir}/web/font.hpp)
set(web_font_sources ${CMAKE_CURRENT_LIST_DIR}/make_font.py ${CMAKE_CURRENT_LIST_DIR}/mended_glyphs.txt
    ${PROJECT_SOURCE_DIR}/src/console/cp437.hpp)
add_custom_command(
  OUTPUT ${web_font_header}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${web_font_dir}/web
  COMMAND python3 ${CMAKE_CURRENT_LIST_DIR}/make_font.py ${PROJECT_SOURCE_DIR}/src/console/cp437.hpp
          ${CMAKE_CURRENT_LIST_DIR}/mended_glyphs.txt ${web_font_header} ${web_fonts}
  DEPENDS ${web_font_sources}
  VERBATIM)
# One target makes the header, so that two targets never make it at the same time.
add_custom_target(web_font DEPENDS ${web_font_header})
