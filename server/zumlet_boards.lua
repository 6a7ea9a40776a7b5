-- Creates Zumlet's two leaderboards. Put this file into a Nakama server's modules folder.
local nk = require("nakama")

for _, board in ipairs({ "zumlet_best_scores", "zumlet_total_kills" }) do
    nk.leaderboard_create(board, false, "desc", "best")
end
