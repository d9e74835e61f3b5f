#pragma once

#include "core/records/Money.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "merge/Prelude.h"

namespace merge {

/// The coin counter, whose coin pulses at every change.
class MoneyComponent : public Component {
public:
    Ref<ui::Label> _moneyTXT;
    Ref<ui::Image> _moneyIMG;

    void ObserverLoadMoney(const core::Money& money);

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    tween::Tween _pulse;
};

}  // namespace merge
