# Build helpers shared by every module.

# Adds every folder below ROOT that holds a CMakeLists.txt, in sorted order.
# Only leaf folders carry one, so nothing is added twice.
function(terrarch_add_leaf_dirs root)
  if(NOT EXISTS ${PROJECT_SOURCE_DIR}/${root})
    return()
  endif()
  file(GLOB_RECURSE lists LIST_DIRECTORIES false RELATIVE ${PROJECT_SOURCE_DIR}
       ${PROJECT_SOURCE_DIR}/${root}/*/CMakeLists.txt)
  list(SORT lists)
  foreach(l ${lists})
    get_filename_component(dir ${l} DIRECTORY)
    add_subdirectory(${PROJECT_SOURCE_DIR}/${dir} ${PROJECT_BINARY_DIR}/${dir})
  endforeach()
endfunction()

# terrarch_area(NAME ROOT): one name for every library below ROOT (a library is a leaf folder with a
# CMakeLists.txt, its target named after its path: game/world/map/storage is terrarch_game_world_map_storage),
# for the programs that test or time an area as a whole. The libraries themselves link the leaves they use.
function(terrarch_area name root)
  file(GLOB_RECURSE lists LIST_DIRECTORIES false RELATIVE ${PROJECT_SOURCE_DIR}
       ${PROJECT_SOURCE_DIR}/${root}/*/CMakeLists.txt)
  list(SORT lists)
  set(leaves)
  foreach(l ${lists})
    get_filename_component(dir ${l} DIRECTORY)
    string(REPLACE "/" "_" leaf ${dir})
    if(TARGET terrarch_${leaf})
      list(APPEND leaves terrarch_${leaf})
    endif()
  endforeach()
  add_library(${name} INTERFACE)
  target_link_libraries(${name} INTERFACE ${leaves})
endfunction()

# Compiles TARGET's SOURCES in batches of SIZE (CMake's unity build, one group per batch), the files that
# include the entity framework apart from the others (cmake/batch_order.py).
function(terrarch_batches target size)
  set(absolute)
  foreach(s ${ARGN})
    get_filename_component(a ${s} ABSOLUTE)
    list(APPEND absolute ${a})
  endforeach()
  execute_process(COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/cmake/batch_order.py ${PROJECT_SOURCE_DIR}
                          ${size} ${absolute}
                  OUTPUT_VARIABLE out RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "terrarch_batches(${target}): cmake/batch_order.py failed")
  endif()
  string(REPLACE "\n" ";" lines "${out}")
  foreach(line ${lines})
    if(line MATCHES "^([a-z]+_[0-9]+) (.+)$")
      set_source_files_properties(${CMAKE_MATCH_2} TARGET_DIRECTORY ${target} PROPERTIES UNITY_GROUP ${CMAKE_MATCH_1})
    endif()
  endforeach()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
endfunction()

