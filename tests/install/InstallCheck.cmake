# Installs the build into a fresh prefix and checks what a sysop gets there:
# the programs, VEX.DAT in the data folder, a valid desktop entry for VEX
# with its icon, manual pages that man reads without a warning, and the
# bash completion where bash-completion finds it.
#   cmake -DBUILD_DIR=... -DPREFIX=... -P InstallCheck.cmake
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE failed OUTPUT_QUIET)
if(failed)
  message(FATAL_ERROR "cmake --install failed: ${failed}")
endif()

# Installed under names that say whose they are, stripped; each says the
# name it is installed as in its version and usage.
foreach(program VEX vex-setup vex-upgrade)
  execute_process(COMMAND ${PREFIX}/bin/${program} --version
                  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_QUIET)
  if(code OR NOT out MATCHES "^${program} \\(Vexillum\\) ")
    message(FATAL_ERROR "the installed ${program} --version said (${code}): ${out}")
  endif()
  execute_process(COMMAND ${PREFIX}/bin/${program} --help
                  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_QUIET)
  if(code OR NOT out MATCHES "^usage: ${program} ")
    message(FATAL_ERROR "the installed ${program} --help said (${code}): ${out}")
  endif()
  execute_process(COMMAND file -b ${PREFIX}/bin/${program} OUTPUT_VARIABLE kind)
  if(kind MATCHES "not stripped" OR kind MATCHES "debug_info")
    message(FATAL_ERROR "bin/${program} is not stripped: ${kind}")
  endif()
endforeach()
foreach(short setup upgrade VEX.DAT)
  if(EXISTS ${PREFIX}/bin/${short})
    message(FATAL_ERROR "bin/${short} is installed")
  endif()
endforeach()
file(SIZE ${PREFIX}/share/vexillum/VEX.DAT size)
if(NOT size EQUAL 8960)
  message(FATAL_ERROR "share/vexillum/VEX.DAT has ${size} bytes")
endif()

# Run from another folder, the installed programs find VEX.DAT in the
# install's data folder and VEX.CFG in the folder --dir or VEX_DIR names (on
# no desktop, where they would say so in a window); in a window VEX finds
# its window module (on SDL's offscreen driver, which needs no desktop).
set(home ${PREFIX}-home)
file(REMOVE_RECURSE ${home})
file(MAKE_DIRECTORY ${home}/editor)
set(bare ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=SDL_VIDEODRIVER --unset=VEX_DIR)
execute_process(COMMAND ${bare} ${PREFIX}/bin/VEX WORKING_DIRECTORY ${home} INPUT_FILE /dev/null
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 1 OR NOT err MATCHES "^VEX.CFG not found")
  message(FATAL_ERROR "the installed VEX said (${code}): ${out}${err}")
endif()
execute_process(COMMAND ${bare} SDL_VIDEODRIVER=offscreen ${PREFIX}/bin/VEX --window WORKING_DIRECTORY ${home}
                INPUT_FILE /dev/null RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 1 OR NOT "${out}${err}" MATCHES "^VEX.CFG not found")
  message(FATAL_ERROR "the installed VEX --window said (${code}): ${out}${err}")
endif()
# The command line names the setup program as it is installed.
execute_process(COMMAND ${bare} ${PREFIX}/bin/VEX --dir ${home}/editor players list WORKING_DIRECTORY ${home}
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 1 OR NOT err MATCHES "run vex-setup to create it")
  message(FATAL_ERROR "the installed VEX players list without VEX.CFG said (${code}): ${out}${err}")
