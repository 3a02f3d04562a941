# The cairo backend, the pixel rules it is built on and its resources, in
# their own executable so the core tests need no cairo.

add_executable(raster_tests
  backends/cairo/cairo_dc_test.cpp
  backends/cairo/png_writer_test.cpp
  backends/cairo/thumbnail_picture_test.cpp
  backends/cairo/utf8_text_test.cpp
  backends/cairo/wide_line_test.cpp
  backends/pixels/bmp_image_test.cpp
  backends/pixels/pen_reach_test.cpp
  backends/pixels/pixel_buffer_dc_test.cpp
  backends/pixels/saver_run_test.cpp
  backends/pixels/wide_line_rule_test.cpp
  player/player_pixels_test.cpp
  saver/raster_drawing_test.cpp
)
target_include_directories(raster_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(raster_tests PRIVATE mirabo_saver mirabo_player mirabo_headless_raster mirabo_posix mirabo_options GTest::gtest GTest::gtest_main)
mirabo_quick_test_build(raster_tests)
target_compile_definitions(raster_tests PRIVATE RESOURCE_DIR="${PROJECT_SOURCE_DIR}/res"
  SAMPLE_DESIGN_DIR="${PROJECT_SOURCE_DIR}/res/designs")
gtest_discover_tests(raster_tests DISCOVERY_TIMEOUT 30
  PROPERTIES ENVIRONMENT "LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_SOURCE_DIR}/lsan_fontconfig.supp")

# The message box's picture, where its face can be found.
if(TARGET mirabo_cairo_box)
  target_sources(raster_tests PRIVATE backends/cairo/message_box_picture_test.cpp)
  target_link_libraries(raster_tests PRIVATE mirabo_cairo_box)
endif()
