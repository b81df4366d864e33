# Unity builds: a target's sources compiled a batch at a time, one file
# including several, so the headers they share (GoogleTest, the engine's and
# the game's) are read and their templates instantiated once per batch
# instead of once per file. For the clean builds of the release and sanitised
# presets; the dev preset turns it off, so an edit there recompiles that one
# file. Only the tests and the benchmarks are built so: the engine's and the
# game's sources stay one file a compile, as clang-tidy reads them.
# -DLIUYAN_UNITY=OFF turns it off.
option(LIUYAN_UNITY "Compile the larger targets in batches (unity builds)" ON)
set(LIUYAN_UNITY_BATCH 16 CACHE STRING "Sources in one batch of a unity build")

# liuyan_unity(<target>...): <target>'s sources in batches, when turned on.
function(liuyan_unity)
  if(NOT LIUYAN_UNITY)
    return()
  endif()
  foreach(target IN LISTS ARGN)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${LIUYAN_UNITY_BATCH})
    # g++ names a class with a member of a type in an anonymous namespace
    # unless the class is in the file being compiled, as a header's class
    # would be defined anew in every file; in a batch every source is an
    # included file, and each is still compiled once.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
      target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
    endif()
  endforeach()
endfunction()

# liuyan_unity_check(<target>): a test that all of <target>'s batches still
# compile as one (tools/unity_check.py): which sources share a batch shifts
# as files come and go, so two same-named helpers far apart fail now instead
# of in a later, unrelated change.
function(liuyan_unity_check target)
  if(NOT LIUYAN_UNITY)
    return()
  endif()
  add_test(NAME UnityBatches.${target}
    COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/tools/unity_check.py ${CMAKE_BINARY_DIR} ${target})
endfunction()
