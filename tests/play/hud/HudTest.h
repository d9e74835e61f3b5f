#pragma once

#include <nlohmann/json.hpp>

#include "engine/scene/Scenes.h"
#include "play/PlayTest.h"
#include "services/adverts/InterstitialsAndBannerController.h"

/// The main screen's panels and pop-ups.
class HudTest : public PlayTest {
protected:
    using Interstitial = services::EInterstitialLocation;

    static constexpr const char* kTwoSkipIts = R"({"SkipIts_Amount": 2})";

    /// One opened part of each kind, on the first three tiles.
    static Board Car(int body, int engine, int tires) {
        return {{0, Body, body}, {1, Engine, engine}, {2, Tires, tires}};
    }

    /// Also looks inside hidden objects.
    template <class T>
    static T& The() {
        return *engine::Scenes::Find<T>(engine::Search::IncludeInactive);
    }

    static Interstitial PendingInterstitial() { return services::InterstitialsAndBannerController::PendingLocation(); }
    static bool Reads(const std::string& name, const std::string& text) {
        return std::ranges::count(TextsOf(name), text) > 0;
    }

    /// Taps, and waits for what that opens to settle.
    void Open(const std::string& name) {
        Tap(name);
        Wait(1.2);
    }

    void WatchAdvert(const std::string& button) {
        Tap(button);
        Wait(2.2);
    }

    /// The parameters of each analytics event of that name since the last call, which also forgets all others.
    std::vector<nlohmann::json> Reported(const std::string& event) {
        std::vector<nlohmann::json> found;
        for (const auto& entry : heard.Take("analytics"))
            if (entry.name == event) found.push_back(nlohmann::json::parse(entry.details).at("params"));
        return found;
    }

    /// What a tap costs, whatever the board earns around it.
    std::int64_t CostOf(const std::string& button) {
        std::int64_t cost = 0;
        const engine::Tracked listener;
        core::Money::OnCurrencyTransaction.Add(&listener, [&](int amount, auto&&...) { cost -= amount; });
        Tap(button);
        return cost;
    }
};
