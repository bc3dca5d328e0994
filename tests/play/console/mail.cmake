# A mail sent with the operator's console program reaches the player.
# The console dates its mail by the real clock, so the game is played by that too.
unset(ENV{SOURCE_DATE_EPOCH})
function(play script)
    string(TIMESTAMP now "%Y-%m-%dT%H:%M:%SZ" UTC)
    execute_process(COMMAND_ERROR_IS_FATAL ANY
        COMMAND "${PLAYTEST}" --data-dir "${DATA}" --now ${now} "${CMAKE_CURRENT_LIST_DIR}/${script}")
endfunction()

file(REMOVE_RECURSE "${DATA}")
play(join.play)
execute_process(COMMAND_ERROR_IS_FATAL ANY
    COMMAND "${SERVICE}" --data-dir "${DATA}" mail --all --title "<b>Thank you</b> {0}"
        --content "<b>Seven</b> <color=red>tickets</color>" --item gacha_equip_rare_ticket=7)
play(receive.play)
file(REMOVE_RECURSE "${DATA}")
