#pragma once

#include "content/widgets/PopUp.h"
#include "engine/math/Curve.h"

namespace content {

/// An area set into a pop-up's card.
inline constexpr Color kInset = Color::Hex(0x243263);

/// Grows a little too far, and settles.
Curve PopEase();

/// Gives `object` a short pop each time that it is shown.
void PopInWhenShown(SceneObject& object);

/// A group for what is inside an object that its pop-up keeps at `scale`, in which things have their true size.
SceneObject& UndoScale(SceneObject& object, float scale);

struct Prize {
    SceneObject& rays;
    Ref<ui::Image> picture;
    /// Shows only where it crosses the picture.
    SceneObject& shine;
};

/// A picture in a glory of rays.
Prize AddPrize(SceneObject& parent, float y, const std::string& sprite);

struct PrizeCardOptions {
    std::string title;
    std::string sprite;
    std::string heading;
    std::string explanation;
    bool closable = true;
};

struct PrizeCard {
    widgets::PopUpParts frame;
    Prize prize;
    Ref<ui::Label> heading;
    Ref<ui::Label> explanation;

    /// Makes it a pop-up of a class with the bounce opening. The buttons and the shine are left to the caller.
    template <class PopUp>
    Ref<PopUp> Become() const {
        const Ref<PopUp> popUp = frame.root.Add<PopUp>();
        popUp->upperHeader = frame.header;
        popUp->backgroundCircle_IMG = prize.rays;
        popUp->unlockedItem = prize.picture->Object();
        popUp->unlocked_TXT = heading->Object();
        popUp->bottomExplanation = explanation->Object();
        return popUp;
    }
};

/// A pop-up with a prize over a heading and a few words, and an empty footer.
PrizeCard AddPrizeCard(SceneObject& parent, std::string name, const PrizeCardOptions& options);

/// Confetti that flies from both sides of `card` as it opens.
void AddConfetti(SceneObject& card);

}  // namespace content
