#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Event.h"
#include "engine/scene/SceneObject.h"

namespace engine {

/// A scene load that has been asked for.
struct SceneLoad {
    /// While false, the load waits at a progress of 0.9.
    bool allowSceneActivation = true;
    float progress = 0;
    bool isDone = false;
    /// Raised once the new scene is awake.
    Event<> completed;
};

/// The game's scenes. A load replaces the current scene at the start of a later frame.
class Scenes {
public:
    /// With the scene's name, once all its components have run `OnCreate` and `OnEnable`.
    static inline StaticEvent<const std::string&> OnLoaded;
    /// When the old scene is gone, before the new one is built.
    static inline StaticEvent<> OnUnloaded;

    /// `build` makes the scene's objects, none of which wakes before it returns. Indexes follow the order of the calls.
    static void Define(std::string name, std::function<void()> build);

    /// Both throw for a scene that isn't defined.
    static std::shared_ptr<SceneLoad> Load(int index);
    static std::shared_ptr<SceneLoad> Load(const std::string& name);

    /// Empty and -1 before the first load.
    static std::string CurrentName();
    static int CurrentIndex();
    /// Of the scene that was defined last.
    static int LastIndex();

    /// A snapshot, with the objects that are kept across loads.
    static std::vector<Ref<SceneObject>> Roots();

    static Ref<SceneObject> FindByName(std::string_view name);
    static Ref<SceneObject> FindWithTag(std::string_view tag);

    /// The first component of that class in hierarchy order, or empty.
    template <class T>
    static Ref<T> Find(Search search = Search::ActiveOnly) {
        for (const auto& root : Roots(search))
            if (Ref<T> found = root->GetInChildren<T>(search)) return found;
        return nullptr;
    }

    template <class T>
    static std::vector<Ref<T>> FindAll(Search search = Search::ActiveOnly) {
        std::vector<Ref<T>> found;
        for (const auto& root : Roots(search))
            for (const Ref<T>& each : root->GetAllInChildren<T>(search)) found.push_back(each);
        return found;
    }

private:
    static std::vector<Ref<SceneObject>> Roots(Search search);
};

}  // namespace engine
