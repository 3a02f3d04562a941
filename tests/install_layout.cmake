# Installs the build into a fresh staging folder (DESTDIR) and checks that
# every file is where the desktop and the X screensaver daemon look for it.
#   cmake -DBUILD_DIR=... -DSTAGE_DIR=... -DPREFIX=... -DSOURCE_DIR=... -P install_layout.cmake
file(REMOVE_RECURSE "${STAGE_DIR}")
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${STAGE_DIR} ${CMAKE_COMMAND} --install ${BUILD_DIR}
  RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

set(root "${STAGE_DIR}${PREFIX}")
file(GLOB designs RELATIVE ${SOURCE_DIR}/res/designs ${SOURCE_DIR}/res/designs/*.vxf)
set(expected bin/mirabokun bin/vxf share/xscreensaver/config/mirabokun.xml share/applications/mirabokun.desktop)
foreach(design IN LISTS designs)
  list(APPEND expected share/mirabokun/designs/${design})
endforeach()
foreach(file IN LISTS expected)
  if(NOT EXISTS "${root}/${file}")
    message(SEND_ERROR "missing after install: ${file}")
  endif()
endforeach()

# The daemon's folder holds the hack as a link that leads to the program.
set(hack "${root}/libexec/xscreensaver/mirabokun")
if(NOT IS_SYMLINK "${hack}")
  message(SEND_ERROR "missing after install: libexec/xscreensaver/mirabokun (a link)")
else()
  file(REAL_PATH "${hack}" target)
  file(REAL_PATH "${root}/bin/mirabokun" program)
  if(NOT target STREQUAL program)
    message(SEND_ERROR "libexec/xscreensaver/mirabokun leads to ${target}, not to bin/mirabokun")
  endif()
endif()
file(REMOVE_RECURSE "${STAGE_DIR}")
