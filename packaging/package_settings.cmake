# SPDX-License-Identifier: MIT
# Read by cpack before it packs, the Debian package and the source tarball alike.

# Their time stamps are the release's date, the changelog's, unless SOURCE_DATE_EPOCH says another.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  set(ENV{SOURCE_DATE_EPOCH} ${CPACK_RELEASE_EPOCH})
endif()

# Only the source tarball packs folders. It holds the files git tracks: whatever else is in the
# source folder, the build folders among them, is left out. Outside a git checkout, such as an
# unpacked tarball, it holds all but the build folder.
if(CPACK_INSTALLED_DIRECTORIES)
  # Its files as they are, without the package's papers; its folders 0755 whatever the umask.
  set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/directory_modes.cmake)
  list(GET CPACK_INSTALLED_DIRECTORIES 0 source)
  list(GET CPACK_BUILD_SOURCE_DIRS 1 build)
  function(escape_regex text out)
    string(REGEX REPLACE "([][.+*?^$()|\\])" "\\\\\\1" escaped "${text}")
    set(${out} "${escaped}" PARENT_SCOPE)
  endfunction()
  find_program(GIT git)
  set(top "")
  set(untracked "")
  if(GIT)
    execute_process(COMMAND ${GIT} -C ${source} rev-parse --show-toplevel
                    OUTPUT_VARIABLE top OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  endif()
  if(top STREQUAL source)
    # Untracked folders come whole, with a trailing slash; names are given unquoted.
    execute_process(COMMAND ${GIT} -C ${source} -c core.quotePath=false ls-files --others --directory
                    OUTPUT_VARIABLE untracked COMMAND_ERROR_IS_FATAL ANY)
    string(REGEX REPLACE "\n$" "" untracked "${untracked}")
    string(REPLACE "\n" ";" untracked "${untracked}")
  elseif(NOT build STREQUAL source)
    file(RELATIVE_PATH untracked ${source} ${build})
    string(APPEND untracked "/") # a folder, whole, as git names an untracked one
  endif()
  escape_regex(${source} source_pattern)
  set(CPACK_IGNORE_FILES "^${source_pattern}/\\.git(/|$)")
  foreach(path IN LISTS untracked)
    escape_regex("${path}" path_pattern)
    if(path MATCHES "/$")
      list(APPEND CPACK_IGNORE_FILES "^${source_pattern}/${path_pattern}")
    else()
      list(APPEND CPACK_IGNORE_FILES "^${source_pattern}/${path_pattern}$")
    endif()
  endforeach()
endif()
