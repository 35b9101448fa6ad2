# The emscripten build: pimbrook-dev for Node (build/web/bin/pimbrook-dev.js)
# and the game's page (build/web/site/).
add_subdirectory(platform/stbimage)

# Debian's emscripten tools find acorn only through NODE_PATH; its closure
# compiler is too old, and 16 MB of memory is too little for the game.
set(PIMBROOK_WASM_LINK --closure=0 -sALLOW_MEMORY_GROWTH=1)

file(GLOB dev_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/app/dev/*.cpp)
add_executable(pimbrook-dev ${dev_sources})
target_link_libraries(pimbrook-dev PRIVATE pimbrook_engine pimbrook_stb_image)
# The real file system, exit statuses passed through, and synchronous
# compilation (Node 18 and later cannot fetch the wasm file asynchronously).
target_link_options(pimbrook-dev PRIVATE ${PIMBROOK_WASM_LINK} -sENVIRONMENT=node -sNODERAWFS=1 -sEXIT_RUNTIME=1
                    -sWASM_ASYNC_COMPILATION=0)
set_target_properties(pimbrook-dev PROPERTIES SUFFIX ".js")

# The page: the engine with the web platform, the content package, the
# page's own files, and a service worker that caches them for offline play.
set(PIMBROOK_SITE_DIR ${CMAKE_BINARY_DIR}/site)

file(GLOB web_platform_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/platform/web/*.cpp)
file(GLOB web_app_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/app/web/*.cpp)
add_executable(pimbrook ${web_app_sources} ${web_platform_sources})
target_link_libraries(pimbrook PRIVATE pimbrook_engine pimbrook_stb_image)
target_link_options(pimbrook PRIVATE ${PIMBROOK_WASM_LINK} -sENVIRONMENT=web -sFORCE_FILESYSTEM=1 "-sEXPORTED_FUNCTIONS=['_main','_malloc','_free']"
                    "-sEXPORTED_RUNTIME_METHODS=['FS','addRunDependency','removeRunDependency','UTF8ToString']")
set_target_properties(pimbrook PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${PIMBROOK_SITE_DIR})

# The content as the page reads it, under /game.
file(GLOB_RECURSE web_content_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/*)
set(web_content ${CMAKE_BINARY_DIR}/web-content)
add_custom_command(
  OUTPUT ${PIMBROOK_SITE_DIR}/game.data ${PIMBROOK_SITE_DIR}/game-data.js
  COMMAND ${CMAKE_SOURCE_DIR}/tools/web/stage_content.sh ${CMAKE_SOURCE_DIR}/content ${web_content}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${PIMBROOK_SITE_DIR}
  COMMAND ${CMAKE_COMMAND} -E chdir ${PIMBROOK_SITE_DIR} python3 ${EMSCRIPTEN_ROOT_PATH}/tools/file_packager.py
          game.data --preload ${web_content}@/game --js-output=game-data.js
  DEPENDS ${web_content_files} ${CMAKE_SOURCE_DIR}/tools/web/stage_content.sh
  COMMENT "Packaging the game content for the page")

# The page's own files and its icons, drawn from the game's artwork.
file(GLOB web_page_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/web/*)
list(FILTER web_page_files EXCLUDE REGEX "\\.in$")
# The launcher's and the wizard's button artwork, as on the desktop.
file(GLOB web_launcher_art CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/Launcher/*.png)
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
  DEPENDS pimbrook ${PIMBROOK_SITE_DIR}/game.data ${PIMBROOK_SITE_DIR}/page.stamp ${web_icons}
          ${CMAKE_SOURCE_DIR}/web/sw.js.in
          ${CMAKE_SOURCE_DIR}/cmake/web_service_worker.cmake
  COMMENT "Writing the service worker")
add_custom_target(site ALL DEPENDS ${PIMBROOK_SITE_DIR}/sw.js ${PIMBROOK_SITE_DIR}/game-data.js)

# The browser's frame benchmark (bench/web/run.js compares it with the
# native one): the sample game from the original content, headless sound.
add_executable(pimbrook-frame-bench EXCLUDE_FROM_ALL ${CMAKE_SOURCE_DIR}/bench/web/frame_bench_web.cpp)
target_link_libraries(pimbrook-frame-bench PRIVATE pimbrook_engine pimbrook_stb_image)
target_link_options(pimbrook-frame-bench PRIVATE ${PIMBROOK_WASM_LINK} -sENVIRONMENT=web
                    --preload-file ${CMAKE_SOURCE_DIR}/content@/game)
set_target_properties(pimbrook-frame-bench PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
add_custom_command(TARGET pimbrook-frame-bench POST_BUILD
                   COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/bench/web/frame_bench.html ${CMAKE_BINARY_DIR}/bench)
