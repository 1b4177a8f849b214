# One folder, one target: each takes the sources of its folder and links what it may include.

# mirelune_library(NAME FOLDER [EXCEPT regex] [USES libraries...] [WRAPS libraries...])
# USES is seen by whoever links NAME; WRAPS stays hidden behind it. A main.cpp is never taken.
function(mirelune_library name folder)
  cmake_parse_arguments(arg "" "EXCEPT" "USES;WRAPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(arg_EXCEPT)
    list(FILTER sources EXCLUDE REGEX ${arg_EXCEPT})
  endif()
  if(NOT sources)
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${arg_USES})
    return()
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${arg_USES} PRIVATE ${arg_WRAPS})
endfunction()

# mirelune_tests(FOLDER libraries...) makes the program test-FOLDER from tests/FOLDER.
function(mirelune_tests folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(test-${folder} ${sources})
  target_include_directories(test-${folder} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(test-${folder} PRIVATE ${ARGN} GTest::gmock GTest::gtest_main)
  gtest_discover_tests(test-${folder} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                       NO_PRETTY_VALUES PROPERTIES TIMEOUT 900)
endfunction()

# mirelune_headers_of(NAME libraries...): NAME compiles against the libraries' headers but links
# none of them; it opens them itself while it runs.
function(mirelune_headers_of name)
  foreach(library ${ARGN})
    target_include_directories(${name} PRIVATE
                               $<TARGET_PROPERTY:${library},INTERFACE_INCLUDE_DIRECTORIES>)
    target_compile_options(${name} PRIVATE $<TARGET_PROPERTY:${library},INTERFACE_COMPILE_OPTIONS>)
  endforeach()
  target_link_libraries(${name} PRIVATE ${CMAKE_DL_LIBS})
endfunction()
