#pragma once

#include "play/board/BoardTest.h"

/// A play test of the bin whose object is named `binName`.
class BinFixture : public BoardTest {
protected:
    /// Fifteen spare parts, and the best of their kind on tile 15.
    static Board Spares() {
        Board board{{15, Engine, 7}};
        for (int tile = 0; tile < 15; ++tile) board.push_back({tile, Engine, 4});
        return board;
    }

    void DropSpares(int count = 1) {
        for (int i = 0; i < count; ++i) Drag(TileName(SavedBoard().front().tile), binName);
    }

    void WatchAdvert(const std::string& location) {
        EXPECT_THAT(heard.TakeNames("advert"), testing::Contains(location));
        Wait(2.1);
    }

    /// "2/5", then the timer if it shows, then whether the `Bin` is locked.
    template <class Bin>
    std::string StateOf() const {
        std::string state = TextsOf(binName + "/Count")[0] + "/" + TextsOf(binName + "/Size")[0];
        if (IsVisible(binName + "/Timer")) state += " " + TextsOf(binName + "/Timer")[0];
        return engine::Scenes::Find<Bin>()->isActive ? state : state + " locked";
    }

    std::string binName = "Bin";
};
