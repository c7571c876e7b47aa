# Shared build settings of every target.

# Test executables are compiled for a quick build, not for speed: their
# running time is small beside their compile time at full optimisation, and
# line tables are enough for a failure's stack trace. Benchmarks keep the
# build type's flags.
set(VARNEL_TEST_COMPILE_OPTIONS "-O1;-g1" CACHE STRING "Compile options of the test executables, after the build type's")

# The linker: lld (or mold, or gold) links the large test executables several
# times faster than the default one. "default" keeps the compiler's choice.
set(VARNEL_LINKER "lld" CACHE STRING "Linker passed to the compiler as -fuse-ld (lld, mold, gold or default)")
if(NOT VARNEL_LINKER STREQUAL "default")
  find_program(VARNEL_LINKER_PROGRAM NAMES ld.${VARNEL_LINKER} ${VARNEL_LINKER})
  if(VARNEL_LINKER_PROGRAM)
    add_link_options(-fuse-ld=${VARNEL_LINKER})
  else()
    message(STATUS "Linker ${VARNEL_LINKER} not found: linking with the compiler's default")
  endif()
endif()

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

# The heap of the programs that recalculate models. A recalculation
# allocates and frees many small objects on every core, many of them freed
# on another thread than the one that made them. The C library's heap (a
# cache and an arena per thread) recalculates the benchmarks' girder faster
# than oneTBB's malloc replacement on one, two and three threads: the
# replacement checks on every free whether the memory is its own and walks
# the lists of objects other threads freed, which costs more than the C
# library's arena locks, seldom contended. The host and the benchmarks so
# keep the C library's heap; VARNEL_SCALABLE_HEAP=ON links the replacement
# in its place (never in a sanitizer build, whose sanitizers replace malloc
# themselves). A build directory keeps the value it was configured with.
option(VARNEL_SCALABLE_HEAP "Link the host and the benchmarks with oneTBB's malloc replacement" OFF)

# Nothing calls the replacement by name, so the link keeps it even where
# the compiler links as needed.
set(CMAKE_LINK_LIBRARY_USING_KEPT "LINKER:--push-state,--no-as-needed" "<LINK_ITEM>" "LINKER:--pop-state")
set(CMAKE_LINK_LIBRARY_USING_KEPT_SUPPORTED TRUE)

function(varnel_scalable_heap target)
  if(VARNEL_SCALABLE_HEAP AND TARGET TBB::tbbmalloc_proxy)
    target_link_libraries(${target} PRIVATE "$<LINK_LIBRARY:KEPT,TBB::tbbmalloc_proxy>")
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

# How ctest runs a test executable: by default each test in a process of its
# own (found by running the executable after it is linked), labelled with the
# executable's name (`ctest -L resulthub_tests` runs one layer's tests); with
# VARNEL_TEST_SHARDS at N > 0, as N shards that each run a share of its test
# suites in one process. Under the sanitizers a process takes about half a second
# to start and to check for leaks at its end, several times what most tests
# take, so the sanitizer build runs shards; every test still runs once.
set(VARNEL_TEST_SHARDS 0 CACHE STRING "Shards per test executable (0: one process per test)")

# What each test cost in a measured run (cmake/test-costs.txt, "SECONDS NAME"
# lines written by scripts/cost-tables), as its COST: ctest starts the
# costliest tests first, so that the last cores do not idle while one long
# test ends the run. ctest prefers the costs of a folder's earlier runs
# (CTestCostData.txt), which a fresh clone has not got.
set(varnel_test_cost_table ${PROJECT_SOURCE_DIR}/cmake/test-costs.txt)
if(EXISTS ${varnel_test_cost_table})
  set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${varnel_test_cost_table})
  file(STRINGS ${varnel_test_cost_table} varnel_test_cost_lines REGEX "^[0-9]")
  foreach(line ${varnel_test_cost_lines})
    if(line MATCHES "^([0-9.]+)[ \t]+(.*)$")
      set(varnel_test_cost_${CMAKE_MATCH_2} ${CMAKE_MATCH_1})
    endif()
  endforeach()
