# A layer test (cmake -P): with the include folders of the library LIBRARY (INCLUDES, "|" between them) its
# header SEEN is found and none of the headers HIDDEN ("|" between them) is. PROBE is the file each look-up is written into.
string(REPLACE "|" ";" includes "${INCLUDES}")
string(REPLACE "|" ";" hidden "${HIDDEN}")
set(flags)
foreach(dir IN LISTS includes)
  list(APPEND flags -I${dir})
endforeach()

# found is true when the preprocessor finds the header and everything it includes.
function(find_header header found)
  file(WRITE ${PROBE} "#include <${header}>\n")
  execute_process(COMMAND ${COMPILER} -std=c++20 -fPIC -E ${flags} ${PROBE} -o /dev/null
                  RESULT_VARIABLE result ERROR_VARIABLE errors)
  if(result EQUAL 0)
    set(${found} TRUE PARENT_SCOPE)
  else()
    if(NOT errors MATCHES "No such file")
      message(FATAL_ERROR "Looking up ${header} failed otherwise:\n${errors}")
    endif()
    set(${found} FALSE PARENT_SCOPE)
  endif()
endfunction()

find_header(${SEEN} found)
if(NOT found)
  message(FATAL_ERROR "${LIBRARY} does not find its own header ${SEEN}")
endif()
foreach(header IN LISTS hidden)
  find_header(${header} found)
  if(found)
    message(FATAL_ERROR "${LIBRARY} finds ${header}, of a library it does not declare")
  endif()
endforeach()
