# The installed game and its Debian package.
#
# The program folder is /usr/lib/pimbrook: both executables and the game's
# content, as in a build's bin/ folder. The game finds it through
# /proc/self/exe, so the commands in /usr/games and /usr/bin are symbolic
# links to it. Nobody may write there: each user's files go to the user's
# data folder (see util/paths.h).
#
#   cmake --install BUILD --prefix ROOT     an installation
#   cpack --config BUILD/CPackConfig.cmake  the .deb (./run.sh package)

if(CMAKE_CROSSCOMPILING)
  return()
endif()

set(PIMBROOK_INSTALL_FOLDER lib/pimbrook)
set(packaging_source ${CMAKE_SOURCE_DIR}/tools/packaging)
set(packaging_build ${CMAKE_BINARY_DIR}/packaging)
file(MAKE_DIRECTORY ${packaging_build})

install(TARGETS pimbrook pimbrook-dev RUNTIME DESTINATION ${PIMBROOK_INSTALL_FOLDER})
# From the sources, so no settings file or saved game of a build gets in.
install(DIRECTORY ${CMAKE_SOURCE_DIR}/content/ DESTINATION ${PIMBROOK_INSTALL_FOLDER})
# The page files "pimbrook-dev web" makes a site of (cmake/page_files.cmake).
install(DIRECTORY ${PIMBROOK_PROGRAM_DIR}/web-page DESTINATION ${PIMBROOK_INSTALL_FOLDER} OPTIONAL
        PATTERN page.stamp EXCLUDE)

file(CREATE_LINK ../lib/pimbrook/pimbrook ${packaging_build}/pimbrook SYMBOLIC)
file(CREATE_LINK ../lib/pimbrook/pimbrook-dev ${packaging_build}/pimbrook-dev SYMBOLIC)
install(FILES ${packaging_build}/pimbrook DESTINATION games)
install(FILES ${packaging_build}/pimbrook-dev DESTINATION bin)

install(FILES ${packaging_source}/example.quellwick.Pimbrook.desktop DESTINATION share/applications)
configure_file(${packaging_source}/example.quellwick.Pimbrook.metainfo.xml.in
               ${packaging_build}/example.quellwick.Pimbrook.metainfo.xml @ONLY)
install(FILES ${packaging_build}/example.quellwick.Pimbrook.metainfo.xml DESTINATION share/metainfo)
install(FILES ${packaging_source}/copyright DESTINATION share/doc/pimbrook)

# Man pages and the changelog, compressed as Debian wants them.
find_program(PIMBROOK_GZIP gzip REQUIRED)
set(packaging_compressed)
foreach(page pimbrook.6 pimbrook-dev.1 changelog)
  configure_file(${packaging_source}/${page} ${packaging_build}/${page} @ONLY)
  add_custom_command(OUTPUT ${packaging_build}/${page}.gz
    COMMAND ${PIMBROOK_GZIP} -9nf -k ${packaging_build}/${page}
    DEPENDS ${packaging_build}/${page}
    VERBATIM)
  list(APPEND packaging_compressed ${packaging_build}/${page}.gz)
endforeach()
install(FILES ${packaging_build}/pimbrook.6.gz DESTINATION share/man/man6)
install(FILES ${packaging_build}/pimbrook-dev.1.gz DESTINATION share/man/man1)
install(FILES ${packaging_build}/changelog.gz DESTINATION share/doc/pimbrook)

# The icon: the doctor's head from the game's artwork, the key colour
# made transparent.
find_program(PIMBROOK_CONVERT convert REQUIRED)
set(icon_source ${CMAKE_SOURCE_DIR}/content/Info/GlobalReferences/doctor/doctor.png)
set(packaging_icons)
foreach(size 16 24 32 48 64 128 256)
  set(icon ${packaging_build}/icons/${size}x${size}/pimbrook.png)
  add_custom_command(OUTPUT ${icon}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${packaging_build}/icons/${size}x${size}
    COMMAND ${PIMBROOK_CONVERT} ${icon_source} -crop 124x124+14+2 +repage -fuzz 3%
            -transparent rgb\(200,200,200\) -filter Lanczos -resize ${size}x${size} -strip ${icon}
    DEPENDS ${icon_source}
    VERBATIM)
  list(APPEND packaging_icons ${icon})
  install(FILES ${icon} DESTINATION share/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(packaging_files ALL DEPENDS ${packaging_compressed} ${packaging_icons})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pimbrook)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Quellwick Games")
set(CPACK_PACKAGE_CONTACT "Quellwick Games <help@quellwick.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "hospital game for young children")
# The long description; CPack puts the summary above it and indents it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Pimbrook is a point-and-click game for young children, played with the
mouse alone: the child is the doctor of a cartoon hospital, helps its
patients with the tools of the tray and rides the lift between its halls.

A photo wizard puts the child's own face on the doctor. Each user of the
computer has their own options, saved game and photo.")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://quellwick.example/pimbrook/")
# The libraries come from the executables; the plugins and fonts they load
# at run time are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "gstreamer1.0-plugins-base, gstreamer1.0-plugins-good, gstreamer1.0-plugins-ugly, gstreamer1.0-libav, fonts-liberation, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-qpa-plugins, qt6-image-formats-plugins")
# "pimbrook-dev web --serve" runs the page's server; ffmpeg makes its WMA sounds MP3.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "nodejs, ffmpeg")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
include(CPack)
