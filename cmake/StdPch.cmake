# The standard library headers most sources include, parsed once per build
# (a precompiled header) instead of in every file: with g++ 12 in C++20,
# <memory> alone is about 52,000 lines. The engine's core builds the header
# and the other targets of the same flags reuse it; the tests and the
# benchmarks have one of their own with GoogleTest and Google Benchmark.
# The browser build compiles every file on its own, and clang-tidy reads the
# commands without the header (scripts/tidy.sh), so a source that leans on
# it for an include it lacks still fails there. -DLIUYAN_PCH=OFF turns it off.
option(LIUYAN_PCH "Precompile the standard library headers" ON)
set(LIUYAN_PCH_HEADERS <algorithm> <cstdint> <functional> <map> <memory> <optional> <string> <utility> <vector>)

# g++ 12 reports std::string's own copies as out of bounds at -O2 when the
# string comes from a precompiled header (the same code read as text is
# clean: its bugs 105329 and 105545 again, like the two turned off in
# CMakeLists.txt); clang keeps both warnings in the sanitised build, and AddressSanitizer
# checks the bounds at run time.
if(LIUYAN_PCH AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  add_compile_options(-Wno-array-bounds -Wno-stringop-overread)
endif()

function(liuyan_pch_enabled out)
  if(LIUYAN_PCH AND NOT EMSCRIPTEN)
    set(${out} ON PARENT_SCOPE)
  else()
    set(${out} OFF PARENT_SCOPE)
  endif()
endfunction()

# liuyan_std_pch(<target>...): the shared header for each <target>; the first
# call (the engine's core) builds it.
function(liuyan_std_pch)
  liuyan_pch_enabled(pch_wanted)
  if(NOT pch_wanted)
    return()
  endif()
  foreach(target IN LISTS ARGN)
    if(target STREQUAL "liuyan_engine_core")
      target_precompile_headers(${target} PRIVATE ${LIUYAN_PCH_HEADERS})
    else()
      target_precompile_headers(${target} REUSE_FROM liuyan_engine_core)
    endif()
  endforeach()
endfunction()

# liuyan_own_pch(<target> <header>...): a header of <target>'s own, for a
# target whose flags differ (position-independent code) or that includes more
# of the same (the tests and GoogleTest).
function(liuyan_own_pch target)
  liuyan_pch_enabled(pch_wanted)
  if(pch_wanted)
    target_precompile_headers(${target} PRIVATE ${LIUYAN_PCH_HEADERS} ${ARGN})
  endif()
endfunction()