endif()

function(varnel_test_cost test)
  if(DEFINED varnel_test_cost_${test})
    set_tests_properties(${test} PROPERTIES COST ${varnel_test_cost_${test}})
  endif()
endfunction()

# One GoogleTest executable of every test source below its folder. Its
# shards run whole test suites (support/TestMain.cpp); SHARD_TOGETHER names
# groups of suites ("A,B") that share what one process prepares once and so
# run in the same shard.
function(varnel_test name)
  cmake_parse_arguments(ARG "" "" "LINKS;SHARD_TOGETHER" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${name} ${sources} ${PROJECT_SOURCE_DIR}/tests/support/TestMain.cpp)
  varnel_target_options(${name})
  target_compile_options(${name} PRIVATE ${VARNEL_TEST_COMPILE_OPTIONS})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARG_LINKS} GTest::gtest GTest::gmock)
  # The tests of the design codes and of the layers above them start with the
  # code library loaded (support/TestMain.cpp); those below have none.
  set(code_layers vncodes modelkeeper resulthub rebardesk varnelsolver)
  set(uses_codes FALSE)
  foreach(library ${ARG_LINKS})
    if(library IN_LIST code_layers)
      set(uses_codes TRUE)
    endif()
  endforeach()
  if(uses_codes)
    target_compile_definitions(${name} PRIVATE VARNEL_TESTS_LOAD_CODES=1)
  endif()
  add_dependencies(${name} appdir)
  if(VARNEL_TEST_SHARDS GREATER 0)
    # Each shard runs its share of the executable's tests in one process.
    math(EXPR last_shard "${VARNEL_TEST_SHARDS} - 1")
    string(JOIN " " together ${ARG_SHARD_TOGETHER})
    foreach(shard RANGE ${last_shard})
      add_test(NAME ${name}.shard${shard} COMMAND ${name} WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
      set_tests_properties(${name}.shard${shard} PROPERTIES ENVIRONMENT
        "VARNEL_HOME=${CMAKE_BINARY_DIR}/bin/;GTEST_TOTAL_SHARDS=${VARNEL_TEST_SHARDS};GTEST_SHARD_INDEX=${shard};VARNEL_SHARD_TOGETHER=${together}"
        LABELS ${name})
      varnel_test_cost(${name}.shard${shard})
    endforeach()
  else()
    gtest_discover_tests(${name} WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/bin DISCOVERY_TIMEOUT 60
      PROPERTIES LABELS ${name} ENVIRONMENT "VARNEL_HOME=${CMAKE_BINARY_DIR}/bin/")
  endif()
endfunction()

# Sources that a unity build compiles alone, because a file-local name of
# theirs (a helper in an anonymous namespace, a static) clashes with one of
# a neighbour in the same batch: the paths, relative to the checkout, listed
# in cmake/unity-skip.txt and in unity-skip.txt of the build folder, which
# `scripts/test --sanitize` fills when a batch fails to build.
function(varnel_targets_below directory result)
  get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
  foreach(subdirectory ${subdirectories})
    varnel_targets_below(${subdirectory} below)
    list(APPEND targets ${below})
  endforeach()
  set(${result} ${targets} PARENT_SCOPE)
endfunction()

# Batches sized by what their sources cost to compile rather than by how
# many they are: with VARNEL_UNITY_BATCH_SECONDS above 0, scripts/unity-batches
# packs each target's sources, in path order (neighbours share most of their
# headers), each into the first batch whose costs it keeps within that many
# seconds and whose sources declare none of its file-local names, so that
# light sources share a batch with more neighbours (every batch compiles its
# headers and the inline code they bring once), a heavy one is not held up
# by seven others, and a clash costs no batch of its own. A source's cost is
# its compile time in the cost table cmake/unity-costs.txt ("SECONDS PATH"
# lines, written from a measured build by scripts/cost-tables); a source the
# table does not know is costed by its size at the table's mean seconds per
# byte. The ci preset takes 120 s (the table's seconds, measured on a loaded
# machine: about 60 s of a quiet core): two batches of 60 merged into one
# compiled 13% faster, a test batch's (32 s and 34 s, 56 s merged) as a
# library's (16 s and 10 s, 22 s merged), and a test batch of 120 still
# needs only about 2 GB.
set(VARNEL_UNITY_BATCH_SECONDS 0 CACHE STRING "Compile seconds per unity batch (0: batches of CMAKE_UNITY_BUILD_BATCH_SIZE sources)")
# More sources than this never share a batch, however light: every pair of
# neighbours is a chance of a clash of file-local names that the packing
# cannot see (one through a header), and a batch that fails for one is
# compiled again. 64 rather than 32: most batches of light sources had
# stopped at 32 far below their seconds, and fewer batches compile the
# headers fewer times (a cold ci build 2,502 processor-seconds with 32,
# 2,254 with 64; its largest batch needs about 2.3 GB). Twice the seconds and
# the sources made the largest library batch need 3.4 GB, too much for three
# jobs on a small machine.
set(VARNEL_UNITY_BATCH_MAX_SOURCES 64 CACHE STRING "Most sources in one cost-sized unity batch")

function(varnel_load_unity_costs)
  set(table ${PROJECT_SOURCE_DIR}/cmake/unity-costs.txt)
  set(seconds_per_byte 0.0001)
  if(EXISTS ${table})
    set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${table})
    file(STRINGS ${table} lines REGEX "^[0-9]")
    set(total_ms 0)
    set(total_bytes 0)
    foreach(line ${lines})
      string(REGEX MATCH "^([0-9.]+)[ \t]+(.*)$" ignored "${line}")
      set(path ${CMAKE_MATCH_2})
      # Milliseconds: CMake's arithmetic is integral.
      string(REGEX REPLACE "\\.([0-9]).*$" "\\100" ms "${CMAKE_MATCH_1}")
      string(REGEX REPLACE "^0+([0-9])" "\\1" ms "${ms}")
      set(varnel_unity_cost_${path} ${ms} PARENT_SCOPE)
      if(EXISTS ${PROJECT_SOURCE_DIR}/${path})
        file(SIZE ${PROJECT_SOURCE_DIR}/${path} bytes)
        math(EXPR total_ms "${total_ms} + ${ms}")
        math(EXPR total_bytes "${total_bytes} + ${bytes}")
      endif()
    endforeach()
    if(total_bytes GREATER 0)
      # Microseconds per kilobyte, to stay integral.
      math(EXPR per_kilobyte "${total_ms} * 1000 * 1024 / ${total_bytes}")
      set(varnel_unity_us_per_kilobyte ${per_kilobyte} PARENT_SCOPE)
      return()
    endif()
  endif()
  set(varnel_unity_us_per_kilobyte 100000 PARENT_SCOPE)
