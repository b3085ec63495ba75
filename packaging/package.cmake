# Installing (make install: the programs into bin, the man pages into share/man, the guides
# into share/doc/tapebank-utils; nothing into a station directory) and the Debian package
# (make package: CPack's DEB generator, its Depends worked out by dpkg-shlibdeps).

set(TB_MAINTAINER "TapeBank station engineering <engineering@tapebank.example.org>")

install(FILES ${CMAKE_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
file(GLOB tb_guides CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/docs/*.md)
install(FILES ${tb_guides} DESTINATION ${CMAKE_INSTALL_DOCDIR}/docs)
configure_file(${CMAKE_SOURCE_DIR}/packaging/copyright.in ${CMAKE_BINARY_DIR}/packaging/copyright
               @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/packaging/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The systemd units of the unattended daily job, installed disabled. Their ExecStart names
# the installed tbutil, so they are written at install time, for the prefix installed into
# (make install PREFIX=..., the package's /usr).
set(tb_units_source ${CMAKE_SOURCE_DIR}/packaging/systemd)
set(tb_units_built ${CMAKE_BINARY_DIR}/packaging/systemd)
install(CODE "
  set(TB_BINDIR \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
  foreach(unit tapebank-daily@.service tapebank-alert@.service)
    configure_file(\"${tb_units_source}/\${unit}.in\" \"${tb_units_built}/\${unit}\" @ONLY)
  endforeach()
  configure_file(\"${tb_units_source}/tapebank-daily@.timer\" \"${tb_units_built}/tapebank-daily@.timer\" COPYONLY)
  file(INSTALL \"${tb_units_built}/tapebank-daily@.service\" \"${tb_units_built}/tapebank-daily@.timer\"
               \"${tb_units_built}/tapebank-alert@.service\"
       DESTINATION \"\${CMAKE_INSTALL_PREFIX}/lib/systemd/system\" FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
")

# The changelog in Debian's form, its newest entry carrying the project's version.
configure_file(${CMAKE_SOURCE_DIR}/packaging/changelog.in ${CMAKE_BINARY_DIR}/packaging/changelog
               @ONLY)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/packaging/changelog.gz
  COMMAND gzip -9 -n -k -f ${CMAKE_BINARY_DIR}/packaging/changelog
  DEPENDS ${CMAKE_BINARY_DIR}/packaging/changelog VERBATIM)
add_custom_target(tb_changelog ALL DEPENDS ${CMAKE_BINARY_DIR}/packaging/changelog.gz)
install(FILES ${CMAKE_BINARY_DIR}/packaging/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tapebank-utils)
set(CPACK_PACKAGE_VENDOR "TapeBank station engineering")
set(CPACK_PACKAGE_CONTACT "${TB_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${TB_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Beside the libraries dpkg-shlibdeps finds: the font the pages are drawn in, which fontconfig
# looks up at run time.
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-dejavu-core)
# lp for TB_LPT1='|lp -o raw', a scheduler for cups:QUEUE.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "cups-client, cups")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "operator utilities for the TapeBank cassette automation machine")
# The synopsis is the summary above; CPack indents these lines as the control file wants.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "The station PC's programs beside a television station's TapeBank, the
machine that plays numbered video cassettes from four playlists a day:
tbutil, the operator's menu (receives the day's program log from Traffic
over a serial line, builds and copies the playlists, prints pull lists,
the as-run log and the usage report, keeps every cassette's play count),
LISTBLD (the playlist builder), PICKPRT (the pull-list printer), tbcmd
(the interpreter of the batch scripts tbutil writes), tbpasswd, and
stand-ins for the station's other machines and programs.")
include(CPack)