# terrarch_library(NAME SOURCES... [DEPS ...]): a static library whose include root is the repository,
# so headers are included as "engine/app/clock.hpp" or "game/core/tile.hpp".
function(terrarch_library name)
  cmake_parse_arguments(L "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${L_SOURCES})
  # Compiled in batches (CMake's unity build): a module's files share most of their includes.
  terrarch_batches(${name} ${TERRARCH_LIBRARY_BATCH_SIZE} ${L_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR}/generated)
  target_link_libraries(${name} PUBLIC fmt::fmt ${L_DEPS})
endfunction()

# The test programs' own sources are glue around the libraries they test: in every preset they are
# compiled without optimisation, which cuts their build time by a quarter to a third and makes them
# easier to step through.
# The libraries under test keep the preset's flags (NDEBUG included), so what is tested is what ships.
function(terrarch_test_code_options target)
  target_compile_options(${target} PRIVATE -O0)
endfunction()

# Test programs never ship: linked position-dependent they carry no dynamic relocations (a quarter of
# their size with the sanitizers) and link faster. The game program stays position-independent.
function(terrarch_test_link_options target)
  if(TERRARCH_HAVE_NO_PIE)
    target_link_options(${target} PRIVATE -no-pie)
  endif()
endfunction()

# Sets OUT to whether any of the targets after MARKER is MARKER or links it, directly or through the libraries
# they link (for the precompiled headers: a library's compile definitions must match the header's).
function(terrarch_links out marker)
  set_property(GLOBAL PROPERTY TERRARCH_LINKS_WALKED)
  terrarch_links_walk(found ${marker} ${ARGN})
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# terrarch_links' walk; the targets it has seen are in the global property TERRARCH_LINKS_WALKED.
function(terrarch_links_walk out marker)
  set(found OFF)
  foreach(t ${ARGN})
    get_property(walked GLOBAL PROPERTY TERRARCH_LINKS_WALKED)
    if(t STREQUAL marker)
      set(found ON)
    elseif(TARGET ${t} AND NOT t IN_LIST walked)
      set_property(GLOBAL APPEND PROPERTY TERRARCH_LINKS_WALKED ${t})
      get_target_property(type ${t} TYPE)
      if(type STREQUAL "INTERFACE_LIBRARY")
        get_target_property(deps ${t} INTERFACE_LINK_LIBRARIES)
      else()
        get_target_property(deps ${t} LINK_LIBRARIES)
      endif()
      if(deps)
        terrarch_links_walk(found ${marker} ${deps})
      endif()
    endif()
    if(found)
      break()
    endif()
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# terrarch_tests(LIBS ... [SUPPORT ...]): one test program per test folder and one CTest test per *_test.cpp in
# it. tests/engine/ecs/group_test.cpp becomes the CTest test "engine.ecs.group" with the label "engine.ecs",
# which runs the folder's program test_engine_ecs with --test-file=group_test.cpp (tests/main/test_main.cpp).
# The folder's test files are compiled in batches (CMake's unity build): most of a test file's build time is
# the headers it shares with its neighbours, and one program per folder is one link rather than one per file.
# SUPPORT sources (fixtures, test doubles) are an object library of the folder, which other folders' programs
# may link too.
function(terrarch_tests)
  cmake_parse_arguments(T "" "" "LIBS;SUPPORT" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR}/tests ${CMAKE_CURRENT_SOURCE_DIR})
  string(REPLACE "/" "." prefix ${rel})
  string(REPLACE "/" "_" tprefix ${rel})
  set(libs ${T_LIBS})
  if(T_SUPPORT)
    set(support test_${tprefix}_support)
    add_library(${support} OBJECT ${T_SUPPORT})
    target_link_libraries(${support} PUBLIC GTest::gtest GTest::gmock ${T_LIBS})
    terrarch_test_code_options(${support})
    set(libs ${support} ${T_LIBS})
  endif()
  set(target test_${tprefix})
  add_executable(${target} ${srcs})
  terrarch_batches(${target} ${TERRARCH_TEST_BATCH_SIZE} ${srcs})
  target_link_libraries(${target} PRIVATE terrarch_test_main GTest::gtest GTest::gmock ${libs})
  terrarch_test_code_options(${target})
  terrarch_test_link_options(${target})
  if(TERRARCH_TEST_PCH)
    # A header fits the programs whose compile definitions match its own (the assets folder of the static tables,
    # SDL_ttf's -D_REENTRANT); unoptimised, the game's header makes its users emit the entity contexts' inline
    # code, so only the programs that link those contexts take it. The others that read the static tables
    # parse their headers.
    terrarch_links(tables terrarch_game_data ${T_LIBS})
    terrarch_links(contexts terrarch_game_ecs_core ${T_LIBS})
    terrarch_links(sdl PkgConfig::SDL2_TTF ${T_LIBS})
    if(tables AND contexts)
      set(pch terrarch_test_pch_game)
    elseif(tables)
      set(pch)
    elseif(sdl)
      set(pch terrarch_test_pch_engine_sdl)
    else()
      set(pch terrarch_test_pch_engine)
    endif()
  endif()
  if(TERRARCH_TEST_PCH AND pch)
    foreach(t ${target} ${support})
      target_precompile_headers(${t} REUSE_FROM ${pch})
      # a header that does not fit the program's flags is parsed again in every batch: say so
      target_compile_options(${t} PRIVATE -Winvalid-pch)
    endforeach()
  endif()
  foreach(src ${srcs})
    get_filename_component(file ${src} NAME)
    get_filename_component(stem ${src} NAME_WE)
    string(REGEX REPLACE "_test$" "" name ${stem})
    add_test(NAME ${prefix}.${name} COMMAND ${target} --test-file=${file} WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
    set_tests_properties(${prefix}.${name} PROPERTIES LABELS ${prefix}
      ENVIRONMENT "TERRARCH_SOURCE_DIR=${PROJECT_SOURCE_DIR};ASAN_OPTIONS=detect_leaks=1")
  endforeach()
endfunction()

# terrarch_benchmark(NAME SOURCES... LIBS ...): a Google Benchmark program run by `make bench`.
function(terrarch_benchmark name)
  cmake_parse_arguments(B "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${B_SOURCES})
  target_link_libraries(${name} PRIVATE terrarch_bench_ratios benchmark::benchmark benchmark::benchmark_main ${B_LIBS})
  # only the programs that link the static tables and the entity contexts: the header needs their definitions (the
  # assets folder, SDL_ttf's -D_REENTRANT) and its inline code theirs
  if(TERRARCH_BENCH_PCH)
    terrarch_links(tables terrarch_game_data ${B_LIBS})
    terrarch_links(contexts terrarch_game_ecs_core ${B_LIBS})
  endif()
  if(TERRARCH_BENCH_PCH AND tables AND contexts)
    target_precompile_headers(${name} REUSE_FROM terrarch_bench_pch)
    target_compile_options(${name} PRIVATE -Winvalid-pch)
  endif()
  set_property(GLOBAL APPEND PROPERTY TERRARCH_BENCHMARKS ${name})
endfunction()

include(${CMAKE_CURRENT_LIST_DIR}/EntityModel.cmake)

find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
# The benchmark programs' closing table (bench/ratio_reporter.hpp), compiled once for all of them.
if(TERRARCH_BENCH)
  add_library(terrarch_bench_ratios STATIC ${PROJECT_SOURCE_DIR}/bench/ratio_reporter.cpp)
  target_include_directories(terrarch_bench_ratios PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(terrarch_bench_ratios PUBLIC benchmark::benchmark)
endif()
# The benchmark programs' shared headers (bench/precompiled.hpp), built once with the preset's flags: the
# programs' code is the same, only parsed once. Off in the sanitizer builds like the tests'.
if(TERRARCH_BENCH AND NOT TERRARCH_SANITIZE)
  set(TERRARCH_BENCH_PCH ON)
  set(anchor ${PROJECT_BINARY_DIR}/generated/bench_pch_anchor.cpp)
  if(NOT EXISTS ${anchor})
    file(WRITE ${anchor} "// Compiles nothing: the target exists to build its precompiled header.\n")
  endif()
  add_library(terrarch_bench_pch OBJECT ${anchor})
  target_link_libraries(terrarch_bench_pch PUBLIC terrarch_bench_ratios benchmark::benchmark terrarch_engine_app
                        terrarch_engine_di terrarch_engine_scene terrarch_game_data terrarch_game_ecs_core)
  target_precompile_headers(terrarch_bench_pch PRIVATE ${PROJECT_SOURCE_DIR}/bench/precompiled.hpp)
else()
  set(TERRARCH_BENCH_PCH OFF)
endif()

# How many sources go into one compiled batch of a library, and of a test folder's program. Most of a
# batch's time is parsing the headers its files share, so larger batches cost less CPU in all; with the
# sanitizers the smaller batches already take up to the job pool's memory share, so those builds keep them.
if(TERRARCH_SANITIZE)
  set(terrarch_library_batch_default 8)
  set(terrarch_test_batch_default 16)
else()
  set(terrarch_library_batch_default 16)
  set(terrarch_test_batch_default 32)
endif()
set(TERRARCH_LIBRARY_BATCH_SIZE ${terrarch_library_batch_default} CACHE STRING
    "Library sources compiled together in one batch")
set(TERRARCH_TEST_BATCH_SIZE ${terrarch_test_batch_default} CACHE STRING
    "Test sources compiled together in one batch")
# Outside the sanitizer builds the test programs share two precompiled headers: tests/main/precompiled_engine.hpp
# (the test framework, the standard library) for the engine's and the tools' programs, and
# tests/main/precompiled_game.hpp for the game's. Each is built once by a target of its own with the test code's
# flags, so every program's batches can take it. The sanitizer builds parse every header in every batch: they
# keep checking that each test file includes what it uses.
if(TERRARCH_SANITIZE)
  set(terrarch_test_pch_default OFF)
else()
  set(terrarch_test_pch_default ON)
endif()
option(TERRARCH_TEST_PCH "Test programs share precompiled headers" ${terrarch_test_pch_default})
if(TERRARCH_TEST_PCH)
  set(anchor ${PROJECT_BINARY_DIR}/generated/test_pch_anchor.cpp)
  if(NOT EXISTS ${anchor})
    file(WRITE ${anchor} "// Compiles nothing: the target exists to build its precompiled header.\n")
  endif()
  add_library(terrarch_test_pch_engine OBJECT ${anchor})
  target_link_libraries(terrarch_test_pch_engine PUBLIC GTest::gtest GTest::gmock)
  target_include_directories(terrarch_test_pch_engine PUBLIC ${PROJECT_SOURCE_DIR})
  target_precompile_headers(terrarch_test_pch_engine PRIVATE ${PROJECT_SOURCE_DIR}/tests/main/precompiled_engine.hpp)
  terrarch_test_code_options(terrarch_test_pch_engine)
  add_library(terrarch_test_pch_engine_sdl OBJECT ${anchor})
  target_link_libraries(terrarch_test_pch_engine_sdl PUBLIC GTest::gtest GTest::gmock PkgConfig::SDL2_TTF)
  target_include_directories(terrarch_test_pch_engine_sdl PUBLIC ${PROJECT_SOURCE_DIR})
  target_precompile_headers(terrarch_test_pch_engine_sdl PRIVATE ${PROJECT_SOURCE_DIR}/tests/main/precompiled_engine.hpp)
  terrarch_test_code_options(terrarch_test_pch_engine_sdl)
  add_library(terrarch_test_pch_game OBJECT ${anchor})
  target_link_libraries(terrarch_test_pch_game PUBLIC GTest::gtest GTest::gmock terrarch_engine_app terrarch_engine_di
                        terrarch_engine_scene terrarch_game_data terrarch_game_ecs_core)
  target_precompile_headers(terrarch_test_pch_game PRIVATE ${PROJECT_SOURCE_DIR}/tests/main/precompiled_game.hpp)
  terrarch_test_code_options(terrarch_test_pch_game)
endif()
add_library(terrarch_test_main STATIC ${PROJECT_SOURCE_DIR}/tests/main/test_main.cpp)
target_link_libraries(terrarch_test_main PUBLIC GTest::gtest)
# The counting operator new (tests/game/core/allocation_counter.hpp), for the programs that count allocations.
add_library(terrarch_test_allocation_counter OBJECT ${PROJECT_SOURCE_DIR}/tests/game/core/allocation_counter.cpp)
target_include_directories(terrarch_test_allocation_counter PUBLIC ${PROJECT_SOURCE_DIR})
