# Client code for Wayland protocols, made by wayland-scanner from an XML
# description: the protocols of wayland-protocols by their path in its folder,
# and our own descriptions by their path in the source tree.
# The code wayland-scanner writes is C: its interface tables are const objects
# that C++ would keep to their own file.
enable_language(C)
find_program(MIRABO_WAYLAND_SCANNER wayland-scanner)
execute_process(COMMAND pkg-config --variable=pkgdatadir wayland-protocols
                OUTPUT_VARIABLE MIRABO_WAYLAND_PROTOCOLS_DIR OUTPUT_STRIP_TRAILING_WHITESPACE)

# Adds the header NAME-client-protocol.h and the code of the protocol in
# `xml` to `target`; the header lands in the target's build folder, which it
# then includes.
function(mirabo_wayland_protocol target xml)
  get_filename_component(_name "${xml}" NAME_WE)
  set(_dir "${CMAKE_CURRENT_BINARY_DIR}/wayland-protocols")
  set(_header "${_dir}/${_name}-client-protocol.h")
  set(_code "${_dir}/${_name}-protocol.c")
  add_custom_command(
    OUTPUT "${_header}" "${_code}"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${_dir}"
    COMMAND ${MIRABO_WAYLAND_SCANNER} client-header "${xml}" "${_header}"
    COMMAND ${MIRABO_WAYLAND_SCANNER} private-code "${xml}" "${_code}"
    DEPENDS "${xml}"
    VERBATIM)
  target_sources(${target} PRIVATE "${_header}" "${_code}")
  target_include_directories(${target} PUBLIC "${_dir}")
endfunction()
