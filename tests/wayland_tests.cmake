# The Wayland backend's logic, without a compositor.
add_executable(wayland_tests
  backends/wayland/buffer_ages_test.cpp
  backends/wayland/damage_recording_dc_test.cpp
  backends/wayland/key_repeat_test.cpp
  backends/wayland/output_layout_test.cpp
)
target_link_libraries(wayland_tests PRIVATE mirabo_wayland_logic mirabo_options GTest::gtest GTest::gtest_main)
mirabo_quick_test_build(wayland_tests)
gtest_discover_tests(wayland_tests DISCOVERY_TIMEOUT 30
  PROPERTIES ENVIRONMENT "LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_SOURCE_DIR}/lsan_fontconfig.supp:print_suppressions=0")
