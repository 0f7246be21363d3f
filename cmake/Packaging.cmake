# The game as a desktop game: `cmake --install build --prefix P` puts the binary in P/games and its
# data in P/share/vardune, where the binary finds it (../share/vardune), with the launcher entry,
# the icons, the AppStream metainfo and the manual page; `make package` makes a Debian package of
# the same.
include(GNUInstallDirs)
# Debian keeps games in /usr/games, which is on every user's PATH; `bin` suits a prefix like ~/.local.
set(VARDUNE_INSTALL_BINDIR games CACHE STRING "Folder below the prefix for the vardune binary (games or bin)")
set(VARDUNE_PACKAGING_SOURCE ${PROJECT_SOURCE_DIR}/packaging)
set(VARDUNE_PACKAGING_BUILD ${PROJECT_BINARY_DIR}/packaging)
set(VARDUNE_MAINTAINER "The Vardune developers <developers@vardune.invalid>" CACHE STRING
  "Name and e-mail address of the package's maintainer")
string(REGEX REPLACE "^.*<(.*)>$" "\\1" VARDUNE_MAINTAINER_EMAIL "${VARDUNE_MAINTAINER}")

install(TARGETS vardune RUNTIME DESTINATION ${VARDUNE_INSTALL_BINDIR})
# Resolved at start and then read-only, as Debian links its binaries (lintian looks for it).
target_link_options(vardune PRIVATE -Wl,-z,relro -Wl,-z,now)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/levels ${PROJECT_SOURCE_DIR}/assets/config
  DESTINATION ${CMAKE_INSTALL_DATADIR}/vardune PATTERN README.md EXCLUDE)
install(DIRECTORY ${PROJECT_BINARY_DIR}/navmeshes DESTINATION ${CMAKE_INSTALL_DATADIR}/vardune FILES_MATCHING PATTERN "*.navmesh")
install(FILES ${VARDUNE_PACKAGING_SOURCE}/vardune.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
foreach(size 64 128 256)
  install(FILES ${VARDUNE_PACKAGING_SOURCE}/icons/vardune-${size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME vardune.png)
endforeach()

# Files that carry the version; the manual page and the changelog are compressed as Debian's are.
configure_file(${VARDUNE_PACKAGING_SOURCE}/io.github.vardune.Vardune.metainfo.xml
  ${VARDUNE_PACKAGING_BUILD}/io.github.vardune.Vardune.metainfo.xml @ONLY)
configure_file(${VARDUNE_PACKAGING_SOURCE}/vardune.6 ${VARDUNE_PACKAGING_BUILD}/vardune.6 @ONLY)
configure_file(${VARDUNE_PACKAGING_SOURCE}/changelog.in ${VARDUNE_PACKAGING_BUILD}/changelog @ONLY)
set(compressed)
foreach(file vardune.6 changelog)
  add_custom_command(OUTPUT ${VARDUNE_PACKAGING_BUILD}/${file}.gz
    COMMAND gzip -9 --no-name --force --keep ${VARDUNE_PACKAGING_BUILD}/${file}
    DEPENDS ${VARDUNE_PACKAGING_BUILD}/${file} VERBATIM)
  list(APPEND compressed ${VARDUNE_PACKAGING_BUILD}/${file}.gz)
endforeach()
add_custom_target(vardune_packaging_files ALL DEPENDS ${compressed})
install(FILES ${VARDUNE_PACKAGING_BUILD}/io.github.vardune.Vardune.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${VARDUNE_PACKAGING_BUILD}/vardune.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${VARDUNE_PACKAGING_SOURCE}/copyright ${VARDUNE_PACKAGING_BUILD}/changelog.gz
  DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The icon tool and `--target icons`, which redraws the committed icons after a change of look.
add_executable(vardune_icon ${PROJECT_SOURCE_DIR}/tools/icon/vardune_icon.cpp)
target_link_libraries(vardune_icon PRIVATE vd_game PkgConfig::STB)
if(VARDUNE_TESTS)
  # The committed icons are what the tool draws now: a change to the wheel or the menu's colours
  # fails here until `--target icons` has redrawn them.
  add_test(NAME packaging.icons_are_current COMMAND sh -c
    "for size in 64 128 256; do \"$0\" $size \"$1/icon-$size.png\" && cmp \"$1/icon-$size.png\" \"$2/vardune-$size.png\" || exit 1; done"
    $<TARGET_FILE:vardune_icon> ${VARDUNE_PACKAGING_BUILD} ${VARDUNE_PACKAGING_SOURCE}/icons)
endif()
add_custom_target(icons
  COMMAND vardune_icon 64 ${VARDUNE_PACKAGING_SOURCE}/icons/vardune-64.png
  COMMAND vardune_icon 128 ${VARDUNE_PACKAGING_SOURCE}/icons/vardune-128.png
  COMMAND vardune_icon 256 ${VARDUNE_PACKAGING_SOURCE}/icons/vardune-256.png
  COMMENT "Drawing the game's icons into packaging/icons" VERBATIM)

# The Debian package: vardune_<version>_amd64.deb, its dependencies read from the binary's shared
# libraries, plus what it opens without linking: the font its text is drawn with, and the GL and
# EGL libraries that libepoxy loads.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vardune)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${VARDUNE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "BMX stunt-and-race game")
set(CPACK_PACKAGE_DESCRIPTION "Ride a BMX bicycle through short levels in four worlds: pass the checkpoints
against the clock, collect coins and health kits, pull bunny hops and back
flips, and race two AI riders. Between rides, buy and upgrade bicycles in the
garage. Plays with keyboard, mouse or gamepad.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, libgl1, libegl1")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
