# Precompiled headers hold outside headers only. They are built here and not by target_precompile_headers, so that one
# serves every target, and so that checkouts which name the same MAVU_PCH_DIR also share their ccache entries.
set(MAVU_PCH_DIR "$ENV{MAVU_PCH_DIR}" CACHE PATH "Where precompiled headers are kept; empty means the build folder")
if(NOT MAVU_PCH_DIR)
  set(MAVU_PCH_DIR ${CMAKE_BINARY_DIR}/pch)
endif()

function(mavu_precompile name)
  set(headers ${PROJECT_SOURCE_DIR}/cmake/Precompiled.h ${PROJECT_SOURCE_DIR}/cmake/${name}.h)
  set(key "${CMAKE_CXX_COMPILER_VERSION} ${CMAKE_CXX_FLAGS} ${fmt_VERSION} ${GTest_VERSION}")
  foreach(header ${headers})
    file(READ ${header} text)
    string(APPEND key "${text}")
  endforeach()
  string(MD5 key "${key}")
  set(folder ${MAVU_PCH_DIR}/${key})
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${headers})
  file(LOCK ${folder} DIRECTORY GUARD FUNCTION)
  separate_arguments(flags UNIX_COMMAND "${CMAKE_CXX_FLAGS} -std=c++20 -ffp-contract=off -DFMT_SHARED")
  # A header that an update of the system has made stale fails this check and is built again.
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} ${flags} -include-pch ${folder}/${name}.pch -fsyntax-only -x c++ /dev/null
                  RESULT_VARIABLE stale OUTPUT_QUIET ERROR_QUIET)
  if(stale)
    file(COPY ${headers} DESTINATION ${folder})
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} ${flags} -fpch-instantiate-templates -Xclang -fno-pch-timestamp
                            -x c++-header ${folder}/${name}.h -o ${folder}/${name}.pch COMMAND_ERROR_IS_FATAL ANY)
  endif()
  set(MAVU_${name} "SHELL:-Xclang -include-pch -Xclang ${folder}/${name}.pch" PARENT_SCOPE)
endfunction()

# The sources below a folder of the project.
function(mavu_sources out folder)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# mavu_library(NAME FOLDER BELOW...): every source of the folder but main.cpp. An empty folder only passes BELOW on.
function(mavu_library name folder)
  mavu_sources(sources ${folder})
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(name STREQUAL mavu_engine)
    list(FILTER sources EXCLUDE REGEX "/engine/math/")
  endif()
  if(sources)
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${ARGN})
    target_compile_options(${name} PRIVATE ${MAVU_Precompiled})
  else()
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${ARGN})
  endif()
endfunction()

# mavu_program(NAME FOLDER LIBRARY...)
function(mavu_program name folder)
  mavu_sources(sources ${folder})
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARGN})
  target_compile_options(${name} PRIVATE ${MAVU_Precompiled})
endfunction()

# mavu_tests(FOLDER LIBRARY...): the program FOLDER_tests from tests/FOLDER.
function(mavu_tests folder)
  mavu_sources(sources tests/${folder})
  if(sources)
    add_executable(${folder}_tests ${sources})
    target_include_directories(${folder}_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(${folder}_tests PRIVATE ${ARGN} mavu_test_support GTest::gmock GTest::gtest_main)
    target_compile_options(${folder}_tests PRIVATE ${MAVU_PrecompiledTests})
    # CTest lists and runs the tests through a starter that tries again where the loader could not start the program.
    set_target_properties(${folder}_tests PROPERTIES CROSSCOMPILING_EMULATOR ${PROJECT_SOURCE_DIR}/scripts/start-test-program.sh)
    gtest_discover_tests(${folder}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)
  endif()
endfunction()
