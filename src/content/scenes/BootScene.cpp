/*
 * Builds the start scene by placing managers on scene objects, loading their settings by name and
 * writing them straight into the managers' fields. BuildBootScene fixes the order and leaves
 * groups such as remote configuration, analytics and adverts to helpers. The A/B test manager and
 * the analytics manager load several price lists under the same names, so a renamed list has to
 * change in both. The debug tools, notices and loading screen come from builders of their own.
 */
#include "content/scenes/BootScene.h"

#include "content/scenes/boot/LoadingScreen.h"
#include "content/scenes/boot/Notices.h"
#include "content/scenes/debug/DebugTools.h"
#include "core/DataManager.h"
#include "core/sound/SoundManager.h"
#include "engine/config/Configs.h"
#include "merge/economy/MoneyManager.h"
#include "services/adverts/AdsManager.h"
#include "services/adverts/InterstitialsAndBannerController.h"
#include "services/analytics/AppClosedEventsDispatcher.h"
#include "services/analytics/ZenitManager.h"
#include "services/boot/Intro.h"
#include "services/remote/ABTestManager.h"
#include "services/remote/NV_RemoteConfigHelper.h"
#include "services/remote/RemoteAssetOverridesController.h"
#include "services/skipits/SkipItsController.h"

namespace content {
namespace {

using namespace services;

/// On an object of its own.
template <class Manager>
Ref<Manager> Place(std::string name) {
    // Add creates the manager before the caller can fill in its fields, so a constructor can't
    // read a configuration.
    return SceneObject::Create(std::move(name)).Add<Manager>();
}

std::shared_ptr<core::IntListSO> IntList(const std::string& name) {
    return Configs::Load<core::IntListSO>(name);
}

void PlaceRemoteConfiguration() {
    Place<NV_RemoteConfigHelper>("NV_RemoteConfigHelper");
    Place<RemoteAssetOverridesController>("RemoteAssetOverrides")->_config =
        Configs::Load<RemoteAssetOverridesConfig>("RemoteAssetOverridesConfig");

    const auto abTest = Place<ABTestManager>("ABTestManager");
    abTest->upgradeBoxPriceSOList = IntList("BoxPrices");
    abTest->upgradeIncomePriceSOList = IntList("IncomePrices");
    abTest->upgradeTapPriceSOList = IntList("TapPrices");
    abTest->tilePriceSOList = IntList("TilePrices");
    abTest->raceRewardsSOList = IntList("RaceRewards");
    abTest->raceButtonSo = Configs::Load<core::RaceButtonSO>("RaceButtons");
    abTest->AIConfig = Configs::Load<core::AIConfig>("AIConfig");
    // Only stores the function; nothing runs here. That is why it can be named before
    // BuildBootScene places the MoneyManager object.
    abTest->idleIncomeListener = merge::MoneyManager::LoadRemoteData;
}

void PlaceAnalytics() {
    const auto zenit = Place<ZenitManager>("ZenitManager");
    zenit->countryNameSO = Configs::Load<core::StringListSO>("CityNames");
    zenit->raceButtonConfig = Configs::Load<core::RaceButtonSO>("RaceButtons");
    zenit->boxPrices = IntList("BoxPrices");
    zenit->clickPrices = IntList("TapPrices");
    zenit->incomePrices = IntList("IncomePrices");
    zenit->tilePrices = IntList("TilePrices");
    // Shares the object of the ZenitManager instead of getting one through Place.
    zenit->Object().Add<AppClosedEventsDispatcher>();
}

void PlaceAdverts() {
    Place<AdsManager>("AdsManager");
    Place<InterstitialsAndBannerController>("InterstitialsAndBanner")->_config =
        Configs::Load<InterstitialsAndBannerConfig>("InterstitialsAndBannerConfig");
    Place<SkipItsController>("SkipItsController")->_config = Configs::Load<SkipItsConfig>("SkipItsConfig");
}

// One name serves as both the key of a sound and the resource it's loaded from: RaceTap becomes a
// sound called RaceTap with the clip RaceTap. The loop flag holds for the whole list, hence one
// call for effects and one for music.
std::vector<core::Sound> Clips(std::initializer_list<const char*> names, bool loop) {
    std::vector<core::Sound> sounds;
    for (const char* name : names)
        sounds.push_back({.Name = name, .Clip = Resources<AudioClipPtr>::Load(name), .Loop = loop});
    return sounds;
}

void PlaceSoundManager() {
    const auto manager = Place<core::SoundManager>("SoundManager");
    manager->sounds = Clips({"RaceTap", "LockedRaceTap", "Combo", "ComboNitro"}, false);
    manager->musics = Clips({"MergeBG", "GarageBG", "RaceBG"}, true);
}

}  // namespace

// They wake in this order: the saved state before its readers, and the gate after the remote values' readers.
void BuildBootScene() {
    Place<core::DataManager>("DataManager");
    PlaceRemoteConfiguration();
    PlaceAnalytics();
    PlaceAdverts();
    PlaceSoundManager();
    Place<merge::MoneyManager>("MoneyManager");
    PlaceDebugTools();
    BuildNotices();
    BuildLoadingScreen();
    Place<Intro>("Intro");
}

}  // namespace content
