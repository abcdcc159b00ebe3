# One static library per folder of a layered tree, from the bottom up: each links only the
# libraries below it, so that a call upward which no interface carries fails to link.
#   solitaire_add_layers(ROOT <dir> BELOW <libraries under the first layer> LAYERS <folders...>)
function(solitaire_add_layers)
  cmake_parse_arguments(L "" "ROOT" "BELOW;LAYERS" ${ARGN})
  set(below ${L_BELOW})
  foreach(layer ${L_LAYERS})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${L_ROOT}/${layer}/*.cpp")
    add_library(${layer} STATIC ${sources})
    target_include_directories(${layer} PUBLIC ${L_ROOT})
    target_link_libraries(${layer} PUBLIC ${below})
    set(below ${layer})
  endforeach()
endfunction()
