#pragma once

#include "engine/ui/Image.h"
#include "sdk/Prelude.h"
#include "sdk/PublisherService.h"

namespace sdk {

/// The plain full-screen card that stands for an advert.
class AdvertCard : public Component {
public:
    /// A new card over everything else.
    static Ref<AdvertCard> Open(AdvertFormat format);

    /// Whether the player has closed it.
    bool IsDismissed() const { return _isDismissed; }
    /// How much of a rewarded advert has been watched, 0..1.
    void SetProgress(float watched);

private:
    Ref<ui::Image> _progress;
    bool _isDismissed = false;
};

/// A new strip along the bottom of the screen that stands for the banner.
Ref<SceneObject> OpenAdvertBanner();

}  // namespace sdk
