/*
 * Shows the coin total in short form at start and whenever the observable money reports a change
 * while the component is enabled.
 */
#include "merge/hud/MoneyComponent.h"

#include "core/DataManager.h"
#include "core/text/DataTransformer.h"

namespace merge {

void MoneyComponent::OnEnable() {
    core::DataManager::Instance().ObservableMoney.SubscribeOnce(this, &MoneyComponent::ObserverLoadMoney);
}

void MoneyComponent::OnStart() {
    ObserverLoadMoney(*core::CurrentMoney());
}

void MoneyComponent::OnDisable() {
    if (const auto data = core::DataManager::ExistingInstance())
        data->ObservableMoney.Unsubsribe(this, &MoneyComponent::ObserverLoadMoney);
}

void MoneyComponent::ObserverLoadMoney(const core::Money& money) {
    _moneyTXT->SetText(core::DataTransformer::ToMetric(money.Coin));
    // A pulse lasts half a second. A change within that time replaces it, so two sequences never
    // pull the icon's scale in different directions.
    _pulse.Kill();
    _pulse = tween::Sequence(this)
                 .Append(tween::Scale(_moneyIMG, 1.4f, 0.1f))
                 .Wait(0.35f)
                 .Append(tween::Scale(_moneyIMG, 1, 0.05f));
}

}  // namespace merge
