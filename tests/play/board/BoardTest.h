#pragma once

#include <map>
#include <nlohmann/json.hpp>

#include "autoplay/Boards.h"
#include "engine/reflect/Json.h"
#include "merge/board/Item.h"
#include "merge/board/MergeGame.h"
#include "merge/board/Tile.h"
#include "play/PlayTest.h"

using autoplay::ShownBoard;
using autoplay::TileName;

/// A play test of the merge board.
class BoardTest : public PlayTest {
protected:
    static merge::Item& ItemOn(int tile) { return *engine::At(merge::MergeGame::Find()->tiles, tile)->ItemObject; }

    /// Presses on a tile and carries what is there to `to`, without letting go.
    void Carry(int tile, engine::Vec2 to, int finger = 0);
    /// The parameters of each analytics event of that name. It takes the other events too.
    std::vector<engine::Json> TakeEvents(const std::string& name);
    /// Plays with the shipped remote values, but for these, and with the shipped feature files, but for these texts
    /// (by their path in the remote folder).
    void UseRemote(const engine::Json& changes, const std::map<std::string, std::string>& files = {});

private:
    TempDir _remote;
};
