# Run by cpack before it packs.
if(CPACK_GENERATOR STREQUAL "DEB" AND NOT CPACK_DEBIAN_PACKAGE_MAINTAINER)
  message(FATAL_ERROR "The package has no maintainer: configure with "
    "-DSOLITAIRE_MAINTAINER=\"Name <address>\" (or set DEBFULLNAME and DEBEMAIL)")
endif()
