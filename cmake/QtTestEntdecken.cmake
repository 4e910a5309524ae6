# wind_qtest_entdecken(TARGET [TIMEOUT seconds] [ENVIRONMENT VAR=value…])
#
# Registers each test function of a Qt Test program as its own CTest entry
# "<TARGET>.<function>", run as `<exe> <function>` (Qt runs initTestCase/cleanupTestCase
# around it; a data-driven function runs all its rows in one entry). Like
# gtest_discover_tests, the functions are listed after each build (`<exe> -functions`, run
# with ENVIRONMENT so that widget tests need no display) into a file that CTest includes.

set(_WIND_QTEST_SKRIPT "${CMAKE_CURRENT_LIST_DIR}/QtTestEntdeckenSkript.cmake")

function(wind_qtest_entdecken ziel)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "TIMEOUT" "ENVIRONMENT")
  if(arg_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "wind_qtest_entdecken: unbekannte Argumente ${arg_UNPARSED_ARGUMENTS}")
  endif()
  if(NOT arg_TIMEOUT)
    message(FATAL_ERROR "wind_qtest_entdecken(${ziel}): TIMEOUT fehlt")
  endif()

  set(basis "${CMAKE_CURRENT_BINARY_DIR}/${ziel}")
  set(parameter "${basis}_qtest_parameter.cmake")
  set(liste "${basis}_qtest_tests.cmake")
  set(einbinden "${basis}_qtest_include.cmake")

  # The parameters go through a file: ENVIRONMENT is a list and would not survive a command line.
  file(WRITE "${parameter}"
    "set(ZIEL [==[${ziel}]==])\n"
    "set(TIMEOUT [==[${arg_TIMEOUT}]==])\n"
    "set(ENVIRONMENT [==[${arg_ENVIRONMENT}]==])\n"
    "set(ARBEITSORDNER [==[${CMAKE_CURRENT_BINARY_DIR}]==])\n"
    "set(LISTE [==[${liste}]==])\n")

  add_custom_command(TARGET ${ziel} POST_BUILD
    BYPRODUCTS "${liste}"
    COMMAND "${CMAKE_COMMAND}" -D "PROGRAMM=$<TARGET_FILE:${ziel}>" -D "PARAMETER=${parameter}"
            -P "${_WIND_QTEST_SKRIPT}"
    COMMENT "Qt-Testfunktionen von ${ziel}"
    VERBATIM)

  file(WRITE "${einbinden}"
    "if(EXISTS [==[${liste}]==])\n"
    "  include([==[${liste}]==])\n"
    "else()\n"
    "  add_test(${ziel}_NICHT_GEBAUT ${ziel}_NICHT_GEBAUT)\n"
    "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${einbinden}")
endfunction()
