# Compiles SOURCE (syntax only) with INCLUDE on the include path; with EXPECT
# PASS it must compile, with FAIL it must fail with an error matching PATTERN.
execute_process(COMMAND ${COMPILER} -std=c++20 -fsyntax-only -Wall -Werror -I${INCLUDE} ${SOURCE}
                RESULT_VARIABLE result ERROR_VARIABLE errors OUTPUT_VARIABLE output)
if(EXPECT STREQUAL "PASS")
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "expected to compile:\n${errors}")
  endif()
else()
  if(result EQUAL 0)
    message(FATAL_ERROR "compiled, but must not")
  endif()
  if(NOT errors MATCHES "${PATTERN}")
    message(FATAL_ERROR "failed, but not with \"${PATTERN}\":\n${errors}")
  endif()
endif()
