# Runs the program headless for 60 frames (the main menu, waiting) from an empty data folder and checks
# the screenshot, then checks that a bad option exits 2, that an unwritable screenshot, an impossible data
# folder and one in use by another program are refused at once, and that a display naming no server gives a
# headless run.
file(REMOVE ${OUT})
file(REMOVE_RECURSE ${DATA})
execute_process(COMMAND ${PROGRAM} --headless --frames 60 --screenshot ${OUT} --data-dir ${DATA}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "headless run failed (${rc}): ${out} ${err}")
endif()
if(NOT EXISTS ${OUT})
  message(FATAL_ERROR "no screenshot at ${OUT}")
endif()
file(READ ${OUT} head LIMIT 8 HEX)
if(NOT head STREQUAL "89504e470d0a1a0a")
  message(FATAL_ERROR "screenshot is not a PNG: ${head}")
endif()
# the start leaves the settings behind and the menu's first funnel step in the events file
file(READ ${DATA}/language_settings language)
if(NOT language STREQUAL "{\"language\":10}")
  message(FATAL_ERROR "language_settings holds ${language}")
endif()
file(READ ${DATA}/audio_settings audio)
if(NOT audio MATCHES "^{\"masterVolume\":1(\\.0)?}$")
  message(FATAL_ERROR "audio_settings holds ${audio}")
endif()
file(READ ${DATA}/analytics.jsonl events)
string(FIND "${events}" "{\"key\":\"game.funnel\",\"parameters\":{\"menu\":\"MainMenuShow\"}}" funnel)
if(funnel EQUAL -1)
  message(FATAL_ERROR "analytics.jsonl has no MainMenuShow: ${events}")
endif()
execute_process(COMMAND ${PROGRAM} --bogus RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 2)
  message(FATAL_ERROR "--bogus exited ${rc}, not 2")
endif()
if(NOT err MATCHES "unknown option '--bogus'")
  message(FATAL_ERROR "--bogus gave no clear message: ${err}")
endif()
# A screenshot that cannot be written is refused before the first frame (the frame count would take
# hours), with the reason and exit code 1; /dev/full is no folder, so nothing can be made under it.
foreach(target /dev/full/shot.png ${DATA}/no-such-folder/shot.png)
  execute_process(COMMAND ${PROGRAM} --headless --frames 100000000 --screenshot ${target} --data-dir ${DATA}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
  if(NOT rc EQUAL 1)
    message(FATAL_ERROR "--screenshot ${target} exited ${rc}, not 1: ${out} ${err}")
  endif()
  if(NOT err MATCHES "cannot write the screenshot ${target}: (Not a directory|No such file or directory)")
    message(FATAL_ERROR "--screenshot ${target} gave no reason: ${err}")
  endif()
  if(out MATCHES "screenshot written")
    message(FATAL_ERROR "--screenshot ${target} claimed success: ${out}")
  endif()
endforeach()
# A data folder that cannot be made is refused with its reason, as a run-time failure of the program.
execute_process(COMMAND ${PROGRAM} --headless --frames 1 --data-dir /dev/null/data
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 1 OR NOT err MATCHES "terrarch: cannot create the data folder /dev/null/data: Not a directory")
  message(FATAL_ERROR "an impossible data folder exited ${rc}: ${out} ${err}")
endif()
# A data folder in use by another program (flock(1) holds its lock while the program runs) is refused at
# once, with exit code 1; the data check takes no lock.
execute_process(COMMAND flock ${DATA}/terrarch.lock ${PROGRAM} --headless --frames 100000000 --data-dir ${DATA}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
if(NOT rc EQUAL 1 OR NOT err MATCHES "terrarch: the data folder ${DATA} is in use by another terrarch")
  message(FATAL_ERROR "a locked data folder exited ${rc}: ${out} ${err}")
endif()
execute_process(COMMAND flock ${DATA}/terrarch.lock ${PROGRAM} --check-data RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "--check-data beside a running game exited ${rc}: ${err}")
endif()
# A display that names no server: SDL would open its window in memory, where nobody sees it; the program
# says so and runs headless to its end.
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=WAYLAND_DISPLAY --unset=SDL_VIDEODRIVER DISPLAY=:65500
                        ${PROGRAM} --frames 30 --screenshot ${OUT}.nodisplay.png --data-dir ${DATA}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "a run with an unreachable display exited ${rc}: ${out} ${err}")
endif()
if(NOT err MATCHES "terrarch: no display reachable \\(DISPLAY=:65500\\): running headless")
  message(FATAL_ERROR "a run with an unreachable display did not say so: ${err}")
endif()
if(NOT out MATCHES "screenshot written" OR NOT EXISTS ${OUT}.nodisplay.png)
  message(FATAL_ERROR "a run with an unreachable display wrote no screenshot: ${out}")
endif()
file(REMOVE ${OUT}.nodisplay.png)
