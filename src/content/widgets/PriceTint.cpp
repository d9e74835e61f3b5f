/*
 * Recolours a price button's image on every late update by what `canPay` returns, through a
 * component on the button's root.
 */
#include "content/widgets/PriceTint.h"

namespace content::widgets {
namespace {

class PriceTint final : public Component {
public:
    // The image's colour is read once, here, so it must already be the one to go back to.
    PriceTint(Ref<ui::Image> key, std::function<bool()> canPay)
        : _key(key), _ownColor(key->GetColor()), _canPay(std::move(canPay)) {}

private:
    void OnLateUpdate() override { _key->SetColor(_canPay() ? _ownColor : palette::Steel); }

    Ref<ui::Image> _key;
    Color _ownColor;
    std::function<bool()> _canPay;
};

}  // namespace

void GreyWhileTooDear(const ButtonParts& button, std::function<bool()> canPay) {
    button.root.Add<PriceTint>(button.image, std::move(canPay));
}

}  // namespace content::widgets
