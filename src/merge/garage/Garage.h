#pragma once

#include "merge/Prelude.h"

namespace merge {

/// Names the doors of the garage's model. Each opens along its local z.
class Garage : public Component {
public:
    Ref<SceneObject> giriKapi;   ///< The way in.
    Ref<SceneObject> cikisKapi;  ///< The way out.
};

}  // namespace merge
