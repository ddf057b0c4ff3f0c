# Installs the build into a fresh prefix and checks what a sysop gets there:
# the programs with VEX.DAT beside them, a valid desktop entry for VEX, and
# manual pages that man reads without a warning.
#   cmake -DBUILD_DIR=... -DPREFIX=... -P InstallCheck.cmake
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE failed OUTPUT_QUIET)
if(failed)
  message(FATAL_ERROR "cmake --install failed: ${failed}")
endif()

foreach(program VEX setup upgrade)
  execute_process(COMMAND ${PREFIX}/bin/${program} --version
                  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_QUIET)
  if(code OR NOT out MATCHES "^${program} \\(Vexillum\\) ")
    message(FATAL_ERROR "the installed ${program} --version said (${code}): ${out}")
  endif()
endforeach()
file(SIZE ${PREFIX}/bin/VEX.DAT size)
if(NOT size EQUAL 8960)
  message(FATAL_ERROR "bin/VEX.DAT has ${size} bytes")
endif()

# Run from its own folder, the installed VEX finds VEX.DAT and asks for VEX.CFG
# (on no desktop, where it would say so in a window), and in a window it
# finds its window module (on SDL's offscreen driver, which needs no desktop).
function(expect_vex_asks_for_cfg)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY ${ARGN}
                  WORKING_DIRECTORY ${PREFIX}/bin INPUT_FILE /dev/null
                  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT code EQUAL 1 OR NOT out MATCHES "^VEX.CFG not found" OR err)
    message(FATAL_ERROR "the installed ${ARGN} said (${code}): ${out}${err}")
  endif()
endfunction()
expect_vex_asks_for_cfg(--unset=SDL_VIDEODRIVER ${PREFIX}/bin/VEX)
expect_vex_asks_for_cfg(SDL_VIDEODRIVER=offscreen ${PREFIX}/bin/VEX --window)

set(entry ${PREFIX}/share/applications/VEX.desktop)
execute_process(COMMAND desktop-file-validate ${entry} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(code OR out)
  message(FATAL_ERROR "share/applications/VEX.desktop (${code}): ${out}")
endif()

foreach(page VEX setup upgrade)
  set(file ${PREFIX}/share/man/man1/${page}.1)
  if(NOT EXISTS ${file})
    message(FATAL_ERROR "share/man/man1/${page}.1 is not installed")
  endif()
  execute_process(COMMAND man --warnings -E UTF-8 -l ${file}
                  RESULT_VARIABLE code OUTPUT_VARIABLE text ERROR_VARIABLE warnings)
  if(code OR warnings OR NOT text MATCHES "NAME.*SYNOPSIS.*EXIT STATUS")
    message(FATAL_ERROR "man -l ${page}.1 (${code}): ${warnings}")
  endif()
endforeach()
file(REMOVE_RECURSE ${PREFIX})
