# The windows: launcher, dialogs and photo wizard, on the Qt platform services.
# Only the folders' own files: program/ and run/ belong to the engine.
find_package(Qt6 REQUIRED COMPONENTS Core Gui Widgets)

set(PIMBROOK_QT_SOURCES)
foreach(dir desktop dialogs wizard)
  file(GLOB dir_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
  list(APPEND PIMBROOK_QT_SOURCES ${dir_sources})
endforeach()
add_library(pimbrook_qt STATIC ${PIMBROOK_QT_SOURCES})
target_link_libraries(pimbrook_qt PUBLIC pimbrook_engine pimbrook_platform_qt pimbrook_platform_qtimage pimbrook_platform_gst Qt6::Core Qt6::Gui Qt6::Widgets)

