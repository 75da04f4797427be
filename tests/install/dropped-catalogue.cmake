# SPDX-License-Identifier: MIT
# A language changed without a rebuild: the Runtime and Framework components
# installed into a prefix that is then moved elsewhere, a German catalogue
# with another Next text compiled into its translations folder, and a
# program run against the moved library in German: the dropped catalogue
# wins over the one built into the library.
# cmake -DBUILD_DIR= -DWORK= -DTS= -DLRELEASE= -DPROBE= -DLIBDIR= -P dropped-catalogue.cmake
include(${CMAKE_CURRENT_LIST_DIR}/run.cmake)

file(REMOVE_RECURSE "${WORK}")
foreach(component Runtime Framework)
  run("installing ${component}" "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${WORK}/prefix"
      --component ${component})
endforeach()
file(RENAME "${WORK}/prefix" "${WORK}/moved")
set(folder "${WORK}/moved/share/wizardframework/translations")
if(NOT EXISTS "${folder}/wizardframework_de.qm")
  message(FATAL_ERROR "dropped-catalogue: ${folder} holds no German catalogue")
endif()

file(READ "${TS}" ts)
string(REPLACE "<translation>&amp;Weiter &gt;</translation>" "<translation>&amp;Weiter (neu) &gt;</translation>"
       changed "${ts}")
if(changed STREQUAL ts)
  message(FATAL_ERROR "dropped-catalogue: the Next text is not in ${TS}")
endif()
file(WRITE "${WORK}/wizardframework_de.ts" "${changed}")
run("lrelease" "${LRELEASE}" -silent "${WORK}/wizardframework_de.ts" -qm "${folder}/wizardframework_de.qm")

# The moved library before the build tree's (the program's RUNPATH comes after).
set(ENV{LD_LIBRARY_PATH} "${WORK}/moved/${LIBDIR}")
set(ENV{LC_ALL} "de_DE.UTF-8")
set(ENV{LANG} "de_DE.UTF-8")
set(ENV{LANGUAGE} "")
run("the probe" "${PROBE}")
string(REPLACE "\n" ";" lines "${output}")
list(GET lines 0 next)
list(GET lines 1 file)
if(NOT next STREQUAL "&Weiter (neu) >")
  message(FATAL_ERROR "dropped-catalogue: Next reads \"${next}\", not the dropped catalogue's \"&Weiter (neu) >\"")
endif()
if(NOT file STREQUAL "${folder}/wizardframework_de.qm")
  message(FATAL_ERROR "dropped-catalogue: the catalogue came from ${file}, not ${folder}")
endif()
message(STATUS "the moved prefix's catalogue ${file} gives \"${next}\"")
