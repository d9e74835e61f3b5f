#include "sdk/local/AdvertCard.h"

namespace sdk {

Ref<AdvertCard> AdvertCard::Open(AdvertFormat) {
    SceneObject& root = SceneObject::Create("AdvertCard");
    root.KeepAcrossLoads();
    return root.Add<AdvertCard>();
}

void AdvertCard::SetProgress(float) {}

Ref<SceneObject> OpenAdvertBanner() {
    SceneObject& root = SceneObject::Create("AdvertBanner");
    root.KeepAcrossLoads();
    return root;
}

}  // namespace sdk
