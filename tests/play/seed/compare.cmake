# The same seed must give the same records twice, and another seed other records.
function(play seed result)
    execute_process(COMMAND "${PLAYTEST}" --seed ${seed} "${CMAKE_CURRENT_LIST_DIR}/records.play"
        OUTPUT_VARIABLE records COMMAND_ERROR_IS_FATAL ANY)
    set(${result} "${records}" PARENT_SCOPE)
endfunction()

play(7 first)
play(7 again)
play(8 other)
if(NOT first STREQUAL again)
    message(FATAL_ERROR "One seed gave two games:\n${first}\n${again}")
elseif(first STREQUAL other)
    message(FATAL_ERROR "The seed changes nothing:\n${first}")
endif()
