# Runs the program headless in Sandbox with seed 42 from a data folder that holds only a "tutorial" file
# (a player past the tutorial), and keeps the picture of the world under the tool panel as hud.png.
file(REMOVE_RECURSE ${DATA})
file(MAKE_DIRECTORY ${DATA})
file(WRITE ${DATA}/tutorial "{}")
file(REMOVE ${OUT})
execute_process(COMMAND ${PROGRAM} --headless --mode sandbox --seed 42 --data-dir ${DATA} --frames 120
                        --screenshot ${OUT}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT EXISTS ${OUT})
  message(FATAL_ERROR "headless Sandbox run failed (${rc}): ${out} ${err}")
endif()
if(NOT out MATCHES "screenshot written" OR err MATCHES "\\[Error\\]")
  message(FATAL_ERROR "the HUD's run said something wrong: ${out} ${err}")
endif()
message(STATUS "HUD screenshot: ${OUT}")
