# Compile options for our own code (third-party headers come in as SYSTEM).
add_library(game_warnings INTERFACE)
target_compile_options(game_warnings INTERFACE -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
if(GAME_WERROR)
  target_compile_options(game_warnings INTERFACE -Werror)
endif()

# game_module(<layer>_<module> [DEPS targets...])
# One static library per module folder: every .cpp in the folder (recursively).
# Headers are included by path from the repository root: #include "engine/scene/object.h".
function(game_module name)
  cmake_parse_arguments(GM "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${GM_DEPS} PRIVATE game_warnings)
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${GM_DEPS})
  endif()
  set_property(GLOBAL APPEND PROPERTY GAME_MODULES ${name})
endfunction()

# game_layer(<layer>): adds every module folder (one with a CMakeLists.txt) of the
# layer, then an aggregate target <layer> that links them all.
function(game_layer layer)
  file(GLOB children LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT children)
  add_library(${layer} INTERFACE)
  foreach(child IN LISTS children)
    if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${child} AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt)
      add_subdirectory(${child})
      target_link_libraries(${layer} INTERFACE ${layer}_${child})
    endif()
  endforeach()
  target_include_directories(${layer} INTERFACE ${PROJECT_SOURCE_DIR})
endfunction()

# game_tests(<target> [DEPS targets...] [RESOURCE_LOCK name]): one GoogleTest
# executable from the .cpp files of the current folder, registered with ctest. Tests
# holding the same lock never run at the same time (real-time runs of the game against
# the loopback backend, whose answers must come within the run).
function(game_tests name)
  cmake_parse_arguments(GT "" "RESOURCE_LOCK" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  # GCC 12 with the sanitizers reports std::regex's own members as maybe uninitialized.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_FLAGS MATCHES "sanitize")
    foreach(source IN LISTS sources)
      file(STRINGS ${source} regex_include REGEX "#include <regex>")
      if(regex_include)
        set_source_files_properties(${source} PROPERTIES COMPILE_OPTIONS -Wno-maybe-uninitialized)
      endif()
    endforeach()
  endif()
  set(GT_RESOURCE_LOCK_PROPERTY)
  if(GT_RESOURCE_LOCK)
    set(GT_RESOURCE_LOCK_PROPERTY RESOURCE_LOCK ${GT_RESOURCE_LOCK})
  endif()
  target_link_libraries(${name} PRIVATE ${GT_DEPS} game_test_support GTest::gmock GTest::gtest_main game_warnings)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
    PROPERTIES LABELS ${name} ENVIRONMENT "GAME_SOURCE_DIR=${PROJECT_SOURCE_DIR};GAME_BUILD_DIR=${CMAKE_BINARY_DIR}"
               ${GT_RESOURCE_LOCK_PROPERTY})
endfunction()
