# Runs PROGRAM --version without an X display and fails unless it exits 0
# having printed exactly "NAME VERSION" on one line and nothing on stderr, and
# unless PROGRAM --help names --version. VERSION is the project's.
#   cmake -DPROGRAM=... -DNAME=... -DVERSION=... -P check_version_output.cmake

foreach(variable PROGRAM NAME VERSION)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "check_version_output: ${variable} is not set")
  endif()
endforeach()

# The version is answered before anything looks for a display.
unset(ENV{DISPLAY})
execute_process(COMMAND "${PROGRAM}" --version
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0 OR NOT out STREQUAL "${NAME} ${VERSION}\n" OR NOT err STREQUAL "")
  message(FATAL_ERROR "${NAME} --version: status ${status}, stdout [${out}], stderr [${err}]; "
                      "expected status 0, stdout [${NAME} ${VERSION}\\n], nothing on stderr")
endif()

execute_process(COMMAND "${PROGRAM}" --help RESULT_VARIABLE status OUTPUT_VARIABLE help)
string(FIND "${help}" "--version" at)
if(NOT status EQUAL 0 OR at EQUAL -1)
  message(FATAL_ERROR "${NAME} --help (status ${status}) does not name --version:\n${help}")
endif()
