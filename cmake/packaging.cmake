# `make package`: a Debian package of what `cmake --install` installs, under /usr.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME mosaigram)
set(CPACK_PACKAGE_VENDOR "The Mosaigram Generator developers")
set(CPACK_PACKAGE_CONTACT "Mosaigram Generator developers <maintainers@mosaigram.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "draw a text as big block letters made of chat emoticons")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${CPACK_PACKAGE_CONTACT})
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The libraries come from the binaries themselves; the windows' fonts are compiled in, and
# the Share window shows its emoji in colour from Debian's emoji font.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-noto-color-emoji")
# The About window's links open in the desktop's browser through xdg-open; Qt's own dialogs
# and buttons speak the windows' language with Qt's translations.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, qt6-translations-l10n")
# CPack puts the summary above this text and indents it as a Debian description.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Mosaigram Generator turns a short text of up to 50 characters into a
Mosaigram: the text drawn as big block letters on a grid, every filled cell
written as the code of one messenger emoticon and every empty cell as the
code of another, ready to paste into a chat.

The desktop program shows the result's length, whether it fits a message
box, a picture preview and three ready-made pictures; mosaigram-cli makes the
same Mosaigrams from the command line, as text, as a grid or as JSON.")

set(CPACK_SOURCE_GENERATOR TXZ)
set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git/" "/build[^/]*/")

include(CPack)
