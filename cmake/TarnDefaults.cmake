# Flags every target of ours gets: warnings as errors, UTF-8 sources whose string
# literals become Shift_JIS bytes, and the sanitizers when asked for.
function(tarn_defaults target)
  target_compile_options(${target} PRIVATE
    -Wall -Wextra -Werror
    -finput-charset=UTF-8 -fexec-charset=CP932)
  if(TARN_SANITIZE)
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-sanitize-recover=all
                                             -fno-omit-frame-pointer)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  endif()
  if(WIN32)
    target_link_options(${target} PRIVATE -static)
  endif()
endfunction()

# A portable static library made of every .cpp in the calling folder.
function(tarn_library name)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    tarn_defaults(${name})
    set(scope PUBLIC)
  else()
    # Header-only so far.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    set(scope INTERFACE)
  endif()
  if(ARGN)
    target_link_libraries(${name} ${scope} ${ARGN})
  endif()
endfunction()

# A GoogleTest binary made of every .cpp in the calling folder.
function(tarn_test name)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  tarn_defaults(${name})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest_main GTest::gtest)
  target_compile_definitions(${name} PRIVATE TARN_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
                                             TARN_BIN_DIR="${CMAKE_RUNTIME_OUTPUT_DIRECTORY}")
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120
                       PROPERTIES TIMEOUT 600)
endfunction()
