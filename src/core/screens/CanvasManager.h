#pragma once

#include "core/base/MonoSingleton.h"
#include "core/screens/CanvasBase.h"

namespace core {

/// The screens of one scene.
class CanvasManager : public MonoSingleton<CanvasManager> {
public:
    std::vector<Ref<CanvasBase>> Canvases;

    /// These three throw, having changed nothing, unless exactly one screen has the id.
    void OpenCanvasById(CanvasID id);
    void CloseCanvasById(CanvasID id);
    Ref<CanvasBase> FindCanvas(CanvasID id) const;

    void UpdateCanvases();

    /// The first `T` that is shown on or below this object, listed in `Canvases` or not; else empty.
    template <class T>
    Ref<T> GetCanvas() const {
        return Object().GetInChildren<T>();
    }
};

}  // namespace core
