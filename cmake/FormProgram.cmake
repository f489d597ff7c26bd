# SPDX-License-Identifier: MIT
include(${CMAKE_CURRENT_LIST_DIR}/FormRegistry.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/ProgramIcon.cmake)

# A desktop entry copied from another program's and left unchanged would put two alike in the
# menu: each key a user meets there must differ from every earlier program's.
function(check_desktop_entry_is_its_own name desktop)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${desktop})
  foreach(key IN ITEMS Name Comment Exec Icon)
    file(STRINGS ${desktop} line REGEX "^${key}=" LIMIT_COUNT 1)
    if(NOT line)
      continue() # a key the entry lacks is desktop-file-validate's to report, at the install test
    endif()
    get_property(owner GLOBAL PROPERTY FORM_DESKTOP_ENTRY_${line})
    if(owner)
      message(FATAL_ERROR "add_form_program(${name}): ${desktop} says ${line}, as ${owner}'s entry does")
    endif()
    set_property(GLOBAL PROPERTY FORM_DESKTOP_ENTRY_${line} ${name})
  endforeach()
endfunction()

# add_form_program(<name> SOURCES <main and more> LIBRARIES <its form library> FACTS <its facts source>)
# One executable per program, carrying its version record, installed to the prefix with its
# desktop entry and icon from packaging/; it joins the registry of programs (FormRegistry.cmake),
# with the facts that the desktop tests, the pictures and the benchmarks read.
function(add_form_program name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "FACTS" "SOURCES;LIBRARIES")
  if(NOT arg_FACTS)
    message(FATAL_ERROR "add_form_program(${name}): no FACTS source (tests/${name}_facts.cpp, defining ${name}::facts)")
  endif()
  set(PROGRAM ${name})
  set(record ${CMAKE_CURRENT_BINARY_DIR}/${name}_version_record.c)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/version_record.c.in ${record} @ONLY)
  add_executable(${name} ${arg_SOURCES} ${record})
  target_link_libraries(${name} PRIVATE ${arg_LIBRARIES} form_host)
  install(TARGETS ${name} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  # Its desktop entry and icon are found by name, so a program without them stops here, not at install.
  set(desktop ${PROJECT_SOURCE_DIR}/packaging/${name}.desktop)
  set(icon ${PROJECT_SOURCE_DIR}/packaging/icons/${name}.svg)
  foreach(file IN ITEMS ${desktop} ${icon})
    if(NOT EXISTS ${file})
      message(FATAL_ERROR "add_form_program(${name}): ${file} is missing")
    endif()
  endforeach()
  check_desktop_entry_is_its_own(${name} ${desktop})
  embed_program_icon(${name} ${icon})
  install(FILES ${desktop} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
  ship_form_program(${name} summary) # its manual page, from ${name}.man beside its sources
  register_form_program(${name} ${arg_FACTS} "${summary}" ${arg_LIBRARIES})
  if(BUILD_TESTING)
    add_test(NAME ${name}_version_record
             COMMAND ${PROJECT_SOURCE_DIR}/cmake/check_version_record $<TARGET_FILE:${name}> ${name} ${PROJECT_VERSION})
  endif()
endfunction()

# moc_included(<target> <source>...): the meta-object code of the QObject classes each source
# defines, as the <base name>.moc that the source includes at its end. A custom command, not
# AUTOMOC, so that moc runs only when the source changes and a build with nothing to do is quiet.
function(moc_included target)
  set(directory ${CMAKE_CURRENT_BINARY_DIR}/${target}_moc)
  file(MAKE_DIRECTORY ${directory})
  foreach(source IN LISTS ARGN)
    get_filename_component(input ${source} ABSOLUTE)
    get_filename_component(base ${source} NAME_WE)
    add_custom_command(OUTPUT ${directory}/${base}.moc
                       COMMAND Qt6::moc ${input} -o ${directory}/${base}.moc
                       DEPENDS ${input} Qt6::moc
                       COMMENT "Meta-object code for ${source}" VERBATIM)
    target_sources(${target} PRIVATE ${directory}/${base}.moc)
  endforeach()
  target_include_directories(${target} PRIVATE ${directory})
endfunction()

# add_form_test(<name> SOURCES <test sources> LIBRARIES <what it tests>)
# A Qt Test executable run by CTest on Qt's offscreen platform.
function(add_form_test name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LIBRARIES")
  add_executable(${name} ${arg_SOURCES})
  moc_included(${name} ${arg_SOURCES})
  target_link_libraries(${name} PRIVATE ${arg_LIBRARIES} form_host_testing)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8" TIMEOUT 300)
endfunction()
