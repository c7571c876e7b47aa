# Shared build settings of every target.

function(varnel_target_options target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  # Narrow literals are GBK in memory, as every format of the system is.
  # GB18030 gives the same bytes for every GBK character and, unlike GBK,
  # can also encode the few non-GBK literals inside the standard headers.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PUBLIC -finput-charset=UTF-8 -fexec-charset=GB18030)
  endif()
endfunction()

# A shared library made of every source below its folder, so that adding a
# class needs no edit here.
function(varnel_library name)
  cmake_parse_arguments(ARG "" "" "LINKS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_library(${name} SHARED ${sources})
  varnel_target_options(${name})
  target_link_libraries(${name} PUBLIC ${ARG_LINKS})
endfunction()

# One GoogleTest executable of every test source below its folder.
function(varnel_test name)
  cmake_parse_arguments(ARG "" "" "LINKS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${name} ${sources} ${PROJECT_SOURCE_DIR}/tests/support/TestMain.cpp)
  varnel_target_options(${name})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARG_LINKS} GTest::gtest GTest::gmock)
  add_dependencies(${name} appdir)
  gtest_discover_tests(${name} WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/bin DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "VARNEL_HOME=${CMAKE_BINARY_DIR}/bin/")
endfunction()
