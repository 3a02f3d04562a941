# The sample designs, the pictures in res/ and the daemon's description of the
# settings are generated from code; these tests keep each generator and the
# committed files from drifting apart.

# The patterns after ref_dir name the committed files that the generator writes.
function(mirabo_add_generator_tests generator ref_dir)
  # Joined with '|': a ';' would split the test's command line.
  list(JOIN ARGN "|" ref_patterns)
  add_test(NAME ${generator}_reproduces_committed_files
    COMMAND ${CMAKE_COMMAND}
      -DGENERATOR=$<TARGET_FILE:${generator}>
      -DOUT_DIR=${CMAKE_CURRENT_BINARY_DIR}/${generator}_output
      -DREF_DIR=${ref_dir}
      -DREF_PATTERN=${ref_patterns}
      -P ${CMAKE_CURRENT_LIST_DIR}/compare_generated_files.cmake)

  add_test(NAME ${generator}_rejects_wrong_arguments COMMAND ${generator} one two)
  set_tests_properties(${generator}_rejects_wrong_arguments PROPERTIES
    PASS_REGULAR_EXPRESSION "usage: ${generator} OUTDIR")

  # A directory cannot be made under a regular file.
  add_test(NAME ${generator}_reports_unwritable_output COMMAND ${generator} ${CMAKE_CURRENT_LIST_FILE}/out)
  set_tests_properties(${generator}_reports_unwritable_output PROPERTIES
    PASS_REGULAR_EXPRESSION "^${generator}: cannot [^\n]*\n?$")
endfunction()

mirabo_add_generator_tests(designgen ${PROJECT_SOURCE_DIR}/res/designs "*.vxf")
mirabo_add_generator_tests(resgen ${PROJECT_SOURCE_DIR}/res "*.bmp" "*.ico" "*.cur" "windows/*.bmp" "linux/icons/*.png")
mirabo_add_generator_tests(settingsgen ${PROJECT_SOURCE_DIR}/res "linux/mirabokun.xml")
