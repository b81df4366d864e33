# The browser build: emscripten's toolchain (the `web` preset). The engine and
# the game are the same sources as on the desktop; the backend is
# engine/backend/web and the entry point app/web. The page (index.html, the
# script, the WebAssembly and the packed assets) goes to build/web.
#
# Debian's emscripten 3.1.6 brings clang 14 and libc++ 14: coroutines come
# from <experimental/coroutine> (engine/core/Coroutine.h) and the routines'
# symmetric transfer needs WebAssembly tail calls (-mtail-call).

set(LIUYAN_WEB_OUT "${CMAKE_SOURCE_DIR}/build/web" CACHE PATH "Where the page is written")

# C++ exceptions are caught (the JSON and template readers throw), with
# WebAssembly's own exception handling: a smaller download than emscripten's
# JavaScript-based catching (`js`) at the same frame times, and every browser
# that runs the tail calls has it (the README's platform section has both
# figures).
set(LIUYAN_WEB_EXCEPTIONS "wasm" CACHE STRING "How C++ exceptions are caught in the browser build: wasm or js")
if(LIUYAN_WEB_EXCEPTIONS STREQUAL "js")
  set(exceptions -fexceptions)
else()
  set(exceptions -fwasm-exceptions)
endif()
# clang 14 finds coroutines in std::experimental and says it will stop doing so in 15.
add_compile_options(-mtail-call ${exceptions} -Wno-deprecated-experimental-coroutine)
add_link_options(-mtail-call ${exceptions})

# The JSON reader is header-only: only its own folder of the host's headers
# is exposed, so nothing else of the host leaks into the build.
find_path(LIUYAN_JSON_INCLUDE nlohmann/json.hpp PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH REQUIRED)
set(json_root "${CMAKE_BINARY_DIR}/json-include")
file(MAKE_DIRECTORY "${json_root}")
if(NOT EXISTS "${json_root}/nlohmann")
  file(CREATE_LINK "${LIUYAN_JSON_INCLUDE}/nlohmann" "${json_root}/nlohmann" SYMBOLIC)
endif()
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE "${json_root}")

# The browser's platform services (saves, the single-tab guard, AES).
include(cmake/WebPlatform.cmake)

# liuyan_web_page(): the game as a page in LIUYAN_WEB_OUT.
function(liuyan_web_page)
  add_executable(liuyan app/web/WebMain.cpp)
  target_include_directories(liuyan PRIVATE ${CMAKE_SOURCE_DIR})
  liuyan_link_game(liuyan)
  liuyan_web_platform(liuyan)
  set_target_properties(liuyan PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${LIUYAN_WEB_OUT}" SUFFIX ".js")

  # The game's font, cut down to the characters its texts use.
  set(font_out "${LIUYAN_WEB_OUT}/font.woff2" "${LIUYAN_WEB_OUT}/font.json")
  set(font_py "${CMAKE_SOURCE_DIR}/tools/webfont/subset_font.py")
  file(GLOB_RECURSE text_sources CONFIGURE_DEPENDS
    "${CMAKE_SOURCE_DIR}/assets/*.json" "${CMAKE_SOURCE_DIR}/game/*.cpp" "${CMAKE_SOURCE_DIR}/game/*.h")
  add_custom_command(OUTPUT ${font_out}
    COMMAND /usr/bin/python3 "${font_py}" --out "${LIUYAN_WEB_OUT}/font.woff2"
            --metrics "${LIUYAN_WEB_OUT}/font.json" "${CMAKE_SOURCE_DIR}"
    DEPENDS "${font_py}" ${text_sources}
    COMMENT "Cutting the game's font down to its texts" VERBATIM)
  add_custom_target(liuyan_web_font ALL DEPENDS ${font_out})

  # The page and its own script, copied as they are.
  set(page_files index.html page.js page.css)
  set(page_out "")
  foreach(f IN LISTS page_files)
    add_custom_command(OUTPUT "${LIUYAN_WEB_OUT}/${f}"
      COMMAND ${CMAKE_COMMAND} -E copy "${CMAKE_SOURCE_DIR}/app/web/${f}" "${LIUYAN_WEB_OUT}/${f}"
      DEPENDS "${CMAKE_SOURCE_DIR}/app/web/${f}" VERBATIM)
    list(APPEND page_out "${LIUYAN_WEB_OUT}/${f}")
  endforeach()
  add_custom_target(liuyan_web_files ALL DEPENDS ${page_out})

  set(js_library "${CMAKE_SOURCE_DIR}/engine/backend/web/liuyan_web.js")
  file(GLOB_RECURSE asset_files CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/assets/*")
  set_property(TARGET liuyan APPEND PROPERTY LINK_DEPENDS "${js_library}" ${asset_files})
  target_link_options(liuyan PRIVATE
    "--js-library=${js_library}"
    # Every template, scene, picture and the sound bank, packed into one download.
    "--preload-file=${CMAKE_SOURCE_DIR}/assets@/assets"
    "--exclude-file=*.md"
    -sMODULARIZE=1 -sEXPORT_NAME=createLiuyan
    -sENVIRONMENT=web
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864
    "-sEXPORTED_FUNCTIONS=['_main','_liuyan_frame','_liuyan_run_start','_liuyan_run_step','_liuyan_dump','_liuyan_replay','_free','_malloc']"
    "-sEXPORTED_RUNTIME_METHODS=['ccall','callMain','HEAPU8','UTF8ToString','stringToUTF8','lengthBytesUTF8','FS']"
    -sEXIT_RUNTIME=0)

  # clang 14 may tail-call with a struct passed by value whose copy sits in
  # the frame it pops first (tools/webcheck/byval_tail_calls.py): the page
  # then plays apart from the desktop. Every object it links is checked.
  set(linked_objects "$<TARGET_OBJECTS:liuyan>")
  foreach(lib IN LISTS LIUYAN_GAME_LIBRARIES ITEMS liuyan_backend liuyan_engine liuyan_engine_core)
    list(APPEND linked_objects "$<TARGET_OBJECTS:${lib}>")
  endforeach()
  add_custom_command(TARGET liuyan POST_BUILD
    COMMAND /usr/bin/python3 "${CMAKE_SOURCE_DIR}/tools/webcheck/byval_tail_calls.py"
            --objdump llvm-objdump-14 --cache "${CMAKE_BINARY_DIR}/byval_tail_calls.json"
            --remove "$<TARGET_FILE:liuyan>" ${linked_objects}
    COMMAND_EXPAND_LISTS VERBATIM)
  add_test(NAME WebByvalTailCalls
    COMMAND /usr/bin/python3 "${CMAKE_SOURCE_DIR}/tests/web/byval_tail_calls_test.py"
            "${CMAKE_SOURCE_DIR}/tools/webcheck/byval_tail_calls.py" "${CMAKE_CXX_COMPILER}")

  # Last: icons, the manifest and the service worker over every file of the page.
  liuyan_web_offline("${LIUYAN_WEB_OUT}" liuyan liuyan_web_font liuyan_web_files)
  liuyan_web_platform_tests()
endfunction()
