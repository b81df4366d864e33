# The browser's platform services (engine/platform/web/): the saves in
# IndexedDB with the single-tab Web Lock (liuyan_store.js) and AES from
# @noble/ciphers, bundled at build time from the npm packages that
# package-lock.json pins (scripts/deps.sh installs them); nothing is fetched
# when the page runs.

set(LIUYAN_WEB_PLATFORM_DIR "${CMAKE_SOURCE_DIR}/engine/platform/web")
set(LIUYAN_AES_BUNDLE "${CMAKE_BINARY_DIR}/generated/web/aes.js")
set(LIUYAN_ESBUILD "${CMAKE_SOURCE_DIR}/node_modules/.bin/esbuild")
if(NOT EXISTS "${LIUYAN_ESBUILD}")
  message(FATAL_ERROR "esbuild is missing: run `npm ci` in ${CMAKE_SOURCE_DIR} (scripts/deps.sh does)")
endif()
add_custom_command(OUTPUT "${LIUYAN_AES_BUNDLE}"
  COMMAND "${LIUYAN_ESBUILD}" "${LIUYAN_WEB_PLATFORM_DIR}/aes_bundle.mjs" --bundle --format=iife
          --target=es2019 --minify --legal-comments=inline "--outfile=${LIUYAN_AES_BUNDLE}" --log-level=warning
  DEPENDS "${LIUYAN_WEB_PLATFORM_DIR}/aes_bundle.mjs" "${CMAKE_SOURCE_DIR}/package-lock.json"
  WORKING_DIRECTORY "${CMAKE_SOURCE_DIR}"
  COMMENT "Bundling AES (@noble/ciphers) for the browser" VERBATIM)
add_custom_target(liuyan_aes_bundle DEPENDS "${LIUYAN_AES_BUNDLE}")

# liuyan_web_platform(<target>): links the browser's platform scripts into an
# executable: the AES bundle and the save store run before main.
function(liuyan_web_platform target)
  add_dependencies(${target} liuyan_aes_bundle)
  set(store_js "${LIUYAN_WEB_PLATFORM_DIR}/liuyan_store.js")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS "${LIUYAN_AES_BUNDLE}" "${store_js}")
  target_link_options(${target} PRIVATE "--pre-js=${LIUYAN_AES_BUNDLE}" "--pre-js=${store_js}")
endfunction()

# liuyan_web_platform_tests(): the desktop's platform tests (the same
# CryptoTest vectors, the store-backed file system) built for WebAssembly and
# run under node, so both AES libraries are held to the same bytes.
function(liuyan_web_platform_tests)
  set(gtest_root /usr/src/googletest/googletest)
  add_library(liuyan_web_gtest STATIC "${gtest_root}/src/gtest-all.cc" "${gtest_root}/src/gtest_main.cc")
  target_include_directories(liuyan_web_gtest PUBLIC "${gtest_root}/include" PRIVATE "${gtest_root}")
  target_compile_options(liuyan_web_gtest PRIVATE -w)
  add_executable(liuyan_web_platform_tests
    "${CMAKE_SOURCE_DIR}/engine/platform/Crypto.cpp"
    "${CMAKE_SOURCE_DIR}/engine/platform/FileSystem.cpp"
    "${CMAKE_SOURCE_DIR}/engine/platform/StoreFileSystem.cpp"
    "${LIUYAN_WEB_PLATFORM_DIR}/CryptoWeb.cpp"
    "${LIUYAN_WEB_PLATFORM_DIR}/InstanceLockWeb.cpp"
    "${LIUYAN_WEB_PLATFORM_DIR}/WebFileSystem.cpp"
    "${CMAKE_SOURCE_DIR}/tests/engine/platform/CryptoTest.cpp"
    "${CMAKE_SOURCE_DIR}/tests/engine/platform/StoreFileSystemTest.cpp"
    "${CMAKE_SOURCE_DIR}/tests/engine/platform/web/WebPlatformNodeTest.cpp")
  target_include_directories(liuyan_web_platform_tests PRIVATE "${CMAKE_SOURCE_DIR}")
  target_link_libraries(liuyan_web_platform_tests PRIVATE liuyan_web_gtest)
  liuyan_web_platform(liuyan_web_platform_tests)
  # One file (node cannot fetch the .wasm beside it), for node only.
  target_link_options(liuyan_web_platform_tests PRIVATE -sENVIRONMENT=node -sSINGLE_FILE=1 -sALLOW_MEMORY_GROWTH=1)
  find_program(LIUYAN_NODE node REQUIRED)
  add_test(NAME WebPlatformTests COMMAND "${LIUYAN_NODE}" "$<TARGET_FILE:liuyan_web_platform_tests>")
endfunction()

# liuyan_web_offline(<out dir> <targets>...): the last step of the page's
# build: home-screen icons, the web app manifest and the service worker that
# caches every file in <out dir> under a version made from their contents.
function(liuyan_web_offline out)
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  add_custom_target(liuyan_web_offline ALL
    COMMAND Python3::Interpreter "${CMAKE_SOURCE_DIR}/tools/weboffline/make_offline.py"
            --source "${CMAKE_SOURCE_DIR}" --out "${out}"
    COMMENT "Making the page installable and offline" VERBATIM)
  if(ARGN)
    add_dependencies(liuyan_web_offline ${ARGN})
  endif()
endfunction()
