# The Debian package: cpack -G DEB in a build folder makes
# mirabokun_<version>_<arch>.deb from what cmake --install puts under /usr.
include(GNUInstallDirs)

include(${CMAKE_CURRENT_LIST_DIR}/ManPages.cmake)

# The package's documents, compressed as Debian wants them.
set(_doc_dir ${CMAKE_BINARY_DIR}/debian-doc)
add_custom_command(OUTPUT ${_doc_dir}/changelog.gz
  COMMAND ${CMAKE_COMMAND} -E make_directory ${_doc_dir}
  COMMAND gzip -9n -c ${PROJECT_SOURCE_DIR}/res/linux/debian/changelog > ${_doc_dir}/changelog.gz
  DEPENDS ${PROJECT_SOURCE_DIR}/res/linux/debian/changelog VERBATIM)
add_custom_target(mirabo_package_files ALL DEPENDS ${MIRABO_MAN_PAGES} ${_doc_dir}/changelog.gz)

install(FILES ${MIRABO_MAN_PAGES} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${PROJECT_SOURCE_DIR}/res/linux/debian/copyright ${_doc_dir}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/mirabokun)

set(CPACK_PACKAGE_NAME mirabokun)
set(CPACK_PACKAGE_VENDOR "the MiraboKun developers")
set(CPACK_PACKAGE_CONTACT "MiraboKun developers <mirabokun-dev@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "screen saver that stitches machine-embroidery designs")
set(CPACK_PACKAGE_DESCRIPTION "MiraboKun draws embroidery designs stitch by stitch as coloured lines,
each turned and placed anew. The package holds the Linux saver (mirabokun,
also a hack for the X screensaver daemon), the vxf tool that inspects, draws
and thumbnails designs and edits the settings, sample designs, the file type
and a thumbnailer for file managers.")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION x11)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SUGGESTS xscreensaver)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS OFF)
include(CPack)
