# The version of project() is the one every program and page shows: each
# test compares against PROJECT_VERSION itself, never a copy of it.

function(mirabo_add_version_test target)
  add_test(NAME ${target}_prints_project_version
    COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:${target}> -DNAME=${target} -DVERSION=${PROJECT_VERSION}
      -P ${CMAKE_CURRENT_LIST_DIR}/check_version_output.cmake)
endfunction()

mirabo_add_version_test(vxf)
if(TARGET mirabokun)
  mirabo_add_version_test(mirabokun)
endif()

# The man pages' title line names the same version, and each page, made
# from its program's --help, names everything that --help prints.
if(TARGET mirabo_package_files)
  add_test(NAME man_pages_carry_project_version
    COMMAND ${CMAKE_COMMAND} -DMAN_DIR=${CMAKE_BINARY_DIR}/man -DVERSION=${PROJECT_VERSION}
      -P ${CMAKE_CURRENT_LIST_DIR}/check_man_page_versions.cmake)
  foreach(program vxf mirabokun)
    if(TARGET ${program})
      add_test(NAME man_page_names_every_option_of_${program}
        COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/check_man_page_options.sh ${CMAKE_BINARY_DIR}/man/${program}.1
          $<TARGET_FILE:${program}>)
    endif()
  endforeach()
  if(TARGET mirabokun)
    add_test(NAME man_page_of_mirabokun_has_environment_examples_and_keys
      COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/check_man_page_sections.sh ${CMAKE_BINARY_DIR}/man/mirabokun.1
        "ENVIRONMENT EXAMPLES KEYS" DISPLAY WAYLAND_DISPLAY XSCREENSAVER_WINDOW XDG_CONFIG_HOME HOME)
  endif()
endif()
