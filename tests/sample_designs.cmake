# The sample designs in res/designs are generated; these tests keep the
# generator and the committed files from drifting apart.

add_test(NAME designgen_reproduces_sample_designs
  COMMAND ${CMAKE_COMMAND}
    -DGENERATOR=$<TARGET_FILE:designgen>
    -DOUT_DIR=${CMAKE_CURRENT_BINARY_DIR}/designgen_output
    -DREF_DIR=${PROJECT_SOURCE_DIR}/res/designs
    -P ${CMAKE_CURRENT_LIST_DIR}/compare_sample_designs.cmake)

add_test(NAME designgen_rejects_wrong_arguments COMMAND designgen one two)
set_tests_properties(designgen_rejects_wrong_arguments PROPERTIES PASS_REGULAR_EXPRESSION "usage: designgen OUTDIR")

# A directory cannot be made under a regular file.
add_test(NAME designgen_reports_unwritable_output COMMAND designgen ${CMAKE_CURRENT_LIST_FILE}/designs)
set_tests_properties(designgen_reports_unwritable_output PROPERTIES PASS_REGULAR_EXPRESSION "^designgen: cannot [^\n]*\n?$")
