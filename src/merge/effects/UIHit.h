#pragma once

#include "merge/Prelude.h"

namespace merge {

/// Tells the sound effects and the haptics that a button was tapped.
class UIHit {
public:
    static inline StaticEvent<> OnUIHit;
    /// Never raised: a locked button sounds and feels like any other.
    static inline StaticEvent<> OnLockedUIHit;

    static void Hit() { OnUIHit.Raise(); }
    static void LockedHit() { OnUIHit.Raise(); }
};

}  // namespace merge
