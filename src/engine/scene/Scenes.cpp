/*
 * Keeps the defined scenes and a queue of loads, and opens at most one load per run of a system.
 * `Load` only queues a request; `SceneLoader::Run` later passes the scene's build function to
 * `SceneTree::ReplaceScene` and reports back through the shared `SceneLoad`.
 */
#include "engine/scene/Scenes.h"

#include <deque>

#include "engine/platform/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

constexpr float kHeldProgress = 0.9f;

class SceneLoader : public System {
public:
    struct Definition {
        std::string name;
        std::function<void()> build;
    };

    struct Request {
        int index;
        std::int64_t frame;
        std::shared_ptr<SceneLoad> load;
    };

    SceneLoader() : System(Phase::SceneLoad) {}

    void Run() override {
        // A request made in frame 10 opens in frame 11 at the earliest, so the caller's frame goes
        // on in the old scene.
        if (requests.empty() || requests.front().frame == Time::Frame()) return;
        const Request request = requests.front();
        request.load->progress = kHeldProgress;
        // A held request stays at the front and also holds up those behind it.
        if (!request.load->allowSceneActivation) return;

        requests.pop_front();
        currentIndex = request.index;
        // A copy, because `build` may call `Define`, and a growing vector moves its elements.
        const Definition scene = At(definitions, request.index);
        SceneTree::Current().ReplaceScene([&scene] {
            // Announced inside the build step, when the old objects are gone, so a root that a
            // handler creates becomes part of the new scene.
            Scenes::OnUnloaded.Announce();
            scene.build();
        });
        Log::Info("Opened {}", scene.name);
        Scenes::OnLoaded.Announce(scene.name);

        // Set before `completed` is raised, so that its handlers see a finished load.
        request.load->progress = 1;
        request.load->isDone = true;
        request.load->completed.Announce();
    }

    std::vector<Definition> definitions;
    std::deque<Request> requests;
    int currentIndex = -1;
};

SceneLoader& Loader() {
    return Engine::Current().Get<SceneLoader>();
}

Ref<SceneObject> FindTagged(SceneObject& object, std::string_view tag) {
    // A hidden object cuts off its whole subtree, unlike in `FindByName`, which finds hidden
    // objects too.
    if (!object.IsActiveSelf()) return nullptr;
    if (object.tag == tag) return object;
    for (int i = 0; i < object.ChildCount(); ++i)
        if (Ref<SceneObject> found = FindTagged(object.Child(i), tag)) return found;
    return nullptr;
}

}  // namespace

void Scenes::Define(std::string name, std::function<void()> build) {
    Loader().definitions.push_back({std::move(name), std::move(build)});
}

std::shared_ptr<SceneLoad> Scenes::Load(int index) {
    // Checked here so that the error reaches the caller. Definitions are only ever added, so the
    // index still holds when `Run` uses it.
    if (index < 0 || index >= Count(Loader().definitions)) throw Error("There is no scene with index {}", index);
    auto load = std::make_shared<SceneLoad>();
    Loader().requests.push_back({index, Time::Frame(), load});
    return load;
}

std::shared_ptr<SceneLoad> Scenes::Load(const std::string& name) {
    const auto& definitions = Loader().definitions;
    // Names may repeat, and the scene defined first wins.
    const auto found = std::ranges::find(definitions, name, &SceneLoader::Definition::name);
    if (found == definitions.end()) throw Error("There is no scene named {}", name);
    return Load(static_cast<int>(found - definitions.begin()));
}

std::string Scenes::CurrentName() {
    return CurrentIndex() < 0 ? "" : At(Loader().definitions, CurrentIndex()).name;
}

int Scenes::CurrentIndex() {
    return Loader().currentIndex;
}

int Scenes::LastIndex() {
    return Count(Loader().definitions) - 1;
}

std::vector<Ref<SceneObject>> Scenes::Roots() {
    return Roots(Search::IncludeInactive);
}

// `GetInChildren` doesn't test whether the object it starts from is hidden, so hidden roots have
// to be dropped here.
std::vector<Ref<SceneObject>> Scenes::Roots(Search search) {
    std::vector<Ref<SceneObject>> roots;
    for (const auto& root : SceneTree::Current().Roots())
        if (search == Search::IncludeInactive || root->IsActiveSelf()) roots.emplace_back(*root);
    return roots;
}

Ref<SceneObject> Scenes::FindByName(std::string_view name) {
    for (const auto& root : Roots()) {
        if (root->Name() == name) return root;
        if (Ref<SceneObject> found = root->Find(name)) return found;
    }
    return nullptr;
}

Ref<SceneObject> Scenes::FindWithTag(std::string_view tag) {
    for (const auto& root : Roots())
        if (Ref<SceneObject> found = FindTagged(*root, tag)) return found;
    return nullptr;
}

}  // namespace engine
