# Builds a binary file into the program as a byte array, so nothing has to be
# found on disk at run time.
#
#   include(${PROJECT_SOURCE_DIR}/cmake/EmbedFile.cmake)
#   mirabo_embed_file(INPUT file OUTPUT generated.cpp NAME kSymbol)
#
# makes OUTPUT define, in namespace mirabo::embedded,
#   extern const unsigned char kSymbol[];
#   extern const std::size_t kSymbolSize;
# and regenerates it whenever INPUT changes. Add OUTPUT to a target's sources.
#
# The same file is the script the build runs for that:
#   cmake -DEMBED_INPUT=... -DEMBED_OUTPUT=... -DEMBED_NAME=... -P EmbedFile.cmake

if(CMAKE_SCRIPT_MODE_FILE)
  foreach(variable EMBED_INPUT EMBED_OUTPUT EMBED_NAME)
    if(NOT DEFINED ${variable})
      message(FATAL_ERROR "EmbedFile: ${variable} is not set")
    endif()
  endforeach()

  file(READ "${EMBED_INPUT}" hex HEX)
  string(LENGTH "${hex}" digits)
  math(EXPR size "${digits} / 2")
  # Sixteen bytes to a line, each as 0x.., .
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(REGEX REPLACE "((0x..,){16})" "\\1\n    " bytes "${bytes}")
  if(size EQUAL 0)
    set(bytes "0")  # an array cannot be empty; the size still says 0
  endif()

  get_filename_component(source_name "${EMBED_INPUT}" NAME)
  file(WRITE "${EMBED_OUTPUT}"
    "// Generated from ${source_name} by EmbedFile.cmake; do not edit.\n"
    "#include <cstddef>\n\n"
    "namespace mirabo::embedded {\n\n"
    "extern const unsigned char ${EMBED_NAME}[] = {\n    ${bytes}\n};\n"
    "extern const std::size_t ${EMBED_NAME}Size = ${size};\n\n"
    "}  // namespace mirabo::embedded\n")
  return()
endif()

set(_MIRABO_EMBED_SCRIPT "${CMAKE_CURRENT_LIST_FILE}")

function(mirabo_embed_file)
  cmake_parse_arguments(PARSE_ARGV 0 EMBED "" "INPUT;OUTPUT;NAME" "")
  foreach(argument INPUT OUTPUT NAME)
    if(NOT EMBED_${argument})
      message(FATAL_ERROR "mirabo_embed_file: ${argument} is missing")
    endif()
  endforeach()
  add_custom_command(
    OUTPUT "${EMBED_OUTPUT}"
    COMMAND "${CMAKE_COMMAND}"
      "-DEMBED_INPUT=${EMBED_INPUT}"
      "-DEMBED_OUTPUT=${EMBED_OUTPUT}"
      "-DEMBED_NAME=${EMBED_NAME}"
      -P "${_MIRABO_EMBED_SCRIPT}"
    DEPENDS "${EMBED_INPUT}" "${_MIRABO_EMBED_SCRIPT}"
    COMMENT "Embedding ${EMBED_INPUT}"
    VERBATIM)
endfunction()
