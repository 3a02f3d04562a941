# Fails unless each man page in MAN_DIR (mirabokun.1, vxf.1) has a .TH line
# (after help2man's comment) naming "MiraboKun VERSION".
#   cmake -DMAN_DIR=... -DVERSION=... -P check_man_page_versions.cmake

foreach(page mirabokun.1 vxf.1)
  if(NOT EXISTS "${MAN_DIR}/${page}")
    message(FATAL_ERROR "${MAN_DIR}/${page} is missing")
  endif()
  file(STRINGS "${MAN_DIR}/${page}" title REGEX "^\\.TH " LIMIT_COUNT 1)
  string(FIND "${title}" "\"MiraboKun ${VERSION}\"" at)
  if(title STREQUAL "" OR at EQUAL -1)
    message(FATAL_ERROR "${page} has [${title}] as its .TH line, not one naming \"MiraboKun ${VERSION}\"")
  endif()
endforeach()
