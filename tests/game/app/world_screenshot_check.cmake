# Runs the program headless twice through the main menu's Classic button with seed 42, each from a data
# folder that holds only a "tutorial" file (a player past the tutorial), and checks that both runs wrote
# the same PNG.
foreach(run first second)
  set(shot ${OUT})
  if(run STREQUAL "second")
    set(shot ${OUT}.again.png)
  endif()
  file(REMOVE ${shot})
  file(REMOVE_RECURSE ${DATA}/${run})
  file(MAKE_DIRECTORY ${DATA}/${run})
  file(WRITE ${DATA}/${run}/tutorial "{}")
  execute_process(COMMAND ${PROGRAM} --headless --mode classic --seed 42 --frames 120 --screenshot ${shot}
                          --data-dir ${DATA}/${run}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0 OR NOT EXISTS ${shot})
    message(FATAL_ERROR "headless run failed (${rc}): ${out} ${err}")
  endif()
endforeach()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT} ${OUT}.again.png RESULT_VARIABLE same)
file(REMOVE ${OUT}.again.png)
if(NOT same EQUAL 0)
  message(FATAL_ERROR "two runs with seed 42 drew different pictures")
endif()
message(STATUS "world screenshot: ${OUT}")