endfunction()

# Puts the sources of TARGET into batches. A source that
# scripts/unity-batches has packed (unity-groups.txt of the build folder,
# "TARGET GROUP PATH" lines, which scripts/build-unity writes after a
# configure) takes the batch it was given; the others (new since the last
# packing) fill batches of about VARNEL_UNITY_BATCH_SECONDS each in path
# order, after the packed ones, until the next configure packs them too.
function(varnel_group_unity_sources target sources skipped)
  math(EXPR budget_ms "${VARNEL_UNITY_BATCH_SECONDS} * 1000")
  list(SORT sources)
  set(group 100000)
  set(group_ms 0)
  set(group_size 0)
  foreach(source ${sources})
    file(RELATIVE_PATH path ${PROJECT_SOURCE_DIR} ${source})
    if(DEFINED varnel_unity_group_${target}_${path})
      set(packed ${varnel_unity_group_${target}_${path}})
    else()
      if(DEFINED varnel_unity_cost_${path})
        set(ms ${varnel_unity_cost_${path}})
      elseif(EXISTS ${source})
        file(SIZE ${source} bytes)
        math(EXPR ms "${bytes} * ${varnel_unity_us_per_kilobyte} / 1024 / 1000")
      else()
        set(ms 0)
      endif()
      # A source that would take its batch past the budget opens the next one.
      math(EXPR after "${group_ms} + ${ms}")
      if(group_size GREATER 0 AND (after GREATER budget_ms OR NOT group_size LESS VARNEL_UNITY_BATCH_MAX_SOURCES))
        math(EXPR group "${group} + 1")
        set(group_ms 0)
        set(group_size 0)
      endif()
      math(EXPR group_ms "${group_ms} + ${ms}")
      math(EXPR group_size "${group_size} + 1")
      set(packed ${group})
    endif()
    if(NOT source IN_LIST skipped)
      set_source_files_properties(${source} TARGET_DIRECTORY ${target} PROPERTIES UNITY_GROUP ${packed})
    endif()
  endforeach()
  set_target_properties(${target} PROPERTIES UNITY_BUILD_MODE GROUP)
