# The include order of the product folders, and a tree with one upward include that it must refuse.
add_test(NAME layers.include_order
  COMMAND ${CMAKE_COMMAND} -DROOT=${CMAKE_SOURCE_DIR} -P ${CMAKE_CURRENT_SOURCE_DIR}/layers/check_includes.cmake)
add_test(NAME layers.upward_include_is_refused
  COMMAND ${CMAKE_COMMAND} -DROOT=${CMAKE_CURRENT_SOURCE_DIR}/layers/fixture_upward
          -P ${CMAKE_CURRENT_SOURCE_DIR}/layers/check_includes.cmake)
set_tests_properties(layers.upward_include_is_refused PROPERTIES
  PASS_REGULAR_EXPRESSION "frame/upward.h:2: frame/ includes table/")

# The same order held by the linker: a lower folder calling up without an interface fails to link.
add_test(NAME layers.upward_call_fails_to_link
  COMMAND ${CMAKE_COMMAND} -E env --unset=CXXFLAGS
          ${CMAKE_CTEST_COMMAND} --build-and-test ${CMAKE_CURRENT_SOURCE_DIR}/layers/fixture_link
          ${CMAKE_CURRENT_BINARY_DIR}/layers_fixture_link --build-generator ${CMAKE_GENERATOR}
          --build-options -DLAYERS_CMAKE=${CMAKE_SOURCE_DIR}/cmake/layers.cmake
          -DCMAKE_CXX_COMPILER=${CMAKE_CXX_COMPILER})
set_tests_properties(layers.upward_call_fails_to_link PROPERTIES
  PASS_REGULAR_EXPRESSION "undefined reference to `UpperAnswer")
