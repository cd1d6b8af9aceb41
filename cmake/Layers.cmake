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
