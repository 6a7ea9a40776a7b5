# The invincible pilot must reach the ending with no error and never be stuck. Between them these runs cover every
# difficulty and frame rate, with the secret stages open and closed, on three sizes of screen.
function(zumlet_playthrough difficulty fps)
    set(name campaign.Playthrough.difficulty${difficulty}_${fps}fps)
    add_test(NAME ${name} COMMAND playtest --invincible --difficulty ${difficulty} --fps ${fps} ${ARGN})
    set_tests_properties(${name} PROPERTIES FAIL_REGULAR_EXPRESSION "gameOver")
endfunction()

zumlet_playthrough(-1 30 --screen 800x480)
zumlet_playthrough(0 60 --secret)
zumlet_playthrough(1 24 --screen 960x540)
zumlet_playthrough(2 30 --secret)
zumlet_playthrough(3 24 --secret)
zumlet_playthrough(4 60)
zumlet_playthrough(5 24 --secret)
zumlet_playthrough(6 30)

foreach(stage 100 101 106)
    add_test(NAME campaign.ExtraStage.${stage} COMMAND playtest --invincible --stage ${stage} --stages 1)
endforeach()

# A bee that only holds fire has lost NORMAL by the sixth stage.
add_test(NAME campaign.SittingStillLoses COMMAND playtest --pilot still --stages 6)
set_tests_properties(campaign.SittingStillLoses PROPERTIES PASS_REGULAR_EXPRESSION "gameOver")
