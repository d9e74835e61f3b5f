#pragma once

namespace sdk {

/// The banner advert at the bottom of the screen.
class QVKBanners {
public:
    /// The most that it covers, in screen pixels.
    static constexpr float kHeight = 72;

    static void Show();
    static void Hide();
};

}  // namespace sdk
