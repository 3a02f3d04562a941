# The man pages, made at build time by help2man from each program's --help
# and --version, so that they never drift from what the programs say.
# res/linux/man/PROGRAM.h2m adds what a man page needs and --help does not
# say. Sets MIRABO_MAN_PAGES to the pages gzipped, as Debian installs them.
find_program(HELP2MAN help2man REQUIRED)

# The pages' date: SOURCE_DATE_EPOCH when the configure is given one (a
# release gives the commit's time), else the latest changelog entry's; never
# the clock, so that two builds of one tree make the same pages.
set(_changelog ${PROJECT_SOURCE_DIR}/res/linux/debian/changelog)
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(_man_epoch $ENV{SOURCE_DATE_EPOCH})
else()
  execute_process(COMMAND dpkg-parsechangelog -l ${_changelog} -STimestamp
    OUTPUT_VARIABLE _man_epoch OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_changelog})
endif()

set(_man_dir ${CMAKE_BINARY_DIR}/man)
set(MIRABO_MAN_PAGES)
foreach(_program vxf mirabokun)
  if(NOT TARGET ${_program})
    continue()
  endif()
  set(_include ${PROJECT_SOURCE_DIR}/res/linux/man/${_program}.h2m)
  set(_page ${_man_dir}/${_program}.1)
  add_custom_command(OUTPUT ${_page}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${_man_dir}
    COMMAND ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${_man_epoch}
      ${HELP2MAN} --no-info --source "MiraboKun ${PROJECT_VERSION}" --include ${_include}
        --output ${_page} $<TARGET_FILE:${_program}>
    DEPENDS ${_program} ${_include} VERBATIM)
  add_custom_command(OUTPUT ${_page}.gz
    COMMAND gzip -9n -c ${_page} > ${_page}.gz
    DEPENDS ${_page} VERBATIM)
  list(APPEND MIRABO_MAN_PAGES ${_page}.gz)
endforeach()
