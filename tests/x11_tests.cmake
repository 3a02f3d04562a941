add_executable(x11_tests
  backends/x11/focus_loss_test.cpp
  backends/x11/monitor_order_test.cpp
)
target_link_libraries(x11_tests PRIVATE mirabo_x11_logic mirabo_options GTest::gtest GTest::gtest_main)
mirabo_quick_test_build(x11_tests)
gtest_discover_tests(x11_tests DISCOVERY_TIMEOUT 30)

add_subdirectory(x11/programs)

# Needs a display: tests/x11/test_drawing.sh runs it on Xvfb.
add_executable(x11_display_tests backends/x11/x11_drawing_test.cpp)
target_link_libraries(x11_display_tests PRIVATE mirabo_x11 mirabo_options GTest::gtest GTest::gtest_main)
mirabo_quick_test_build(x11_display_tests)

add_test(NAME install_layout COMMAND ${CMAKE_COMMAND}
  -DBUILD_DIR=${CMAKE_BINARY_DIR} -DSTAGE_DIR=${CMAKE_CURRENT_BINARY_DIR}/install-stage
  -DPREFIX=${CMAKE_INSTALL_PREFIX} -DSOURCE_DIR=${PROJECT_SOURCE_DIR}
  -P ${CMAKE_CURRENT_SOURCE_DIR}/install_layout.cmake)

# The daemon's description of the hack: every option it offers is one that
# mirabokun takes.
find_program(XMLLINT xmllint)
if(XMLLINT)
  add_test(NAME daemon_description_options
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/x11/check_daemon_description.sh
      $<TARGET_FILE:mirabokun> ${PROJECT_SOURCE_DIR}/res/linux/mirabokun.xml)
else()
  message(WARNING "xmllint not found (libxml2-utils): the daemon description test is left out")
endif()
