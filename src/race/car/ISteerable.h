#pragma once

namespace race {

/// What a driver can do to a car. Speeds change by the frame's time, so call once a frame.
class ISteerable {
public:
    virtual void Accelerate() = 0;
    /// `amount` is in units per second squared.
    virtual void Accelerate(float amount) = 0;
    virtual void Break() = 0;
    /// The reduction is the share of a slowdown that the car's body shrugs off.
    virtual void Break(float amount, bool applySlowdownReduction) = 0;
    /// Moves the side target, less at low speed with `useCurve`, and returns how far it moved.
    virtual float Turn(float amount, bool useCurve) = 0;

protected:
    ~ISteerable() = default;
};

}  // namespace race