endfunction()

function(varnel_apply_unity_skips)
  if(NOT CMAKE_UNITY_BUILD)
    return()
  endif()
  if(VARNEL_UNITY_BATCH_SECONDS GREATER 0)
    varnel_load_unity_costs()
    set(groups_file ${CMAKE_BINARY_DIR}/unity-groups.txt)
    if(EXISTS ${groups_file})
      set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${groups_file})
      file(STRINGS ${groups_file} groups REGEX "^[^ ]+ [0-9]+ ")
      foreach(line ${groups})
        string(REGEX MATCH "^([^ ]+) ([0-9]+) (.*)$" ignored "${line}")
        set(varnel_unity_group_${CMAKE_MATCH_1}_${CMAKE_MATCH_3} ${CMAKE_MATCH_2})
      endforeach()
    endif()
  endif()
  set(skipped)
  foreach(list_file ${PROJECT_SOURCE_DIR}/cmake/unity-skip.txt ${CMAKE_BINARY_DIR}/unity-skip.txt)
    if(EXISTS ${list_file})
      set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${list_file})
      file(STRINGS ${list_file} lines REGEX "^[^#]")
      foreach(line ${lines})
        string(STRIP "${line}" line)
        list(APPEND skipped ${PROJECT_SOURCE_DIR}/${line})
      endforeach()
    endif()
  endforeach()
  varnel_targets_below(${PROJECT_SOURCE_DIR} targets)
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(SHARED_LIBRARY|STATIC_LIBRARY|OBJECT_LIBRARY|MODULE_LIBRARY|EXECUTABLE)$")
      continue()
    endif()
    # scripts/test makes the batches include their sources from the root.
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR})
    get_target_property(sources ${target} SOURCES)
    set(matched)
    foreach(source ${sources})
      if(source IN_LIST skipped)
        list(APPEND matched ${source})
      endif()
    endforeach()
    if(matched)
      set_source_files_properties(${matched} TARGET_DIRECTORY ${target} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    endif()
    get_target_property(unity ${target} UNITY_BUILD)
    if(unity AND VARNEL_UNITY_BATCH_SECONDS GREATER 0)
      get_target_property(source_dir ${target} SOURCE_DIR)
      set(batched)
      foreach(source ${sources})
        if(NOT IS_ABSOLUTE ${source})
          set(source ${source_dir}/${source})
        endif()
        if(source MATCHES "\\.cpp$")
          list(APPEND batched ${source})
        endif()
      endforeach()
      if(batched)
        varnel_group_unity_sources(${target} "${batched}" "${matched}")
      endif()
    endif()
  endforeach()
endfunction()
