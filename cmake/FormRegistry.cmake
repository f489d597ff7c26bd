# The registry of programs: add_form_program records each program here once, and at the end of the
# top directory, when all are known, the registry is written for those that read the list:
#   form_registry           a library whose registered_programs() returns every program's facts
#                           (form_host/testing/program_facts.h), for the desktop tests, the pictures
#                           and the benchmarks, and built only with them (BUILD_TESTING);
#   <build>/form_programs   the names, one a line, for ./run and benchmarks/run.

# register_form_program(<name> <facts source> <its form libraries>)
# The facts source defines <name>::facts, declared in the generated <name>_facts.h that it includes.
function(register_form_program name facts)
  set_property(GLOBAL APPEND PROPERTY FORM_PROGRAMS ${name})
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

function(write_form_registry)
  get_property(programs GLOBAL PROPERTY FORM_PROGRAMS)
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
