# embed_program_icon(<target> <svg>): renders the program's icon, the picture its desktop entry names,
# once at build time to PNGs at the sizes window managers and task bars ask for, and embeds them in the
# executable as the resources :/program_icon/<size>.png, which the form host sets on its windows. The
# PNGs stay in <build>/icons/<target>/ for the tests to compare with what a window carries.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
set(PROGRAM_ICON_SIZES 16 24 32 48 64 128)

function(embed_program_icon target svg)
  set(dir ${PROJECT_BINARY_DIR}/icons/${target})
  set(entries "")
  foreach(size IN LISTS PROGRAM_ICON_SIZES)
    set(png ${dir}/${size}.png)
    add_custom_command(OUTPUT ${png}
                       COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
                       COMMAND ${RSVG_CONVERT} --width=${size} --height=${size} --output=${png} ${svg}
                       DEPENDS ${svg} VERBATIM)
    string(APPEND entries "    <file alias=\"${size}.png\">${png}</file>\n")
  endforeach()
  set(qrc ${dir}/${target}_icon.qrc) # named for the target: rcc names its output after it
  file(CONFIGURE OUTPUT ${qrc}
       CONTENT "<RCC>\n  <qresource prefix=\"/program_icon\">\n${entries}  </qresource>\n</RCC>\n")
  qt_add_resources(resources ${qrc})
  target_sources(${target} PRIVATE ${resources})
endfunction()
