# Runs the program headless in Sandbox with seed 42 from a data folder that holds only a "tutorial" file
# (a player past the tutorial), and keeps the picture of the world under the tool panel as hud.png.
# MODE and FRAMES change the game mode and the run's length (a Classic run shows the bonus window).
if(NOT MODE)
  set(MODE sandbox)
endif()
if(NOT FRAMES)
  set(FRAMES 120)
endif()
file(REMOVE_RECURSE ${DATA})
file(MAKE_DIRECTORY ${DATA})
file(WRITE ${DATA}/tutorial "{}")
file(REMOVE ${OUT})
execute_process(COMMAND ${PROGRAM} --headless --mode ${MODE} --seed 42 --data-dir ${DATA} --frames ${FRAMES}
                        --screenshot ${OUT}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT EXISTS ${OUT})
  message(FATAL_ERROR "headless ${MODE} run failed (${rc}): ${out} ${err}")
endif()
if(NOT out MATCHES "screenshot written" OR err MATCHES "\\[Error\\]")
  message(FATAL_ERROR "the HUD's run said something wrong: ${out} ${err}")
endif()
message(STATUS "HUD screenshot: ${OUT}")