endif()
string(REPEAT "-" 137 old)
file(WRITE ${home}/editor/VEX.CFG "${old}")
execute_process(COMMAND ${bare} ${PREFIX}/bin/vex-upgrade --dir ${home}/editor WORKING_DIRECTORY ${home}
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(SIZE ${home}/editor/VEX.CFG size)
if(code OR NOT size EQUAL 1095)
  message(FATAL_ERROR "the installed vex-upgrade --dir said (${code}): ${out}${err}")
endif()
# check reads VEX.DAT where the editor finds it: in the install's data folder.
execute_process(COMMAND ${bare} ${PREFIX}/bin/VEX --dir ${home}/editor check WORKING_DIRECTORY ${home}
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if("${out}${err}" MATCHES "VEX.DAT")
  message(FATAL_ERROR "the installed VEX check said (${code}): ${out}${err}")
endif()
execute_process(COMMAND ${bare} VEX_DIR=${home}/editor ${PREFIX}/bin/VEX
                WORKING_DIRECTORY ${home} INPUT_FILE /dev/null
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT out MATCHES "^Testing for vga monitor\\.\\.\\.$" OR NOT err MATCHES "^Failed")
  message(FATAL_ERROR "the installed VEX with VEX_DIR said (${code}): ${out}${err}")
endif()
execute_process(COMMAND ${bare} ${PREFIX}/bin/vex-setup --dir ${home}/editor WORKING_DIRECTORY ${home}
                INPUT_FILE /dev/null RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 174 OR NOT err MATCHES "^You must have a VGA monitor")
  message(FATAL_ERROR "the installed vex-setup without a terminal said (${code}): ${out}${err}")
endif()
file(REMOVE_RECURSE ${home})

set(icon ${PREFIX}/share/icons/hicolor/48x48/apps/vexillum.png)
execute_process(COMMAND file -b ${icon} OUTPUT_VARIABLE kind)
if(NOT kind MATCHES "PNG image data, 48 x 48")
  message(FATAL_ERROR "the icon is ${kind}")
endif()
set(entry ${PREFIX}/share/applications/VEX.desktop)
execute_process(COMMAND desktop-file-validate ${entry} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(code OR out)
  message(FATAL_ERROR "share/applications/VEX.desktop (${code}): ${out}")
endif()
file(STRINGS ${entry} exec REGEX "^Exec=")
if(NOT exec STREQUAL "Exec=\"${PREFIX}/bin/VEX\" --window")
  message(FATAL_ERROR "the desktop entry starts ${exec}")
endif()

foreach(page VEX vex-setup vex-upgrade)
  set(file ${PREFIX}/share/man/man1/${page}.1)
  if(NOT EXISTS ${file})
    message(FATAL_ERROR "share/man/man1/${page}.1 is not installed")
  endif()
  execute_process(COMMAND man --warnings -E UTF-8 -l ${file}
                  RESULT_VARIABLE code OUTPUT_VARIABLE text ERROR_VARIABLE warnings)
  if(code OR warnings OR NOT text MATCHES "NAME.*SYNOPSIS.*EXIT STATUS")
    message(FATAL_ERROR "man -l ${page}.1 (${code}): ${warnings}")
  endif()
  execute_process(COMMAND mandoc -Tlint ${file} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(code OR out)
    message(FATAL_ERROR "mandoc -Tlint ${page}.1 (${code}): ${out}")
  endif()
endforeach()
# bash-completion loads it from the prefix's share folder by the command's name.
set(completion ${PREFIX}/share/bash-completion/completions/VEX)
execute_process(COMMAND bash -c "source '${completion}' && COMP_WORDS=(VEX --dir d pl) COMP_CWORD=3 && _VEX && \
                                 echo \${COMPREPLY[*]} && COMP_WORDS=(VEX players export --f) COMP_CWORD=3 && _VEX && \
                                 echo \${COMPREPLY[*]}"
                RESULT_VARIABLE code OUTPUT_VARIABLE completed ERROR_VARIABLE warnings)
if(code OR warnings OR NOT completed STREQUAL "players\n--format --fields\n")
  message(FATAL_ERROR "bash completion of VEX (${code}): ${completed}${warnings}")
endif()
file(REMOVE_RECURSE ${PREFIX})
