# Installs the build tree into a fresh prefix and checks what a desktop installation of a
# program needs: the program, a valid desktop entry and its icon, and any further files.
#   cmake -DBUILD=<build dir> -DPREFIX=<scratch prefix> -DPROGRAMM=<command>
#         [-DDATEIEN=<path;path…> relative to the prefix] -P Desktopinstallation.cmake
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD}" --prefix "${PREFIX}"
                RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE fehler)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install ist fehlgeschlagen (${rc}): ${fehler}")
endif()
foreach(datei bin/${PROGRAMM} share/applications/${PROGRAMM}.desktop
               share/icons/hicolor/scalable/apps/${PROGRAMM}.svg ${DATEIEN})
  if(NOT EXISTS "${PREFIX}/${datei}")
    message(FATAL_ERROR "Nicht installiert: ${datei}")
  endif()
endforeach()
set(eintrag "${PREFIX}/share/applications/${PROGRAMM}.desktop")
execute_process(COMMAND desktop-file-validate "${eintrag}" RESULT_VARIABLE rc OUTPUT_VARIABLE aus ERROR_VARIABLE aus)
if(NOT rc EQUAL 0 OR NOT aus STREQUAL "")
  message(FATAL_ERROR "desktop-file-validate: ${aus}")
endif()
file(STRINGS "${eintrag}" exec REGEX "^Exec=")
file(STRINGS "${eintrag}" icon REGEX "^Icon=")
# The entry starts the installed program and names the installed icon.
if(NOT exec STREQUAL "Exec=${PROGRAMM}" OR NOT icon STREQUAL "Icon=${PROGRAMM}")
  message(FATAL_ERROR "Eintrag passt nicht zur Installation: ${exec} ${icon}")
endif()
file(REMOVE_RECURSE "${PREFIX}")
