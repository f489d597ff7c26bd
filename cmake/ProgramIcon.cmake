# SPDX-License-Identifier: MIT
# embed_program_icon(<target> <svg>): renders the program's icon, the picture its desktop entry names,
# once at build time to PNGs at the sizes window managers and task bars ask for, and embeds their
# pixels (icon_pixels.cpp) in the executable, uncompressed, as the resources :/program_icon/<size>.argb
# that the form host sets on its windows. The PNGs stay in <build>/icons/<target>/ for the tests to
# compare with what a window carries, and are installed beside the SVG for menus that draw PNGs.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
set(PROGRAM_ICON_SIZES 16 24 32 48 64) # what title bars, task bars and window switchers draw
add_executable(icon_pixels ${CMAKE_CURRENT_LIST_DIR}/icon_pixels.cpp)
target_link_libraries(icon_pixels PRIVATE Qt6::Gui)

function(embed_program_icon target svg)
  set(dir ${PROJECT_BINARY_DIR}/icons/${target})
  set(entries "")
  foreach(size IN LISTS PROGRAM_ICON_SIZES)
    set(png ${dir}/${size}.png)
    set(pixels ${dir}/${size}.argb)
    # The tool's exit is not checked for leaks: a sanitizer build would fail on Qt's own.
    add_custom_command(OUTPUT ${png} ${pixels}
                       COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
                       COMMAND ${RSVG_CONVERT} --width=${size} --height=${size} --output=${png} ${svg}
                       COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 $<TARGET_FILE:icon_pixels> ${png} ${pixels}
                       DEPENDS ${svg} icon_pixels VERBATIM)
    install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME ${target}.png)
    string(APPEND entries "    <file alias=\"${size}.argb\" compression-algorithm=\"none\">${pixels}</file>\n")
  endforeach()
  set(qrc ${dir}/${target}_icon.qrc) # named for the target: rcc names its output after it
  file(CONFIGURE OUTPUT ${qrc}
       CONTENT "<RCC>\n  <qresource prefix=\"/program_icon\">\n${entries}  </qresource>\n</RCC>\n")
  # Format 1 records no file dates, which would differ between two builds of the same source.
  qt_add_resources(resources ${qrc} OPTIONS --format-version 1)
  target_sources(${target} PRIVATE ${resources})
endfunction()
