#pragma once

#include <optional>
#include <string>

#include "engine/scene/Ref.h"
#include "sdk/PublisherService.h"

namespace engine {
class SceneObject;
}

namespace sdk {

class AdvertCard;

/// Stands in for an advert network. One card is up at a time, and the game's frames are suspended under it.
class PlaceholderAdverts {
public:
    static constexpr double kRewardSeconds = 2;
    /// An interstitial is refused this soon after any card.
    static constexpr double kInterstitialGapSeconds = 120;

    bool CanShow(AdvertFormat format) const;
    bool Show(AdvertFormat format, const std::string& location);
    void SetBannerVisible(bool visible);

    /// Takes down a card that is over, and reports it.
    void Deliver(PublisherListener& listener);

private:
    engine::Ref<AdvertCard> _card;
    AdvertFormat _format = AdvertFormat::Interstitial;
    double _shownAt = 0;
    std::optional<double> _lastClosedAt;
    engine::Ref<engine::SceneObject> _banner;
};

}  // namespace sdk
