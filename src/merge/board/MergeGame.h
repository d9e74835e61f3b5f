#pragma once

#include <vector>

#include "core/records/ItemsData.h"
#include "core/screens/CanvasBase.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "merge/Prelude.h"

namespace core {
class FlexGridLayout;
struct Money;
struct TilesData;
struct UIData;
}  // namespace core

namespace merge {

class BasicPopUp;
class CarControl;
class CarLevelUpPopUp;
class Item;
class NewTile;
class RateUsPopUp;
class Tile;
class UIMoneyEffect;
class UnlockNewItem;
class UpgradePanel;

/// A combo's coins: a share of the balance for each income level, held between `least` and `most`.
int ComboPrize(float share, std::int64_t balance, int incomeLevel, int least, int most);

/// The merge screen. It lays out the tiles, puts the saved items and new boxes on them, keeps their marks, runs the
/// combo, and is where the others find the screen's pop-ups.
class MergeGame : public core::CanvasBase {
public:
    /// At every request for a box, also when there is no room for it.
    static inline StaticEvent<> OnBoxSpawn;
    /// Never raised.
    static inline StaticEvent<> OnMergeCombo;

    /// Seconds from the start until the saved items are placed.
    float WaitTileOpen = 0.1f;

    // Kept current from the saved records.
    int boxLevel = 1;
    int incomeMultipler = 1;
    std::int64_t coin = 0;

    /// In order of index.
    std::vector<Ref<Tile>> tiles;
    std::vector<Ref<Item>> items;

    Ref<core::FlexGridLayout> flexLayout;
    Template<Tile> _prfTile;
    /// Entry 0 makes the items.
    std::vector<Template<Item>> packages;

    // These three are shown and hidden together.
    Ref<SceneObject> mergePanel;
    Ref<SceneObject> UpgradeButton;
    Ref<SceneObject> CarAttributes;

    Ref<merge::UpgradePanel> UpgradePanel;
    Ref<CarControl> car;
    /// The hints that point at the upgrade button and into its panel.
    Ref<SceneObject> upgradeTuttorial;
    Ref<SceneObject> upgradePanelTuttorial;
    /// For the older upgrade button.
    Ref<ui::Label> boxErrorTxt;

    Ref<UnlockNewItem> UnlockNewItem_PopUp;
    Ref<CarLevelUpPopUp> CarLevelUp_PopUp;
    Ref<NewTile> NewTile_PopUp;
    Ref<BasicPopUp> GarageUnlock_PopUp;
    Ref<BasicPopUp> TileUnlock_PopUp;
    Ref<RateUsPopUp> RateUs_PopUp;
    /// The older race button's question, in a scene that has one.
    Ref<Component> RaceDifficulty_PopUp;

    /// Seconds that one merge of a combo may come after the last.
    float totalComboTime = 5;
    int comboPrizeMin = 0;
    int comboPrizeMax = 0;
    float comboMultipler = 0;
    int comboCounter = 0;
    double comboEndTime = 0;
    /// The badges and the bursts of counts 2 to 5.
    std::vector<SpritePtr> comboSprites;
    std::vector<Template<>> comboObjects;
    Ref<SceneObject> comboParent;
    Ref<ui::Image> comboImage;
    Ref<ui::Image> comboTimerImg;
    Ref<UIMoneyEffect> moneyEffect;
    /// On the car, and shown for a while after a payout.
    Ref<SceneObject> carComboParticle;

    /// The one that the scene shows; empty when there is none.
    static Ref<MergeGame> Find();

    void OnOpen() override;
    void OpenMergeGame();
    void CloseMergeGame();

    void CreateTile();
    void ObserverLoadTilesData(const core::TilesData& tilesData);
    /// The first that is unlocked and holds nothing; empty when there is none.
    Ref<Tile> GetEmptyTile() const;

    void LoadItems(const core::ItemsData& itemsData);
    /// False for the first moment, when the tiles only look empty.
    bool AreItemsLoaded() const { return _areItemsLoaded; }
    void CreateItem(core::ItemDataPtr itemData, Tile& tile);
    /// A closed box of a random kind on the first empty tile.
    void CreateNewItem();

    void HighlightHighestLevelItems();
    void CloseItemsHighlight();
    /// Marks the parts that `selectedItem` can't merge with.
    void OpenMergeableItemsHighlight(const Item& selectedItem);
    void CloseAllMergeHighlightsAndUnMergeableHighlight();

    /// Ends any drag and puts every item back on its tile.
    void ResetItems();
    void ResetItemsScaleAndPosition(Ref<Item> except);
    void ResetHeightAndWithItemImage();
    /// Asks the others to make room around `pickedItem`.
    void SendPositionPickedItem(const Item& pickedItem);
    void DoPunchScaleAnimation();

    void LoadRemoteComboConfigs();
    /// Counts a merge that was made at `position`.
    void Combo(Vec3 position);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnUpdate() override;

    void ObserveUIData(const core::UIData& uiData);
    void ObserveMoney(const core::Money& money);
    void ObserveItems(const core::ItemsData& itemsData);
    void SetBoardShown(bool isShown);

    void ShowCombo(Vec3 position);
    void EndCombo();
    void ExpireCombo();
    void PayCombo();
    void CelebrateCombo();

    bool _areItemsLoaded = false;
    bool _isCombo = false;
};

}  // namespace merge
