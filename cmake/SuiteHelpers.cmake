# add_suite_program(name SOURCES ... [LIBS ...])
# One console calculator: an executable in <build>/bin, installed in bin/.
function(add_suite_program name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE suite_console suite_core ${ARG_LIBS})
  install(TARGETS ${name} RUNTIME DESTINATION bin)
  set_property(GLOBAL APPEND PROPERTY SUITE_PROGRAMS ${name})
endfunction()

# add_suite_test(name SOURCES ... [LIBS ...] [PROGRAMS ...])
# One GoogleTest executable registered with CTest. A dialog test names the
# programs it starts (PROGRAMS): it gets the folder of the executables, and
# building it builds them, so it never runs a stale or a missing program.
function(add_suite_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;PROGRAMS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE SUITE_BIN_DIR="${CMAKE_RUNTIME_OUTPUT_DIRECTORY}"
                                             SUITE_LIB_DIR="${CMAKE_LIBRARY_OUTPUT_DIRECTORY}")
  if(ARG_PROGRAMS)
    target_link_libraries(${name} PRIVATE suite_dialog_runner)
    add_dependencies(${name} ${ARG_PROGRAMS})
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)
endfunction()
