# Project-wide warning set; applied to our own targets only.
function(zul_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow
    -Wnon-virtual-dtor -Wold-style-cast -Wcast-align -Woverloaded-virtual
    -Wconversion -Wsign-conversion -Wno-sign-conversion -Werror)
  # GCC 12 reports -Wrestrict inside libstdc++'s string concatenation at -O3
  # and -Wmaybe-uninitialized inside std::optional at -O2,
  # a known false positive.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-restrict -Wno-maybe-uninitialized)
  endif()
endfunction()

# One static library per layer: every .cpp in src/<name>/.
function(zul_layer name)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(zul_${name} STATIC ${sources})
  target_include_directories(zul_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  if(ARGN)
    target_link_libraries(zul_${name} PUBLIC ${ARGN})
  endif()
  zul_warnings(zul_${name})
endfunction()

# One GoogleTest program per layer: every .cpp in tests/<name>/.
function(zul_layer_tests name)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(test_${name} ${sources})
  target_link_libraries(test_${name} PRIVATE zul_testsupport ${ARGN} GTest::gtest GTest::gtest_main)
  zul_warnings(test_${name})
  target_compile_definitions(test_${name} PRIVATE ZUL_TESTDATA="${PROJECT_SOURCE_DIR}/tests/data")
  gtest_discover_tests(test_${name} DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "ZUL_BINARY_DIR=${PROJECT_BINARY_DIR}")
endfunction()
