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

# The folders of the project a library's code may include from: its own
# folders and, through its dependencies, theirs. Each library compiles
# against an include view of its own, a tree of links to the headers of just
# those folders (not their subfolders), so that an include from a folder
# above it, or from one it does not link, fails to compile.
function(tarn_include_view name)
  set(view ${CMAKE_BINARY_DIR}/include-view/${name})
  file(REMOVE_RECURSE ${view})
  get_target_property(folders ${name} TARN_FOLDERS)
  foreach(folder ${folders})
    file(GLOB headers CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.h)
    file(MAKE_DIRECTORY ${view}/${folder})
    foreach(header ${headers})
      get_filename_component(file ${header} NAME)
      file(CREATE_LINK ${header} ${view}/${folder}/${file} SYMBOLIC)
    endforeach()
  endforeach()
  set_property(TARGET ${name} PROPERTY TARN_INCLUDE_VIEW ${view})
endfunction()

# A static library made of every .cpp in the calling folder (and in the
# subfolders named after FOLDERS), linking the libraries after DEPENDS (or,
# without keywords, the arguments after the name). Programs and tests that
# link it include from the project's root themselves.
function(tarn_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "FOLDERS;DEPENDS")
  set(deps ${arg_DEPENDS} ${arg_UNPARSED_ARGUMENTS})
  file(RELATIVE_PATH here ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  set(own ${here})
  foreach(sub ${arg_FOLDERS})
    list(APPEND own ${here}/${sub})
  endforeach()
  set(sources)
  foreach(folder ${own})
    file(GLOB found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  set(folders ${own})
  foreach(dep ${deps})
    if(TARGET ${dep})
      get_target_property(dep_folders ${dep} TARN_FOLDERS)
      if(dep_folders)
        list(APPEND folders ${dep_folders})
      endif()
    endif()
  endforeach()
  list(REMOVE_DUPLICATES folders)
  if(sources)
    add_library(${name} STATIC ${sources})
    set(scope PUBLIC)
  else()
    # Header-only so far.
    add_library(${name} INTERFACE)
    set(scope INTERFACE)
  endif()
  set_property(TARGET ${name} PROPERTY TARN_FOLDERS ${folders})
  tarn_include_view(${name})
  if(sources)
    get_target_property(view ${name} TARN_INCLUDE_VIEW)
    target_include_directories(${name} PRIVATE ${view})
    tarn_defaults(${name})
  endif()
  if(deps)
    target_link_libraries(${name} ${scope} ${deps})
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
