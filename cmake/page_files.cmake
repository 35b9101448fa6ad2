# The page files of the web build (build/web/page, tools/build-web.sh makes
# them) beside pimbrook-dev in the program folder, and in the package:
# "pimbrook-dev web" makes an author's site of them without a compiler.
# A build made before the web build has none; the command then says so.
set(PIMBROOK_PAGE_FILES ${CMAKE_SOURCE_DIR}/build/web/page CACHE PATH "The web build's page files")
add_custom_target(web_page ALL
  COMMAND ${CMAKE_COMMAND} -DFROM=${PIMBROOK_PAGE_FILES} -DTO=${PIMBROOK_PROGRAM_DIR}/web-page
          -P ${CMAKE_SOURCE_DIR}/cmake/copy_page_files.cmake
  COMMENT "Copying the page files beside pimbrook-dev")
