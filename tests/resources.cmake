# The bitmaps in res/ are generated; these tests keep resgen and the committed
# files from drifting apart.

add_test(NAME resgen_reproduces_resources
  COMMAND ${CMAKE_COMMAND}
    -DGENERATOR=$<TARGET_FILE:resgen>
    -DOUT_DIR=${CMAKE_CURRENT_BINARY_DIR}/resgen_output
    -DREF_DIR=${PROJECT_SOURCE_DIR}/res
    -P ${CMAKE_CURRENT_LIST_DIR}/compare_resources.cmake)

add_test(NAME resgen_rejects_wrong_arguments COMMAND resgen one two)
set_tests_properties(resgen_rejects_wrong_arguments PROPERTIES PASS_REGULAR_EXPRESSION "usage: resgen OUTDIR")

# A directory cannot be made under a regular file.
add_test(NAME resgen_reports_unwritable_output COMMAND resgen ${CMAKE_CURRENT_LIST_FILE}/res)
set_tests_properties(resgen_reports_unwritable_output PROPERTIES PASS_REGULAR_EXPRESSION "^resgen: cannot [^\n]*\n?$")
