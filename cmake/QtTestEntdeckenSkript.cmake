# Run after a Qt Test program is built (see QtTestEntdecken.cmake): lists its test functions
# and writes one add_test per function into LISTE. Inputs: PROGRAMM, PARAMETER.
include("${PARAMETER}")

foreach(paar IN LISTS ENVIRONMENT)
  if(paar MATCHES "^([^=]+)=(.*)$")
    set(ENV{${CMAKE_MATCH_1}} "${CMAKE_MATCH_2}")
  endif()
endforeach()
# Listing is no test run: a sanitizer build must not fail it over memory held at exit.
set(ENV{ASAN_OPTIONS} "$ENV{ASAN_OPTIONS}:detect_leaks=0")

execute_process(COMMAND "${PROGRAMM}" -functions
  WORKING_DIRECTORY "${ARBEITSORDNER}"
  RESULT_VARIABLE rc OUTPUT_VARIABLE ausgabe ERROR_VARIABLE fehler
  TIMEOUT 120)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${PROGRAMM} -functions ist fehlgeschlagen (${rc}):\n${ausgabe}\n${fehler}")
endif()

string(REPLACE "\n" ";" zeilen "${ausgabe}")
set(inhalt "")
set(anzahl 0)
foreach(zeile IN LISTS zeilen)
  if(zeile MATCHES "^([A-Za-z_][A-Za-z0-9_]*)\\(\\)$")
    set(funktion "${CMAKE_MATCH_1}")
    set(name "${ZIEL}.${funktion}")
    string(APPEND inhalt
      "add_test([==[${name}]==] [==[${PROGRAMM}]==] [==[${funktion}]==])\n"
      "set_tests_properties([==[${name}]==] PROPERTIES TIMEOUT [==[${TIMEOUT}]==]"
      " WORKING_DIRECTORY [==[${ARBEITSORDNER}]==]")
    if(ENVIRONMENT)
      string(APPEND inhalt " ENVIRONMENT [==[${ENVIRONMENT}]==]")
    endif()
    string(APPEND inhalt ")\n")
    math(EXPR anzahl "${anzahl} + 1")
  endif()
endforeach()
if(anzahl EQUAL 0)
  message(FATAL_ERROR "${PROGRAMM} -functions nennt keine Testfunktion:\n${ausgabe}")
endif()
file(WRITE "${LISTE}" "${inhalt}")
