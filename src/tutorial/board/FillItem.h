#pragma once

#include "tutorial/board/Item.h"

namespace TutorialGarage {

/// The blue box that the first taps earn. Whatever is done to it, it bursts into five plain boxes.
class FillItem : public Item {
public:
    static inline StaticEvent<> OnFillBoxOpen;

    void OnPointerClick(const ui::PointerEvent&) override { Open(); }
    void OnBeginDrag(const ui::PointerEvent&) override { Open(); }
    void OnDrag(const ui::PointerEvent&) override { Open(); }
    void OnEndDrag(const ui::PointerEvent&) override { Open(); }
    void OnDrop(const ui::PointerEvent&) override { Open(); }

private:
    void Open();

    /// It lives on to the end of the frame, and one touch can bring it several events.
    bool _hasBurst = false;
};

}  // namespace TutorialGarage
