/*
 * Turns a SavedGame into the two JSON files that a game reads from its data folder. The main save
 * is built field by field under the keys of the save format, whose spellings must stay as they
 * are, and the caller's patch goes over it last. The prefs text is written unparsed.
 */
#include "app/SavedGame.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/reflect/EnumNames.h"
#include "engine/reflect/Json.h"

namespace app {

using engine::Json;

void SavedGame::WriteTo(const std::filesystem::path& dataDir) const {
    constexpr int kFreeTiles = 6;

    Json items = Json::array();
    for (const BoardItem& item : board) {
        items.push_back({{"ItemTileIndex", item.tile},
                         {"BoxIsOpened", item.isOpened},
                         {"ItemType", engine::EnumName(item.type)},
                         {"ItemLevel", item.level}});
    }

    Json save;
    save["Level"] = {{"Race", wins + (isTutorialPlayed ? 2 : 1)}, {"isTuttorialPlayed", isTutorialPlayed}};
    for (const char* hint : {"isUpgradeTutFinish", "isDeleteTutFinis", "isRaceButonTutFinish"})
        save["TutorialData"][hint] = areHintsDone;
    save["ObservableMoney"]["Coin"] = coins;
    save["ObservableCarData"]["winedRaceCount"] = wins;
    save["ObservableUIData"]["boxLevel"] = boxLevel;
    // With 8 tiles and 1 locked, this writes 9 active, 2 bought and 1 not opened.
    save["ObservableTilesData"] = {
        {"activeTile", tiles + lockedTiles}, {"buyedTile", tiles - kFreeTiles}, {"notOpenedTile", lockedTiles}};
    save["ObservableItemsData"]["itemsData"] = items;
    // A null in the patch removes a field, and an array replaces the whole old one.
    save.merge_patch(Json::parse(patch));

    std::filesystem::create_directories(dataDir);
    std::ofstream(dataDir / "save.json") << save.dump(2);
    std::ofstream(dataDir / "prefs.json") << prefs;
}

}  // namespace app
