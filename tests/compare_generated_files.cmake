# Runs GENERATOR into a fresh OUT_DIR and fails unless it writes exactly the
# files of REF_DIR that match REF_PATTERN, byte for byte. REF_PATTERN holds
# one or more patterns separated by '|'.
#   cmake -DGENERATOR=... -DOUT_DIR=... -DREF_DIR=... -DREF_PATTERN="*.bmp|*.ico" -P compare_generated_files.cmake

foreach(variable GENERATOR OUT_DIR REF_DIR REF_PATTERN)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "compare_generated_files: ${variable} is not set")
  endif()
endforeach()

file(REMOVE_RECURSE "${OUT_DIR}")
file(MAKE_DIRECTORY "${OUT_DIR}")
execute_process(COMMAND "${GENERATOR}" "${OUT_DIR}" RESULT_VARIABLE status ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${GENERATOR} failed (${status}): ${errors}")
endif()

# Files in folders too (linux/icons/...), named by their relative paths.
file(GLOB_RECURSE generated LIST_DIRECTORIES false RELATIVE "${OUT_DIR}" "${OUT_DIR}/*")
string(REPLACE "|" ";" patterns "${REF_PATTERN}")
list(TRANSFORM patterns PREPEND "${REF_DIR}/")
file(GLOB committed RELATIVE "${REF_DIR}" ${patterns})
list(SORT generated)
list(SORT committed)
if(NOT generated STREQUAL committed)
  message(FATAL_ERROR "the generator writes [${generated}] but ${REF_DIR} holds [${committed}]")
endif()
if(generated STREQUAL "")
  message(FATAL_ERROR "the generator wrote nothing")
endif()

set(differing "")
foreach(name IN LISTS generated)
  execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${OUT_DIR}/${name}" "${REF_DIR}/${name}"
                  RESULT_VARIABLE same)
  if(NOT same EQUAL 0)
    list(APPEND differing "${name}")
  endif()
endforeach()
if(differing)
  get_filename_component(generator_name "${GENERATOR}" NAME_WE)
  message(FATAL_ERROR "regenerated files differ from ${REF_DIR}: ${differing}\n"
                      "If the change is intended, run ${generator_name} into ${REF_DIR}.")
endif()
