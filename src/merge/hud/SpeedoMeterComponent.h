/*
 * Joins a gauge and a speed label under one refresh, which both the start and the UI data observer
 * run.
 */
#pragma once

#include "core/records/UIData.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "merge/Prelude.h"

namespace merge {

/// The main screen's gauge, which fills with the car's level.
class SpeedoMeterComponent : public Component {
public:
    // The part of a full gauge, counted as 1, that each car level adds.
    static constexpr float PART_UPGRADE_FILL_AMOUNT = 0.01416f;
    // The part that is filled at level 0.
    static constexpr float FILL_AMOUNT_START_VALUE = 0.15f;

    Ref<ui::Image> _speedoMeterIMG;
    Ref<ui::Label> _speedoMeterTXT;

    // The record only serves as a signal; the refresh takes its numbers from the items and the
    // car.
    void ObserverLoadData(const core::UIData&) { UpdateSpeedoMeter(); }
    void UpdateSpeedoMeter();
    void SetSpeedoMeterFillAmount();
    void SetSpeedoMeterTXT();

private:
    void OnEnable() override;
    void OnStart() override { UpdateSpeedoMeter(); }
    void OnDisable() override;
};

}  // namespace merge
