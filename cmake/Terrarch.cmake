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

# terrarch_library(NAME SOURCES... [DEPS ...]): a static library whose include root is the repository,
# so headers are included as "engine/app/clock.hpp" or "game/core/tile.hpp".
function(terrarch_library name)
  cmake_parse_arguments(L "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${L_SOURCES})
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

# terrarch_tests(LIBS ... [SUPPORT ...]): one test program and one CTest test per *_test.cpp in the calling
# folder. tests/engine/ecs/group_test.cpp becomes the CTest test "engine.ecs.group" with the label
# "engine.ecs". SUPPORT sources (fixtures, test doubles) are compiled once, as an object library of the
# folder whose objects go into every test program of the folder, rather than once per program.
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
  foreach(src ${srcs})
    get_filename_component(stem ${src} NAME_WE)
    string(REGEX REPLACE "_test$" "" name ${stem})
    set(target test_${tprefix}_${name})
    add_executable(${target} ${src})
    target_link_libraries(${target} PRIVATE GTest::gtest GTest::gmock GTest::gtest_main ${libs})
    terrarch_test_code_options(${target})
    terrarch_test_link_options(${target})
    add_test(NAME ${prefix}.${name} COMMAND ${target} WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
    set_tests_properties(${prefix}.${name} PROPERTIES LABELS ${prefix}
      ENVIRONMENT "TERRARCH_SOURCE_DIR=${PROJECT_SOURCE_DIR};ASAN_OPTIONS=detect_leaks=1")
  endforeach()
endfunction()

# terrarch_benchmark(NAME SOURCES... LIBS ...): a Google Benchmark program run by `make bench`.
function(terrarch_benchmark name)
  cmake_parse_arguments(B "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${B_SOURCES})
  target_link_libraries(${name} PRIVATE benchmark::benchmark benchmark::benchmark_main ${B_LIBS})
  set_property(GLOBAL APPEND PROPERTY TERRARCH_BENCHMARKS ${name})
endfunction()

include(${CMAKE_CURRENT_LIST_DIR}/EntityModel.cmake)

find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
