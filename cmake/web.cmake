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
