# A target sees a folder of src/ only through an include root that holds that
# folder and nothing else (a link in the build tree). A target that does not
# link the folder's library has no root for it, so a wrong #include fails to
# build instead of waiting for a reviewer.
function(mirabo_expose_folder target folder)
  string(REPLACE "/" "_" _name "${folder}")
  set(_root "${PROJECT_BINARY_DIR}/include-roots/${_name}")
  if(NOT EXISTS "${_root}/${folder}")
    get_filename_component(_parent "${_root}/${folder}" DIRECTORY)
    file(MAKE_DIRECTORY "${_parent}")
    file(CREATE_LINK "${PROJECT_SOURCE_DIR}/src/${folder}" "${_root}/${folder}" SYMBOLIC)
  endif()
  get_target_property(_type ${target} TYPE)
  if(_type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE "${_root}")
  else()
    target_include_directories(${target} PUBLIC "${_root}")
  endif()
endfunction()
