# Every game folder is its own object library that sees only the folders
# below it. Headers are included by root-relative paths ("game/battle/X.h"),
# so each library gets an include root of its own in the build tree that
# holds symbolic links to its folder and to the folders below it, and nothing
# else: an include that runs back up the order finds no file and the build
# fails. Object libraries keep the components' self-registration linked in.
# A folder's include root is its own (private): its links already reach
# every folder below, and what is built on the game (the app, the tests, the
# benchmarks, the tools) includes by the same paths from the source root, so
# adding a folder changes no other target's compile line.

set(LIUYAN_LAYER_ROOT "${CMAKE_BINARY_DIR}/layers")
set(LIUYAN_GAME_LIBRARIES "")

# liuyan_stage_dir(<name> <link path> <source dir>...): an include root at
# ${LIUYAN_LAYER_ROOT}/<name> whose <link path> points at <source dir>.
function(liuyan_stage_link name link source)
  set(at "${LIUYAN_LAYER_ROOT}/${name}/${link}")
  get_filename_component(parent "${at}" DIRECTORY)
  file(MAKE_DIRECTORY "${parent}")
  if(IS_SYMLINK "${at}")
    file(READ_SYMLINK "${at}" current)
    if(current STREQUAL source)
      return()
    endif()
    file(REMOVE "${at}")
  endif()
  file(CREATE_LINK "${source}" "${at}" SYMBOLIC)
endfunction()

# liuyan_game_layer(<folder> [BELOW <folder>...]): the library liuyan_<folder>
# of the sources under game/<folder>, linking the libraries of the folders
# below it (directly below; the rest comes with them).
function(liuyan_game_layer folder)
  cmake_parse_arguments(ARG "" "" "BELOW" ${ARGN})
  set(target liuyan_${folder})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/game/${folder}/*.cpp")
  add_library(${target} OBJECT ${sources})
  set(visible ${folder})
  foreach(below IN LISTS ARG_BELOW)
    get_property(more TARGET liuyan_${below} PROPERTY LIUYAN_VISIBLE_FOLDERS)
    list(APPEND visible ${more})
  endforeach()
  list(REMOVE_DUPLICATES visible)
  set_property(TARGET ${target} PROPERTY LIUYAN_VISIBLE_FOLDERS ${visible})
  foreach(f IN LISTS visible)
    liuyan_stage_link(${folder} "game/${f}" "${CMAKE_SOURCE_DIR}/game/${f}")
  endforeach()
  target_include_directories(${target} PRIVATE "${LIUYAN_LAYER_ROOT}/${folder}")
  target_link_libraries(${target} PUBLIC liuyan_engine)
  foreach(below IN LISTS ARG_BELOW)
    target_link_libraries(${target} PUBLIC liuyan_${below})
  endforeach()
  set(LIUYAN_GAME_LIBRARIES ${LIUYAN_GAME_LIBRARIES} ${target} PARENT_SCOPE)
endfunction()

# liuyan_link_game(<target>): links every game library and the engine's into
# <target>; object libraries must be linked directly to be linked in at all.
# Its sources include from the source root.
function(liuyan_link_game target)
  target_link_libraries(${target} PRIVATE ${LIUYAN_GAME_LIBRARIES} liuyan_backend liuyan_engine liuyan_engine_core)
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR})
endfunction()

# liuyan_layer_probe(<name> <source> <library> [MISSING <header>]): a test
# that builds <source> against <library>'s include root. With MISSING it
# passes only when the compiler rejects the source for not finding <header>
# (in g++'s words or clang's).
function(liuyan_layer_probe name source library)
  cmake_parse_arguments(ARG "" "MISSING" "" ${ARGN})
  add_library(liuyan_probe_${name} OBJECT EXCLUDE_FROM_ALL "${CMAKE_SOURCE_DIR}/cmake/probes/${source}")
  target_link_libraries(liuyan_probe_${name} PRIVATE ${library})
  target_include_directories(liuyan_probe_${name} PRIVATE $<TARGET_PROPERTY:${library},INCLUDE_DIRECTORIES>)
  add_test(NAME Layers.${name} COMMAND "${CMAKE_COMMAND}" --build "${CMAKE_BINARY_DIR}" --target liuyan_probe_${name})
  # The probes share the build tree; one at a time.
  set_tests_properties(Layers.${name} PROPERTIES RESOURCE_LOCK liuyan_build_tree)
  if(ARG_MISSING)
    set_tests_properties(Layers.${name} PROPERTIES
      PASS_REGULAR_EXPRESSION "${ARG_MISSING}: No such file or directory|'${ARG_MISSING}' file not found")
  endif()
endfunction()
