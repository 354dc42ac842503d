# Makes GoogleTest available as GTest::gtest and GTest::gtest_main, and brings in
# gtest_discover_tests. A cross build compiles it from Debian's sources (package googletest)
# for the target; a native build uses the installed package. Including it where the names are
# already visible only brings in gtest_discover_tests.
if(TARGET GTest::gtest)
  include(GoogleTest)
  return()
endif()
if(CMAKE_CROSSCOMPILING)
  set(googletest_quellen /usr/src/googletest CACHE PATH "GoogleTest sources for cross builds")
  if(NOT EXISTS ${googletest_quellen}/CMakeLists.txt)
    message(FATAL_ERROR "GoogleTest sources not found in ${googletest_quellen} "
                        "(Debian package googletest)")
  endif()
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  add_subdirectory(${googletest_quellen} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  foreach(ziel gtest gtest_main)  # newer sources define the GTest:: names themselves
    if(NOT TARGET GTest::${ziel})
      add_library(GTest::${ziel} ALIAS ${ziel})
    endif()
  endforeach()
else()
  find_package(GTest REQUIRED)
endif()
include(GoogleTest)
