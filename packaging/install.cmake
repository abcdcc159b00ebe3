# The install layout and the Debian package. Included from the top-level CMakeLists.txt.
include(GNUInstallDirs)
set(SOLITAIRE_INSTALL_GAMESDIR games CACHE STRING "Folder of the two programs, under the install prefix")
set(SOLITAIRE_MAINTAINER "" CACHE STRING
  "The package's maintainer, \"Name <address>\" (default: $DEBFULLNAME <$DEBEMAIL>, else git's user)")

install(TARGETS solitaire solitaire-deals RUNTIME DESTINATION ${SOLITAIRE_INSTALL_GAMESDIR})
install(DIRECTORY assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/solitaire/assets)
install(FILES app/solitaire.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
foreach(size ${SOLITAIRE_ICON_SIZES})
  install(FILES "${CMAKE_BINARY_DIR}/icons/solitaire-${size}.png"
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME solitaire.png)
endforeach()

# Who signs the package: the setting, else Debian's own variables, else the identity git commits with.
set(maintainer "${SOLITAIRE_MAINTAINER}")
if(NOT maintainer AND DEFINED ENV{DEBEMAIL} AND DEFINED ENV{DEBFULLNAME})
  set(maintainer "$ENV{DEBFULLNAME} <$ENV{DEBEMAIL}>")
endif()
if(NOT maintainer)
  execute_process(COMMAND git config user.name WORKING_DIRECTORY "${CMAKE_SOURCE_DIR}"
    OUTPUT_VARIABLE git_name OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  execute_process(COMMAND git config user.email WORKING_DIRECTORY "${CMAKE_SOURCE_DIR}"
    OUTPUT_VARIABLE git_email OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  if(git_name AND git_email)
    set(maintainer "${git_name} <${git_email}>")
  endif()
endif()

# The manual pages and the changelog, compressed as Debian ships them (-n: no name or time inside,
# so the same sources give the same package).
set(SOLITAIRE_CHANGELOG_SIGNER "${maintainer}")
configure_file(packaging/changelog.in "${CMAKE_BINARY_DIR}/packaging/changelog" @ONLY)
set(compressed)
foreach(page solitaire.6 solitaire-deals.6)
  list(APPEND compressed "${CMAKE_BINARY_DIR}/packaging/${page}.gz")
  add_custom_command(OUTPUT "${CMAKE_BINARY_DIR}/packaging/${page}.gz"
    COMMAND gzip -9n -c "${CMAKE_SOURCE_DIR}/packaging/${page}" > "${CMAKE_BINARY_DIR}/packaging/${page}.gz"
    DEPENDS "${CMAKE_SOURCE_DIR}/packaging/${page}")
  install(FILES "${CMAKE_BINARY_DIR}/packaging/${page}.gz" DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
endforeach()
list(APPEND compressed "${CMAKE_BINARY_DIR}/packaging/changelog.gz")
add_custom_command(OUTPUT "${CMAKE_BINARY_DIR}/packaging/changelog.gz"
  COMMAND gzip -9n -c "${CMAKE_BINARY_DIR}/packaging/changelog" > "${CMAKE_BINARY_DIR}/packaging/changelog.gz"
  DEPENDS "${CMAKE_BINARY_DIR}/packaging/changelog")
add_custom_target(solitaire_docs ALL DEPENDS ${compressed})
install(FILES packaging/copyright "${CMAKE_BINARY_DIR}/packaging/changelog.gz"
  DESTINATION ${CMAKE_INSTALL_DOCDIR})

# cpack -G DEB: the runtime libraries are found by dpkg-shlibdeps; the fonts are read at run time.
set(CPACK_PACKAGE_NAME solitaire)
set(CPACK_PACKAGE_VENDOR "Solitaire developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Klondike solitaire card game with a reward economy")
# The long description; dpkg's one-line synopsis is the summary above.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Build the four foundations from Ace to King, drawing one card or three at a
time, by mouse or by keyboard alone. The game offers undo, hints, a magic wand,
automatic completion and a replay of the stored solution that comes with every
deal, with statistics for each kind of game and a dance of the cards at a win.
.
Around the table sits a play economy of coins, daily tasks and gifts, a lucky
wheel, scratch cards, a slot machine and card skins. Nothing is bought and no
money is paid out; the advertisements are stand-ins drawn by the game itself.
.
The package also holds solitaire-deals, the tool that makes, solves and checks
the game's deal libraries.")
set(CPACK_PACKAGE_CONTACT "${maintainer}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${maintainer}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
set(CPACK_STRIP_FILES ON)
# Read by cpack when it runs: a package with nobody to sign it is refused there, not at configure.
set(CPACK_PROJECT_CONFIG_FILE "${CMAKE_SOURCE_DIR}/packaging/cpack_checks.cmake")
include(CPack)
