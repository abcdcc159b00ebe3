# The include order of the product folders, and a tree with one upward include that it must refuse.
add_test(NAME layers.include_order
  COMMAND ${CMAKE_COMMAND} -DROOT=${CMAKE_SOURCE_DIR} -P ${CMAKE_CURRENT_SOURCE_DIR}/layers/check_includes.cmake)
add_test(NAME layers.upward_include_is_refused
  COMMAND ${CMAKE_COMMAND} -DROOT=${CMAKE_CURRENT_SOURCE_DIR}/layers/fixture_upward
          -P ${CMAKE_CURRENT_SOURCE_DIR}/layers/check_includes.cmake)
set_tests_properties(layers.upward_include_is_refused PROPERTIES
  PASS_REGULAR_EXPRESSION "frame/upward.h:2: frame/ includes table/")
