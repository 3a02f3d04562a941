# Fails unless each man page in MAN_DIR (mirabokun.1, vxf.1) opens with a .TH
# line naming "MiraboKun VERSION".
#   cmake -DMAN_DIR=... -DVERSION=... -P check_man_page_versions.cmake

foreach(page mirabokun.1 vxf.1)
  if(NOT EXISTS "${MAN_DIR}/${page}")
    message(FATAL_ERROR "${MAN_DIR}/${page} is missing")
  endif()
  file(STRINGS "${MAN_DIR}/${page}" title LIMIT_COUNT 1)
  string(FIND "${title}" "\"MiraboKun ${VERSION}\"" at)
  if(NOT title MATCHES "^\\.TH " OR at EQUAL -1)
    message(FATAL_ERROR "${page} opens with [${title}], not a .TH line naming \"MiraboKun ${VERSION}\"")
  endif()
endforeach()
