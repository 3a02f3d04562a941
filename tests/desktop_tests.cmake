# The desktop's view of design files: the thumbnailer entry's command line run
# as a file manager runs it, and the file type package through the shared MIME
# database's own tools.

add_test(NAME thumbnailer_exec_line
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/desktop/test_thumbnailer_exec.sh
    ${PROJECT_SOURCE_DIR}/res/linux/mirabokun.thumbnailer $<TARGET_FILE:vxf>
    ${PROJECT_SOURCE_DIR}/res/designs/flower.vxf)

add_test(NAME mime_package
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/desktop/test_mime_package.sh
    ${PROJECT_SOURCE_DIR}/res/linux/mirabokun-mime.xml ${PROJECT_SOURCE_DIR}/res/linux/mirabokun.thumbnailer)

# The desktop's thumbnail service, on a private session bus, finding our
# thumbnailer and file type in an install of this build.
add_test(NAME thumbnail_service
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/desktop/test_thumbnail_service.sh
    ${CMAKE_COMMAND} ${PROJECT_BINARY_DIR} ${PROJECT_SOURCE_DIR}/res/designs/flower.vxf)

# The desktop entry: valid, the default application for design files after an
# install, with its icon in the theme.
add_test(NAME desktop_entry
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/desktop/test_desktop_entry.sh ${CMAKE_COMMAND} ${PROJECT_BINARY_DIR})
