# Build helpers: one static library per source folder, one QtTest executable per tests/**/tst_*.cpp.

# Target name of the library for a folder of src/: "controls/common" -> gm_controls_common.
function(glossmark_target_name folder out)
  string(REPLACE "/" "_" name "${folder}")
  set(${out} "gm_${name}" PARENT_SCOPE)
endfunction()

# glossmark_qt_headers(<target> MODULES <Qt modules>...): an interface target that links those Qt modules and
# sees their headers only. Qt's headers name each other from the folder that holds every module's headers, so
# the target gets a folder of its own in its place that holds links to these modules' folders alone.
function(glossmark_qt_headers target)
  cmake_parse_arguments(ARG "" "" "MODULES" ${ARGN})
  add_library(${target} INTERFACE)
  set(include_dir ${CMAKE_BINARY_DIR}/include/${target})
  file(MAKE_DIRECTORY ${include_dir})
  get_target_property(core_dirs Qt6::Core INTERFACE_INCLUDE_DIRECTORIES)
  list(FILTER core_dirs INCLUDE REGEX "/QtCore$")
  get_filename_component(all_headers ${core_dirs} DIRECTORY)
  set(dirs ${include_dir})
  set(definitions)
  foreach(module IN LISTS ARG_MODULES)
    file(CREATE_LINK ${all_headers}/Qt${module} ${include_dir}/Qt${module} SYMBOLIC)
    list(APPEND dirs ${include_dir}/Qt${module})
    string(TOUPPER ${module} upper)
    list(APPEND definitions QT_${upper}_LIB)
    target_link_libraries(${target} INTERFACE $<LINK_ONLY:Qt6::${module}>)
  endforeach()
  target_include_directories(${target} SYSTEM INTERFACE ${dirs})
  target_compile_definitions(${target} INTERFACE ${definitions} $<$<NOT:$<CONFIG:Debug>>:QT_NO_DEBUG>)
  set_target_properties(${target} PROPERTIES INTERFACE_POSITION_INDEPENDENT_CODE ON)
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
  # What the library sees, for the layer tests: its own folder, the folders and targets it declares, and
  # what they see.
  set(sees ${folder})
  foreach(dep IN LISTS ARG_DEPENDS)
    list(APPEND sees ${dep})
    if(NOT TARGET ${dep})
      glossmark_target_name(${dep} dep_target)
      get_property(dep_sees GLOBAL PROPERTY GLOSSMARK_SEES_${dep_target})
      list(APPEND sees ${dep_sees})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES sees)
  set_property(GLOBAL PROPERTY GLOSSMARK_SEES_${target} ${sees})
  set_property(GLOBAL APPEND PROPERTY GLOSSMARK_LIBRARIES ${folder})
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

# glossmark_layer_tests(): for each library, the test layers_<target> that its include folders find its own
# headers and none of a library it does not declare (nor QtWidgets', where it declares no widgets); and the test
# layers_no_relative_include that no file of src/ names a header by a path with "..", which would reach past
# the include folders.
function(glossmark_layer_tests)
  get_property(libraries GLOBAL PROPERTY GLOSSMARK_LIBRARIES)
  foreach(folder IN LISTS libraries)
    glossmark_target_name(${folder} target)
    get_property(sees GLOBAL PROPERTY GLOSSMARK_SEES_${target})
    set(hidden)
    foreach(other IN LISTS libraries)
      file(GLOB headers RELATIVE ${CMAKE_SOURCE_DIR}/src CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${other}/*.h)
      list(SORT headers)
      list(GET headers 0 header)
      if(other STREQUAL folder)
        set(seen ${header})
      elseif(NOT other IN_LIST sees)
        list(APPEND hidden ${header})
      endif()
    endforeach()
    if(NOT Qt6::Widgets IN_LIST sees)
      list(APPEND hidden QWidget QtWidgets/QWidget)
    endif()
    string(REPLACE ";" "|" hidden "${hidden}")
    add_test(NAME layers_${target}
             COMMAND ${CMAKE_COMMAND} -DLIBRARY=${folder} -DCOMPILER=${CMAKE_CXX_COMPILER}
                     "-DINCLUDES=$<JOIN:$<TARGET_PROPERTY:${target},INCLUDE_DIRECTORIES>,|>"
                     -DSEEN=${seen} "-DHIDDEN=${hidden}" -DPROBE=${CMAKE_CURRENT_BINARY_DIR}/layers_${target}.cpp
                     -P ${CMAKE_SOURCE_DIR}/cmake/CheckLayer.cmake)
  endforeach()
  add_test(NAME layers_no_relative_include
           COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_SOURCE_DIR}/src
                   -P ${CMAKE_SOURCE_DIR}/cmake/CheckRelativeIncludes.cmake)
endfunction()
