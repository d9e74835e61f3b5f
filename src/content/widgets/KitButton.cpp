/*
 * Announces taps on a kit button and moves its face as the button's state changes. Show is joined
 * to the state event only when there is a face, which is why it uses the face unchecked.
 */
#include "content/widgets/KitButton.h"

#include "content/sprites/Shapes.h"

namespace content::widgets {

void KitButton::OnPointerClick(const ui::PointerEvent& event) {
    if (Responds() && !_isSilent) OnButtonHit.Announce();
    Button::OnPointerClick(event);
}

void KitButton::OnAdded() {
    Button::OnAdded();
    if (_look.face) onStateChanged.Add(this, &KitButton::Show);
}

void KitButton::Show(State state) {
    if (_look.grey) {
        _look.grey->SetActive(state == State::Disabled);
        _look.face->SetColor(state == State::Disabled ? Color{0.85f, 0.87f, 0.94f, 0.8f} : kWhite);
    }

    const bool isDown = state == State::Pressed;
    // The shift below is relative, so a change that leaves the pressed flag alone must stop here,
    // or the face would drift by one key travel.
    if (std::exchange(_isDown, isDown) == isDown) return;
    ui::RectTransform& face = _look.face->GetRect();
    face.SetAnchoredPosition(face.AnchoredPosition() + Vec2{0, isDown ? -shapes::kKeyTravel : shapes::kKeyTravel});

    // A sprite that the game has put there stays.
    const SpritePtr& shown = _look.key->GetSprite();
    if (shown == _look.raised || shown == _look.pressed) _look.key->SetSprite(isDown ? _look.pressed : _look.raised);
}

}  // namespace content::widgets
