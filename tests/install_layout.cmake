# Installs the build twice, into a staging folder given as DESTDIR and as
# --prefix, and checks that every file is where the desktop and the X
# screensaver daemon look for it, and that nothing lands outside the prefix.
#   cmake -DBUILD_DIR=... -DSTAGE_DIR=... -DPREFIX=... -DSOURCE_DIR=... -P install_layout.cmake

# check_layout(ROOT): the installed tree below ROOT (the prefix) is complete.
function(check_layout root)
  file(GLOB designs RELATIVE ${SOURCE_DIR}/res/designs ${SOURCE_DIR}/res/designs/*.vxf)
  set(expected bin/mirabokun bin/vxf share/xscreensaver/config/mirabokun.xml share/applications/mirabokun.desktop
    share/mime/packages/mirabokun-mime.xml share/thumbnailers/mirabokun.thumbnailer)
  foreach(size 16 24 32 48 64 128 256)
    list(APPEND expected share/icons/hicolor/${size}x${size}/apps/mirabokun.png)
  endforeach()
  foreach(design IN LISTS designs)
    list(APPEND expected share/mirabokun/designs/${design})
  endforeach()
  foreach(file IN LISTS expected)
    if(NOT EXISTS "${root}/${file}")
      message(SEND_ERROR "missing after install into ${root}: ${file}")
    endif()
  endforeach()

  # The daemon's folder holds the hack as a relative link to the program.
  set(hack "${root}/libexec/xscreensaver/mirabokun")
  if(NOT IS_SYMLINK "${hack}")
    message(SEND_ERROR "missing after install into ${root}: libexec/xscreensaver/mirabokun (a link)")
    return()
  endif()
  file(READ_SYMLINK "${hack}" link)
  if(IS_ABSOLUTE "${link}")
    message(SEND_ERROR "libexec/xscreensaver/mirabokun is an absolute link: ${link}")
  endif()
  file(REAL_PATH "${hack}" target)
  file(REAL_PATH "${root}/bin/mirabokun" program)
  if(NOT target STREQUAL program)
    message(SEND_ERROR "libexec/xscreensaver/mirabokun leads to ${target}, not to bin/mirabokun")
  endif()
endfunction()

# check_inside(STAGE ROOT [MANIFEST]): every file below STAGE, and with
# MANIFEST every file the install says it wrote, is inside ROOT.
function(check_inside stage root)
  file(GLOB_RECURSE found LIST_DIRECTORIES false "${stage}/*")
  if(ARGV2 STREQUAL "MANIFEST")
    file(STRINGS "${BUILD_DIR}/install_manifest.txt" installed)
    list(APPEND found ${installed})
  endif()
  foreach(file IN LISTS found)
    string(FIND "${file}" "${root}/" at)
    if(NOT at EQUAL 0)
      message(SEND_ERROR "installed outside ${root}: ${file}")
    endif()
  endforeach()
endfunction()

file(REMOVE_RECURSE "${STAGE_DIR}")
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${STAGE_DIR}/destdir ${CMAKE_COMMAND} --install ${BUILD_DIR}
  RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install with DESTDIR failed: ${result}")
endif()
check_layout("${STAGE_DIR}/destdir${PREFIX}")
check_inside("${STAGE_DIR}/destdir" "${STAGE_DIR}/destdir${PREFIX}")
file(REMOVE_RECURSE "${STAGE_DIR}")

execute_process(
  COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${STAGE_DIR}/prefix
  RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install --prefix failed: ${result}")
endif()
check_layout("${STAGE_DIR}/prefix")
check_inside("${STAGE_DIR}" "${STAGE_DIR}/prefix" MANIFEST)
file(REMOVE_RECURSE "${STAGE_DIR}")
