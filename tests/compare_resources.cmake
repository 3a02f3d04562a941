# Runs GENERATOR into a fresh OUT_DIR and fails unless every file it writes
# is, byte for byte, the file of that name in REF_DIR.
#   cmake -DGENERATOR=... -DOUT_DIR=... -DREF_DIR=... -P compare_resources.cmake

foreach(variable GENERATOR OUT_DIR REF_DIR)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "compare_resources: ${variable} is not set")
  endif()
endforeach()

file(REMOVE_RECURSE "${OUT_DIR}")
file(MAKE_DIRECTORY "${OUT_DIR}")
execute_process(COMMAND "${GENERATOR}" "${OUT_DIR}" RESULT_VARIABLE status ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${GENERATOR} failed (${status}): ${errors}")
endif()

file(GLOB generated LIST_DIRECTORIES true RELATIVE "${OUT_DIR}" "${OUT_DIR}/*")
if(generated STREQUAL "")
  message(FATAL_ERROR "the generator wrote nothing")
endif()

set(differing "")
foreach(name IN LISTS generated)
  if(NOT EXISTS "${REF_DIR}/${name}")
    list(APPEND differing "${name} (not in ${REF_DIR})")
    continue()
  endif()
  execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${OUT_DIR}/${name}" "${REF_DIR}/${name}"
                  RESULT_VARIABLE same)
  if(NOT same EQUAL 0)
    list(APPEND differing "${name}")
  endif()
endforeach()
if(differing)
  message(FATAL_ERROR "regenerated resources differ from ${REF_DIR}: ${differing}\n"
                      "If the change is intended, run resgen into res.")
endif()
