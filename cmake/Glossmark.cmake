# Build helpers: one static library per source folder, one QtTest executable per tests/**/tst_*.cpp.

# Target name of the library for a folder of src/: "controls/common" -> gm_controls_common.
function(glossmark_target_name folder out)
  string(REPLACE "/" "_" name "${folder}")
  set(${out} "gm_${name}" PARENT_SCOPE)
endfunction()

# glossmark_library(<folder> DEPENDS <folders or targets>...)
# A folder without sources yet becomes an INTERFACE library, so later folders can already name it.
# Each library's headers are seen through an include folder of its own that holds only a link to its source
# folder, so "<folder>/x.h" resolves only in the library itself and in those that link it: a file including a
# header of a library its own does not declare fails to build.
function(glossmark_library folder)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  glossmark_target_name(${folder} target)
  set(include_dir ${CMAKE_BINARY_DIR}/include/${target})
  get_filename_component(link_parent ${include_dir}/${folder} DIRECTORY)
  file(MAKE_DIRECTORY ${link_parent})
  file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${folder} ${include_dir}/${folder} SYMBOLIC)
  file(GLOB sources CONFIGURE_DEPENDS
       ${CMAKE_SOURCE_DIR}/src/${folder}/*.cpp ${CMAKE_SOURCE_DIR}/src/${folder}/*.h)
  set(deps)
  foreach(dep IN LISTS ARG_DEPENDS)
    if(TARGET ${dep})
      list(APPEND deps ${dep})
    else()
      glossmark_target_name(${dep} dep_target)
      list(APPEND deps ${dep_target})
    endif()
  endforeach()
  list(FILTER sources INCLUDE REGEX "\\.cpp$")
  if(sources)
    file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${folder}/*.h)
    add_library(${target} STATIC ${sources} ${headers})
    target_include_directories(${target} PUBLIC ${include_dir})
    target_link_libraries(${target} PUBLIC ${deps})
    target_compile_options(${target} PRIVATE -Wall -Wextra)
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${include_dir})
    target_link_libraries(${target} INTERFACE ${deps})
  endif()
endfunction()

# glossmark_tests(<folder> LIBS <targets>...): every tests/<folder>/tst_*.cpp becomes a test. The folder's own
# *_helpers.cpp (and any tests/common/*.cpp) are built once into the folder's test-support library,
# gm_testsupport_<folder>, which the folder's tests link and later folders may name in LIBS.
# Each test runs through scripts/with-temp-home, so it has its own HOME and XDG folders.
function(glossmark_tests folder)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${folder}/tst_*.cpp)
  file(GLOB helpers CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${folder}/*_helpers.cpp
       ${CMAKE_SOURCE_DIR}/tests/common/*.cpp)
  string(REPLACE "/" "_" prefix "${folder}")
  set(libs ${ARG_LIBS} Qt6::Test)
  if(helpers)
    set(support "gm_testsupport_${prefix}")
    add_library(${support} STATIC ${helpers})
    target_include_directories(${support} PUBLIC ${CMAKE_SOURCE_DIR}/tests)
    target_link_libraries(${support} PUBLIC ${libs})
    target_compile_options(${support} PRIVATE -Wall -Wextra)
    list(PREPEND libs ${support})
  endif()
  foreach(test IN LISTS tests)
    get_filename_component(name ${test} NAME_WE)
    set(target "${prefix}_${name}")
    add_executable(${target} ${test})
    target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
    target_link_libraries(${target} PRIVATE ${libs})
    target_compile_options(${target} PRIVATE -Wall -Wextra)
    target_compile_definitions(${target} PRIVATE
      GLOSSMARK_SOURCE_DIR="${CMAKE_SOURCE_DIR}" GLOSSMARK_BINARY_DIR="${CMAKE_BINARY_DIR}")
    add_test(NAME ${target} COMMAND ${CMAKE_SOURCE_DIR}/scripts/with-temp-home $<TARGET_FILE:${target}>)
  endforeach()
endfunction()
