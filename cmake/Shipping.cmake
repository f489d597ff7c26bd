# SPDX-License-Identifier: MIT
# What Debian asks of the programs we ship beyond the executable, desktop entry and icon that
# add_form_program installs: a manual page for each, no .comment section, and compressed papers.

find_program(GZIP gzip REQUIRED)

# The package's changelog (Debian's format; the project's version is project()'s): its first entry
# must be of this version, and its Debian revision and date are the package's and the manual
# pages'. The revision starts with 0, so that the package the project builds itself is older than a
# distribution's first upload of the same version (1.00-1). That date is also the package's and the source tarball's time stamp, unless
# SOURCE_DATE_EPOCH is set when they are packed (packaging/package_settings.cmake).
set(PACKAGE_CHANGELOG ${PROJECT_SOURCE_DIR}/packaging/changelog)
set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PACKAGE_CHANGELOG})
file(STRINGS ${PACKAGE_CHANGELOG} release_line LIMIT_COUNT 1)
string(REPLACE "." "\\." version_pattern ${PROJECT_VERSION})
if(NOT release_line MATCHES "^${PROJECT_NAME} \\(${version_pattern}-(0[A-Za-z0-9.+~]*)\\) ")
  message(FATAL_ERROR "${PACKAGE_CHANGELOG}: the first entry is not ${PROJECT_NAME} (${PROJECT_VERSION}-0<revision>)"
                      " but: ${release_line}")
endif()
set(PACKAGE_REVISION ${CMAKE_MATCH_1})
file(STRINGS ${PACKAGE_CHANGELOG} signature REGEX "^ -- " LIMIT_COUNT 1)
if(NOT signature MATCHES ">  ([A-Z][a-z][a-z], ([0-9]+ [A-Z][a-z][a-z] [0-9]+) [0-9:]+ [-+][0-9]+)$")
  message(FATAL_ERROR "${PACKAGE_CHANGELOG}: the first entry's signature line has no date: ${signature}")
endif()
set(RELEASE_DATE ${CMAKE_MATCH_2})
execute_process(COMMAND date --date=${CMAKE_MATCH_1} +%s OUTPUT_VARIABLE RELEASE_EPOCH
                OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)

# install_gzipped(<file> <destination>): installs <file>.gz, made with gzip -9n, which keeps neither
# the file's name nor a time stamp, so that two builds of the package give the same bytes.
function(install_gzipped file destination)
  get_filename_component(name ${file} NAME)
  set(copy ${CMAKE_CURRENT_BINARY_DIR}/gzipped/${name})
  add_custom_command(OUTPUT ${copy}.gz
                     COMMAND ${CMAKE_COMMAND} -E copy ${file} ${copy}
                     COMMAND ${GZIP} -9nf ${copy}
                     DEPENDS ${file} VERBATIM)
  add_custom_target(gzip_${name} ALL DEPENDS ${copy}.gz)
  install(FILES ${copy}.gz DESTINATION ${destination})
endfunction()

# ship_form_program(<name> <summary out>): called by add_form_program after it installs the executable.
# The manual page is packaging/form_program.1.in, which holds what every page says, filled with
# <name>.man beside the program's sources: a first line ".\" Summary: <what it does>" for the
# NAME line, then its DESCRIPTION, WINDOW and KEYS sections. The summary comes back as plain text.
function(ship_form_program name summary_out)
  set(facts_file ${CMAKE_CURRENT_SOURCE_DIR}/${name}.man)
  if(NOT EXISTS ${facts_file})
    message(FATAL_ERROR "add_form_program(${name}): its manual page's facts, ${facts_file}, are missing")
  endif()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${facts_file})
  file(READ ${facts_file} facts)
  if(NOT facts MATCHES "^\\.\\\\\" Summary: ([^\n]+)\n(.*)$")
    message(FATAL_ERROR "${facts_file}: the first line is not '.\\\" Summary: <what ${name} does>'")
  endif()
  set(SUMMARY ${CMAKE_MATCH_1})
  string(REPLACE "\\-" "-" plain_summary "${SUMMARY}")
  set(${summary_out} "${plain_summary}" PARENT_SCOPE)
  string(STRIP "${CMAKE_MATCH_2}" FACTS)
  foreach(section IN ITEMS DESCRIPTION WINDOW KEYS)
    if(NOT FACTS MATCHES "(^|\n)\\.SH ${section}\n")
      message(FATAL_ERROR "${facts_file}: the section .SH ${section} is missing")
    endif()
  endforeach()
  set(PROGRAM ${name})
  string(TOUPPER ${name} PROGRAM_UPPER)
  file(RELATIVE_PATH FACTS_SOURCE ${PROJECT_SOURCE_DIR} ${facts_file})
  set(page ${CMAKE_CURRENT_BINARY_DIR}/${name}.1)
  configure_file(${PROJECT_SOURCE_DIR}/packaging/form_program.1.in ${page} @ONLY)
  install_gzipped(${page} ${CMAKE_INSTALL_MANDIR}/man1)

  # The .comment section holds only the compilers' names; the version record stays.
  install(CODE "execute_process(COMMAND ${CMAKE_OBJCOPY} --remove-section=.comment
                \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/${name}\" COMMAND_ERROR_IS_FATAL ANY)")
endfunction()
