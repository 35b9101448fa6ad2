# The emscripten build: pimbrook-dev for Node (build/web/bin/pimbrook-dev.js)
# and the game's page (build/web/site/).
add_subdirectory(platform/stbimage)
add_subdirectory(platform/web)

# Debian's emscripten tools find acorn only through NODE_PATH; its closure
# compiler is too old, and 16 MB of memory is too little for the game.
set(PIMBROOK_WASM_LINK --closure=0 -sALLOW_MEMORY_GROWTH=1)

file(GLOB dev_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/app/dev/*.cpp)
# emscripten's C library starts no programs: Node's pimbrook-dev runs none.
list(FILTER dev_sources EXCLUDE REGEX "/other_program\\.cpp$")
list(APPEND dev_sources ${CMAKE_SOURCE_DIR}/app/dev/node/other_program.cpp)
add_executable(pimbrook-dev ${dev_sources})
target_link_libraries(pimbrook-dev PRIVATE pimbrook_platform_headless pimbrook_platform_stbimage)
# The real file system, exit statuses passed through, and synchronous
# compilation (Node 18 and later cannot fetch the wasm file asynchronously).
target_link_options(pimbrook-dev PRIVATE ${PIMBROOK_WASM_LINK} -sENVIRONMENT=node -sNODERAWFS=1 -sEXIT_RUNTIME=1
                    -sWASM_ASYNC_COMPILATION=0)
set_target_properties(pimbrook-dev PROPERTIES SUFFIX ".js")

# The page: the engine with the web platform, the content package, the
# page's own files, and a service worker that caches them for offline play.
set(PIMBROOK_SITE_DIR ${CMAKE_BINARY_DIR}/site)

# The page's engine twice: with wasm SIMD (the pixel loops on 128-bit
# vectors) and without, for browsers that lack it (Safari before 16.4).
# The page probes the browser and loads one; the service worker caches
# only that one. NAME_simd: the library NAME compiled with SIMD, linking
# the SIMD copies of the libraries it links.
function(pimbrook_simd_copy name)
  get_target_property(sources ${name} SOURCES)
  get_target_property(folder ${name} SOURCE_DIR)
  list(TRANSFORM sources PREPEND ${folder}/ REGEX "^[^/]")
  add_library(${name}_simd STATIC ${sources})
  foreach(property INCLUDE_DIRECTORIES INTERFACE_INCLUDE_DIRECTORIES COMPILE_DEFINITIONS
                   INTERFACE_COMPILE_DEFINITIONS COMPILE_OPTIONS)
    get_target_property(value ${name} ${property})
    if(value)
      set_property(TARGET ${name}_simd PROPERTY ${property} ${value})
    endif()
  endforeach()
  get_target_property(links ${name} LINK_LIBRARIES)
  foreach(link ${links})
    if(TARGET ${link}_simd)
      set(link ${link}_simd)
    endif()
    target_link_libraries(${name}_simd PUBLIC ${link})
  endforeach()
  target_compile_options(${name}_simd PRIVATE -msimd128)
endfunction()
foreach(library pimbrook_engine pimbrook_platform_deterministic pimbrook_platform_headless pimbrook_platform_web
                pimbrook_platform_stbimage)
  pimbrook_simd_copy(${library})
endforeach()

# pimbrook.js and pimbrook.wasm without SIMD, pimbrook-simd.* with it.
file(GLOB web_app_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/app/web/*.cpp)
# Each an ES module whose default export makes the engine's module (the
# page's modules import it; no global Module).
foreach(target pimbrook pimbrook-simd)
  add_executable(${target} ${web_app_sources})
  target_link_options(${target} PRIVATE ${PIMBROOK_WASM_LINK} -sENVIRONMENT=web -sFORCE_FILESYSTEM=1 "-sEXPORTED_FUNCTIONS=['_main','_malloc','_free']"
                      "-sEXPORTED_RUNTIME_METHODS=['FS','addRunDependency','removeRunDependency','UTF8ToString']"
                      -sMODULARIZE=1 -sEXPORT_ES6=1 -sEXPORT_NAME=createPimbrookEngine)
  set_target_properties(${target} PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${PIMBROOK_SITE_DIR})
endforeach()
target_link_libraries(pimbrook PRIVATE pimbrook_platform_web pimbrook_platform_stbimage)
target_link_libraries(pimbrook-simd PRIVATE pimbrook_platform_web_simd pimbrook_platform_stbimage_simd)
target_compile_options(pimbrook-simd PRIVATE -msimd128)

# The content as the page reads it, under /game. The packager's loader is a
# classic script working on a variable named Module; it is wrapped as an ES
# module whose default export adds the package to the module it is given.
file(GLOB_RECURSE web_content_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/*)
set(web_content ${CMAKE_BINARY_DIR}/web-content)
add_custom_command(
  OUTPUT ${PIMBROOK_SITE_DIR}/game.data ${PIMBROOK_SITE_DIR}/game-data.js
  COMMAND ${CMAKE_SOURCE_DIR}/tools/web/stage_content.sh ${CMAKE_SOURCE_DIR}/content ${web_content}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${PIMBROOK_SITE_DIR}
  COMMAND ${CMAKE_COMMAND} -E chdir ${PIMBROOK_SITE_DIR} python3 ${EMSCRIPTEN_ROOT_PATH}/tools/file_packager.py
          game.data --preload ${web_content}@/game --no-node --js-output=${CMAKE_BINARY_DIR}/game-data-loader.js
  COMMAND ${CMAKE_COMMAND} -DLOADER=${CMAKE_BINARY_DIR}/game-data-loader.js -DOUTPUT=${PIMBROOK_SITE_DIR}/game-data.js
          -P ${CMAKE_SOURCE_DIR}/cmake/web_content_module.cmake
  DEPENDS ${web_content_files} ${CMAKE_SOURCE_DIR}/tools/web/stage_content.sh
          ${CMAKE_SOURCE_DIR}/cmake/web_content_module.cmake
  COMMENT "Packaging the game content for the page")

# The page's own files and its icons, drawn from the game's artwork.
file(GLOB web_page_files LIST_DIRECTORIES false CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/web/*)
list(FILTER web_page_files EXCLUDE REGEX "\\.in$")
# The launcher's and the wizard's button artwork, as on the desktop, and
# each drawn at twice the size for 2x screens (web/launcher/, NAME@2x.png).
file(GLOB web_launcher_art CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/Launcher/*.png
     ${CMAKE_SOURCE_DIR}/web/launcher/*.png)
add_custom_command(
  OUTPUT ${PIMBROOK_SITE_DIR}/page.stamp
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${PIMBROOK_SITE_DIR}/launcher
  COMMAND ${CMAKE_COMMAND} -E make_directory ${PIMBROOK_SITE_DIR}/launcher
  COMMAND ${CMAKE_COMMAND} -E copy ${web_page_files} ${PIMBROOK_SITE_DIR}
  COMMAND ${CMAKE_COMMAND} -E copy ${web_launcher_art} ${PIMBROOK_SITE_DIR}/launcher
  COMMAND ${CMAKE_COMMAND} -E touch ${PIMBROOK_SITE_DIR}/page.stamp
  DEPENDS ${web_page_files} ${web_launcher_art}
  COMMENT "Copying the page")


# The app's icons: the cheering doctor of the game's artwork on the sky.
find_program(IMAGEMAGICK_CONVERT convert REQUIRED)
set(icon_source ${CMAKE_SOURCE_DIR}/content/Info/GlobalReferences/doctor/doctor.png)
set(web_icons)
foreach(size 192 512)
  list(APPEND web_icons ${PIMBROOK_SITE_DIR}/icon-${size}.png)
  add_custom_command(
    OUTPUT ${PIMBROOK_SITE_DIR}/icon-${size}.png
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PIMBROOK_SITE_DIR}
    COMMAND ${IMAGEMAGICK_CONVERT} ${icon_source} -crop 150x250+454+0 +repage -transparent "rgb(200,200,200)"
            -background "#8fd3ff" -gravity center -extent 300x300 -resize ${size}x${size} -strip
            ${PIMBROOK_SITE_DIR}/icon-${size}.png
    DEPENDS ${icon_source}
    COMMENT "Drawing the ${size} pixel icon"
    VERBATIM)
endforeach()

# The service worker's cache is named after the site's content, so a new
# build replaces the old cache and an unchanged one keeps it.
add_custom_command(
  OUTPUT ${PIMBROOK_SITE_DIR}/sw.js
  COMMAND ${CMAKE_COMMAND} -DSITE=${PIMBROOK_SITE_DIR} -DTEMPLATE=${CMAKE_SOURCE_DIR}/web/sw.js.in -P
          ${CMAKE_SOURCE_DIR}/cmake/web_service_worker.cmake
  DEPENDS pimbrook pimbrook-simd ${PIMBROOK_SITE_DIR}/game.data ${PIMBROOK_SITE_DIR}/page.stamp ${web_icons}
          ${CMAKE_SOURCE_DIR}/web/sw.js.in
          ${CMAKE_SOURCE_DIR}/cmake/web_service_worker.cmake
  COMMENT "Writing the service worker")
# Each file that compresses also as NAME.br and NAME.gz, for the server to
# send as they are (tools/web/serve.js; a static host's precompressed files).
find_program(NODE_EXECUTABLE node REQUIRED)
add_custom_command(
  OUTPUT ${PIMBROOK_SITE_DIR}/compressed.stamp
  COMMAND ${NODE_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/web/precompress.js ${PIMBROOK_SITE_DIR}
  COMMAND ${CMAKE_COMMAND} -E touch ${PIMBROOK_SITE_DIR}/compressed.stamp
  DEPENDS ${PIMBROOK_SITE_DIR}/sw.js ${CMAKE_SOURCE_DIR}/tools/web/precompress.js
  COMMENT "Compressing the page's files")
add_custom_target(site ALL DEPENDS ${PIMBROOK_SITE_DIR}/compressed.stamp ${PIMBROOK_SITE_DIR}/game-data.js)

# The page files without a game (build/web/page): what "pimbrook-dev web"
# makes an author's site of, so the native build and its package carry
# them (cmake/page_files.cmake) and no author needs a compiler; with the
# page's server, which its --serve runs.
file(GLOB web_templates CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/web/*.in)
set(PIMBROOK_PAGE_DIR ${CMAKE_BINARY_DIR}/page)
add_custom_command(
  OUTPUT ${PIMBROOK_PAGE_DIR}/page.stamp
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${PIMBROOK_PAGE_DIR}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${PIMBROOK_PAGE_DIR}/launcher
  COMMAND ${CMAKE_COMMAND} -E copy ${web_page_files} ${web_templates} $<TARGET_FILE:pimbrook>
          ${PIMBROOK_SITE_DIR}/pimbrook.wasm $<TARGET_FILE:pimbrook-simd> ${PIMBROOK_SITE_DIR}/pimbrook-simd.wasm
          ${CMAKE_SOURCE_DIR}/tools/web/serve.js ${PIMBROOK_PAGE_DIR}
  COMMAND ${CMAKE_COMMAND} -E copy ${web_launcher_art} ${PIMBROOK_PAGE_DIR}/launcher
  COMMAND ${CMAKE_COMMAND} -E touch ${PIMBROOK_PAGE_DIR}/page.stamp
  DEPENDS pimbrook pimbrook-simd ${web_page_files} ${web_templates} ${web_launcher_art}
          ${CMAKE_SOURCE_DIR}/tools/web/serve.js
  COMMENT "Gathering the page files for pimbrook-dev web")
add_custom_target(page_files ALL DEPENDS ${PIMBROOK_PAGE_DIR}/page.stamp)

# The browser's frame benchmark (bench/web/run.js compares it with the
# native one), in both builds: the sample game from the original content,
# headless sound. frame_bench.html?simd runs the SIMD one.
foreach(target pimbrook-frame-bench pimbrook-frame-bench-simd)
  add_executable(${target} EXCLUDE_FROM_ALL ${CMAKE_SOURCE_DIR}/bench/web/frame_bench_web.cpp)
  target_link_options(${target} PRIVATE ${PIMBROOK_WASM_LINK} -sENVIRONMENT=web
                      --preload-file ${CMAKE_SOURCE_DIR}/content@/game)
  set_target_properties(${target} PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
  add_custom_command(TARGET ${target} POST_BUILD
                     COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/bench/web/frame_bench.html ${CMAKE_BINARY_DIR}/bench)
endforeach()
target_link_libraries(pimbrook-frame-bench PRIVATE pimbrook_platform_headless pimbrook_platform_stbimage)
target_link_libraries(pimbrook-frame-bench-simd PRIVATE pimbrook_platform_headless_simd pimbrook_platform_stbimage_simd)
target_compile_options(pimbrook-frame-bench-simd PRIVATE -msimd128)
add_custom_target(pimbrook-frame-benches DEPENDS pimbrook-frame-bench pimbrook-frame-bench-simd)
