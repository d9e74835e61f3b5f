#pragma once

#include "core/DataManager.h"
#include "sdk/local/LocalServiceOptions.h"
#include "support/EngineTest.h"
#include "support/TempDir.h"

namespace services {

/// An engine with the local publisher service, on data and remote folders of its own.
class ServicesTest : public EngineTest {
protected:
    ServicesTest() { Start(); }
    /// Before the folders go.
    ~ServicesTest() override { Stop(); }

    /// A new run on the same folders.
    void Start(sdk::AdsMode ads = sdk::AdsMode::Placeholder) {
        Restart({.dataDir = data.Path()});
        sdk::InstallLocalService({remote.Path(), ads});
    }

    /// A component on a new object, which `wire` fills in before it wakes.
    template <class T>
    static engine::Ref<T> Place(const std::function<void(T&)>& wire = [](T&) {}) {
        engine::SceneObject& object = engine::SceneObject::CreateInactive("Manager");
        const engine::Ref<T> component = object.Add<T>();
        wire(*component);
        object.SetActive(true);
        return component;
    }

    TempDir data;
    TempDir remote;
};

}  // namespace services
