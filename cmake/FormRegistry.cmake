# SPDX-License-Identifier: MIT
# The registry of programs: add_form_program records each program here once, and at the end of the
# top directory, when all are known, the registry is written for those that read the list:
#   form_registry           a library whose registered_programs() returns every program's facts
#                           (form_host/testing/program_facts.h), for the desktop tests, the pictures
#                           and the benchmarks, and built only with them (BUILD_TESTING);
#   <build>/form_programs   the names, one a line, for ./run and benchmarks/run;
#   <build>/readme/*.md     README's parts that list the programs, which the readme_is_current test
#                           compares with README.md and the readme target writes into it.

# register_form_program(<name> <facts source> <summary> <its form libraries>)
# The facts source defines <name>::facts, declared in the generated <name>_facts.h that it includes.
# The summary is the manual page's, in plain text; the program's folder is the current one.
function(register_form_program name facts summary)
  # A manual page copied from another program's and left as it was would say the same in every list.
  get_property(programs GLOBAL PROPERTY FORM_PROGRAMS)
  foreach(program IN LISTS programs)
    form_program_summary(known ${program})
    if(known STREQUAL summary)
      message(FATAL_ERROR "add_form_program(${name}): its manual page's summary is ${program}'s: ${summary}")
    endif()
  endforeach()
  set_property(GLOBAL APPEND PROPERTY FORM_PROGRAMS ${name})
  set_property(GLOBAL PROPERTY FORM_PROGRAM_SUMMARY_${name} "${summary}")
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  set_property(GLOBAL PROPERTY FORM_PROGRAM_FOLDER_${name} ${folder})
  if(NOT BUILD_TESTING)
    return() # the facts serve only the tests, the pictures and the benchmarks
  endif()
  set(PROGRAM ${name})
  set(declared ${PROJECT_BINARY_DIR}/facts)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/program_facts.h.in ${declared}/${name}_facts.h @ONLY)
  add_library(${name}_facts STATIC ${facts})
  target_include_directories(${name}_facts PUBLIC ${declared})
  target_link_libraries(${name}_facts PUBLIC ${ARGN} form_host_testing)
endfunction()

# form_programs(<out>): the programs registered so far, for a directory that needs them while it
# is configured. Should a program's folder come after that directory, the registry stops the
# configure at the end rather than leave the program out of what the directory made.
function(form_programs out)
  get_property(programs GLOBAL PROPERTY FORM_PROGRAMS)
  list(LENGTH programs known)
  set_property(GLOBAL APPEND PROPERTY FORM_PROGRAM_READERS ${CMAKE_CURRENT_SOURCE_DIR})
  set_property(GLOBAL APPEND PROPERTY FORM_PROGRAM_READERS_KNEW ${known})
  set(${out} ${programs} PARENT_SCOPE)
endfunction()

# form_program_summary(<out> <name>): what the program is for, as its manual page's NAME line says.
function(form_program_summary out name)
  get_property(summary GLOBAL PROPERTY FORM_PROGRAM_SUMMARY_${name})
  set(${out} "${summary}" PARENT_SCOPE)
endfunction()

function(check_form_program_readers programs)
  list(LENGTH programs known)
  get_property(readers GLOBAL PROPERTY FORM_PROGRAM_READERS)
  get_property(readers_knew GLOBAL PROPERTY FORM_PROGRAM_READERS_KNEW)
  foreach(reader knew IN ZIP_LISTS readers readers_knew)
    if(knew LESS known)
      list(GET programs ${knew} missed)
      get_property(folder GLOBAL PROPERTY FORM_PROGRAM_FOLDER_${missed})
      message(FATAL_ERROR "${reader} read the list of programs before ${missed} was added: "
                          "add_subdirectory(${folder}) must come before that directory's")
    endif()
  endforeach()
endfunction()

# README's parts that follow the registry: the programs and what each is for, their pictures two to
# a row, and their folders.
function(write_readme_parts programs)
  set(parts ${PROJECT_BINARY_DIR}/readme)
  set(table "\n| Program | Use it to |\n|---|---|\n")
  set(pictures "\n| | |\n|---|---|\n")
  set(folders "\n| Folder | Programs |\n|---|---|\n")
  set(row_open FALSE)
  set(folders_seen "")
  foreach(program IN LISTS programs)
    form_program_summary(summary ${program})
    string(APPEND table "| `${program}` | ${summary} |\n")
    set(cell "![the window of ${program}](docs/${program}.png)<br>`${program}`")
    if(row_open)
      string(APPEND pictures " ${cell} |\n")
      set(row_open FALSE)
    else()
      string(APPEND pictures "| ${cell} |")
      set(row_open TRUE)
    endif()
    get_property(folder GLOBAL PROPERTY FORM_PROGRAM_FOLDER_${program})
    if(NOT folder IN_LIST folders_seen)
      list(APPEND folders_seen ${folder})
    endif()
    list(APPEND in_${folder} "`${program}`")
  endforeach()
  if(row_open)
    string(APPEND pictures " |\n")
  endif()
  foreach(folder IN LISTS folders_seen)
    list(JOIN in_${folder} ", " named)
    string(APPEND folders "| `${folder}/` | ${named} |\n")
  endforeach()
  file(REMOVE_RECURSE ${parts})
  file(WRITE ${parts}/programs.md "${table}\n")
  file(WRITE ${parts}/pictures.md "${pictures}\n")
  file(WRITE ${parts}/program_folders.md "${folders}\n")

  set(readme_script ${PROJECT_SOURCE_DIR}/cmake/readme_parts.cmake)
  set(arguments -DREADME=${PROJECT_SOURCE_DIR}/README.md -DPARTS=${parts} -DHOST=${PROJECT_SOURCE_DIR}/form_host
                "-DREGENERATE=cmake --build ${PROJECT_BINARY_DIR} --target readme")
  if(BUILD_TESTING)
    add_test(NAME readme_is_current COMMAND ${CMAKE_COMMAND} ${arguments} -DMODE=check -P ${readme_script})
  endif()
  add_custom_target(readme COMMAND ${CMAKE_COMMAND} ${arguments} -DMODE=write -P ${readme_script} VERBATIM)
endfunction()

function(write_form_registry)
  get_property(programs GLOBAL PROPERTY FORM_PROGRAMS)
  check_form_program_readers("${programs}")
  write_readme_parts("${programs}")
  list(JOIN programs "\n" names)
  file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/form_programs CONTENT "${names}\n")
  if(NOT BUILD_TESTING)
    return()
  endif()
  set(facts_includes "")
  set(facts_entries "")
  set(facts_libraries "")
  foreach(program IN LISTS programs)
    string(APPEND facts_includes "#include \"${program}_facts.h\"\n")
    string(APPEND facts_entries "        &${program}::facts,\n")
    list(APPEND facts_libraries ${program}_facts)
  endforeach()
  configure_file(${PROJECT_SOURCE_DIR}/cmake/form_registry.cpp.in ${PROJECT_BINARY_DIR}/form_registry.cpp @ONLY)
  add_library(form_registry STATIC ${PROJECT_BINARY_DIR}/form_registry.cpp)
  target_link_libraries(form_registry PUBLIC ${facts_libraries})
endfunction()
cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL write_form_registry)
