#pragma once

#include <functional>

#include "content/widgets/Buttons.h"

namespace content::widgets {

/// Takes the colour out of a price button while `canPay` says no. The button still takes taps.
void GreyWhileTooDear(const ButtonParts& button, std::function<bool()> canPay);

}  // namespace content::widgets
