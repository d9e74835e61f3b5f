/*
 * Writes a one-object JSON asset to a temporary folder, loads it through Configs and checks the
 * typed result. Load adds the "$type" entry for T itself, so a test spells out just the members it
 * is about. Sprites and materials appear in the JSON by name and come back as the loaded
 * resources.
 */
#include "core/assets/GarageItemListSO.h"
#include "core/assets/PartListSO.h"
#include "core/assets/PartSO.h"
#include "core/assets/RaceButtonSO.h"
#include "core/assets/RaceListSO.h"
#include "engine/config/Configs.h"
#include "support/EngineTest.h"
#include "support/TempDir.h"

using namespace core;
using namespace engine;

namespace {

class AssetTypes : public EngineTest {
protected:
    template <class T>
    std::shared_ptr<T> Load(const std::string& members) {
        // The folder object ends with this call, so the asset has to be read completely before
        // Load returns.
        const TempDir dir;
        // Doubled braces are how fmt writes a literal brace; the single pairs take the type name
        // and the members.
        dir.Write("Asset.json", fmt::format(R"({{"$type": "{}", {}}})", TypeOf<T>().Name(), members));
        Configs::UseFolder(dir.Path());
        return Configs::Load<T>("Asset");
    }
};

TEST_F(AssetTypes, APartsPictureFollowsItsKindAndLevel) {
    // The level is used directly as the index, and the null fills place 0. Level 1 therefore finds
    // the gear, while level 2 is past the end of a two-entry list and throws.
    const auto parts = Load<PartListSO>(R"("engineParts": [null, "icons/gear"], "tiresParts": [null, "icons/coin"])");
    EXPECT_EQ(parts->GetItemSpriteAtLevel(ItemType::Engine, 1), Sprite::Load("icons/gear"));
    EXPECT_EQ(parts->GetItemSpriteAtLevel(ItemType::None, 1), nullptr);
    EXPECT_THROW(parts->GetItemSpriteAtLevel(ItemType::Tires, 2), Error);
}

TEST_F(AssetTypes, CataloguesHoldTheirEntriesInline) {
    // Has to be defined before the list is loaded, because the list refers to the material by this
    // name.
    Resources<MaterialPtr>::Define("Night", [] { return Material::Create(); });
    const auto races =
        Load<RaceListSO>(R"("RaceList": [{"LevelSkybox": "Night", "OverlayParticles": ["SnowParticle"]}])");
    EXPECT_EQ(races->RaceList.at(0).LevelSkybox, Resources<MaterialPtr>::Load("Night"));
    EXPECT_EQ(Load<PartSO>(R"("upgradedVer": {"partLevel": 2})")->upgradedVer->partLevel, 2);
    EXPECT_EQ(Load<GarageItemListSO>(R"("ItemSos": [{"itemType": "Sticker"}])")->ItemSos.at(0)->itemType,
              GarageItemTypes::Sticker);
}

TEST_F(AssetTypes, RaceSlotsWithAnEmptyListAreRefused) {
    EXPECT_THAT([&] { Load<RaceButtonSO>(R"("raceUnlockLevels": [0], "raceDifficulties": ["Extream"])"); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("Asset.json: raceTopRivals")));
}

}  // namespace
