# Layer isolation: each layer sees only its own headers and those below it. The engine's include root
# holds nothing but `engine/`, so an engine file that includes a game header fails to compile.
set(GUAJI_ENGINE_INCLUDE ${CMAKE_BINARY_DIR}/include/engine_root)
set(GUAJI_GAME_INCLUDE ${CMAKE_BINARY_DIR}/include/game_root)
file(MAKE_DIRECTORY ${GUAJI_ENGINE_INCLUDE} ${GUAJI_GAME_INCLUDE})
foreach(pair "engine;${GUAJI_ENGINE_INCLUDE}" "game;${GUAJI_GAME_INCLUDE}")
  list(GET pair 0 name)
  list(GET pair 1 root)
  if(NOT EXISTS ${root}/${name})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${name} ${root}/${name} SYMBOLIC COPY_ON_ERROR)
  endif()
endforeach()

# Collects the sources of the given folders (relative to the source root).
function(guaji_sources out)
  set(all)
  foreach(dir ${ARGN})
    file(GLOB found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND all ${found})
  endforeach()
  set(${out} ${all} PARENT_SCOPE)
endfunction()

# Collects the sources of every folder below `dir` (relative to the source root), so a new subsystem
# folder needs no entry here; paths matching the optional EXCLUDE regex are left out.
function(guaji_sources_below out dir)
  cmake_parse_arguments(ARG "" "EXCLUDE" "" ${ARGN})
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
  if(ARG_EXCLUDE)
    list(FILTER found EXCLUDE REGEX "${ARG_EXCLUDE}")
  endif()
  set(${out} ${found} PARENT_SCOPE)
endfunction()
