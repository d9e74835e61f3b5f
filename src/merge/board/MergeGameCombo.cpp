// The combo of the merge screen: merges in quick succession pay a bonus.

#include "core/DataManager.h"
#include "core/sound/SoundManager.h"
#include "engine/tween/Tween.h"
#include "merge/board/MergeGame.h"
#include "merge/effects/UIMoneyEffect.h"
#include "merge/garage/CarControl.h"
#include "merge/garage/GarageManager.h"
#include "merge/road/EnvironmentManager.h"
#include "services/remote/ABTestManager.h"

namespace merge {
namespace {

// Shared by the timer that ShowCombo starts, the Kill in Combo and the check in ExpireCombo, so
// the three must keep using the same id.
constexpr const char* kTimerId = "combo";

// In merges.
constexpr int kFirstShown = 2;
// A combo that ends at 2 has shown its badge but pays nothing.
constexpr int kFirstPaid = 3;
constexpr int kPaidAtOnce = 6;

constexpr float kBurstSeconds = 1;
constexpr float kCarEffectSeconds = 4;

}  // namespace

// With a share of 0.01, a balance of 10000 and level 3 the amount is 300; a least of 500 lifts it
// to 500, and a most of 200 with a lower least cuts it to 200. The least is tested first, so it
// wins should the two ever cross.
int ComboPrize(float share, std::int64_t balance, int incomeLevel, int least, int most) {
    const float amount = share * static_cast<float>(balance) * static_cast<float>(incomeLevel);
    Log::Warning("COMBO COIN : {0}", amount);
    const int coins = Saturate(amount);
    return coins < least ? least : std::min(coins, most);
}

void MergeGame::LoadRemoteComboConfigs() {
    const services::ABTestManager& remote = services::ABTestManager::Instance();
    totalComboTime = static_cast<float>(remote.comboCooldown);
    // Without remote amounts the prize fields keep the values they have; only the combo time has
    // changed by then.
    if (remote.comboMinAmountList.empty()) return;

    // Races won pick the entry, and the last one serves from there on: 5 wins with 3 entries give
    // index 2. The index is bounded by the list of least amounts alone, so the other two lists are
    // read with AtOrNearest.
    const int index = std::min(core::CurrentCar()->winedRaceCount, Count(remote.comboMinAmountList) - 1);
    comboPrizeMin = At(remote.comboMinAmountList, index);
    comboPrizeMax = AtOrNearest(remote.comboMaxAmountList, index);
    comboMultipler = AtOrNearest(remote.comboMultiplerList, index);
}

void MergeGame::Combo(Vec3 position) {
    _isCombo = true;
    comboEndTime = Time::Now() + totalComboTime;
    ++comboCounter;
    // Must come before ShowCombo starts a new timer, or the older one would run out first and end
    // the combo early.
    tween::Kill(kTimerId);

    // The badges cover counts 2 to 5, so the sixth merge has to end the combo here and not reach
    // ShowCombo, where its index would be 4.
    if (comboCounter == kPaidAtOnce) {
        comboTimerImg->SetFillAmount(1);
        EndCombo();
    } else if (comboCounter >= kFirstShown) {
        ShowCombo(position);
    }
}

void MergeGame::ShowCombo(Vec3 position) {
    comboParent->SetActive(true);
    comboImage->SetSprite(At(comboSprites, comboCounter - kFirstShown));
    At(comboObjects, comboCounter - kFirstShown).Instantiate(position, {}, comboParent)->Destroy(kBurstSeconds);
    // The second argument rises with the count, from 1.1 at the second merge to 1.4 at the fifth.
    core::SoundManager::Instance->PlayOneShot("Combo", 1 + static_cast<float>(comboCounter - 1) / 10);

    comboTimerImg->SetFillAmount(1);
    tween::Fill(comboTimerImg, 0, totalComboTime).Id(kTimerId).OnComplete([this] { EndCombo(); });
}

void MergeGame::EndCombo() {
    _isCombo = false;
    comboEndTime = Time::Now();
    comboParent->SetActive(false);
    // The count is back at 0 before the payout starts, so the next merge begins a new combo.
    if (std::exchange(comboCounter, 0) >= kFirstPaid) PayCombo();
}

// A combo with a timer is left for that to end, since rounding may keep it running a frame longer.
void MergeGame::ExpireCombo() {
    // A lone merge starts no timer, so its count is dropped here, unpaid. Otherwise a merge much
    // later would count as the second of a combo.
    if (!_isCombo || comboEndTime >= Time::Now() || tween::IsPlaying(kTimerId)) return;
    _isCombo = false;
    comboCounter = 0;
}

void MergeGame::PayCombo() {
    CelebrateCombo();
    const int prize = ComboPrize(comboMultipler, coin, incomeMultipler, comboPrizeMin, comboPrizeMax);
    core::CurrentMoney()->AddMoney(prize, "rewards", "combo_reward");
}

void MergeGame::CelebrateCombo() {
    if (!GarageManager::Instance().opened) moneyEffect->StartUIMoney();
    core::SoundManager::Instance->PlayOneShot("ComboNitro");
    car->anim->SetTrigger("Sahlanma");
    EnvironmentManager::Instance().NosSpeedUP(0.4f, 3.5f, 1);
    carComboParticle->SetActive(true);
    tween::After(this, kCarEffectSeconds, [this] { carComboParticle->SetActive(false); });
}

}  // namespace merge
