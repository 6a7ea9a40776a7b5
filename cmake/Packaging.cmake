# `cmake --install build/release` and `cpack --preset release`. The game finds its assets at
# ../share/games/zumlet/assets from wherever its program lies, so the archive runs from any folder. They stay out of
# share/zumlet, which unpacked into ~/.local is the folder of the player's saves.
install(TARGETS zumlet RUNTIME DESTINATION bin)
# Only the mobile variants read the compressed atlases.
install(DIRECTORY ${ZUMLET_ASSETS_DIR} DESTINATION share/games/zumlet PATTERN "*.atf" EXCLUDE)
install(FILES packaging/zumlet.desktop DESTINATION share/applications)
install(FILES ${ZUMLET_BUILTIN_DIR}/icon.png DESTINATION share/icons/hicolor/128x128/apps RENAME zumlet.png)
install(FILES README.md NOTICES.md DESTINATION share/doc/zumlet)

# The baked fonts and songs carry the licences of what they were made from, and the program that of the JSON library
# compiled into it. The other libraries are the system's and bring their own.
foreach(source fonts-leckerli-one fonts-comic-neue musescore-general-soundfont-small nlohmann-json3-dev)
    install(FILES /usr/share/doc/${source}/copyright DESTINATION share/doc/zumlet/licences RENAME ${source} OPTIONAL)
endforeach()

set(CPACK_GENERATOR DEB TGZ)
set(CPACK_PACKAGE_NAME zumlet)
set(CPACK_PACKAGE_CONTACT "The Zumlet developers <zumlet@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Shoot-'em-up with one bee against the hornet queens")
set(CPACK_PACKAGE_DESCRIPTION "23 stages in five worlds, played by keyboard, gamepad or touch.")
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_SOURCE_DIR}/build/packages)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# These are opened at run time, so the scan of the program does not find them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libegl1, libgl1, libgl1-mesa-dri")
include(CPack)
