#pragma once

#include "content/widgets/Widgets.h"

namespace content {

/// What a delete bin looks like, with no behaviour. The timer starts hidden.
struct BinLook {
    SceneObject& root;
    Ref<ui::Button> button;
    Ref<ui::Image> face;
    SpritePtr faceUnderFinger;
    /// The bin's picture without the advert badge, and with it.
    Ref<SceneObject> plainPicture, advertPicture;
    Ref<ui::Label> count, size;
    Ref<ui::Image> gauge;
    Ref<SceneObject> timerPlate;
    Ref<ui::Label> timer;

    /// Makes it a bin of that class, wired to the parts that all bins have.
    template <class Bin>
    Ref<Bin> Become() const {
        const Ref<Bin> bin = root.Add<Bin>();
        bin->btnImage = face;
        bin->defaultSprite = face->GetSprite();
        bin->deleteSprite = faceUnderFinger;
        bin->rvImg = advertPicture;
        bin->binCounterTxt = count;
        bin->binSizeTxt = size;
        bin->binFill = gauge;
        bin->timerTextTxt = timerPlate;
        bin->timerTxt = timer;
        return bin;
    }
};

/// In the bin's place in a `parent` that fills the screen. It has its true size while its root is at `restScale`.
BinLook AddBinLook(SceneObject& parent, std::string name, Vec3 restScale);

}  // namespace content
