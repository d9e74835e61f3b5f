/*
 * Fills the rows of scene counts in an endless series of passes. A pass resets the views, visits
 * the root objects one by one with a wait after each, and then fills the rows that don't belong to
 * a single root. The drawables gathered on the way are the input for the material count. Rows and
 * views are matched by position, with the component rows first.
 */
#include "debug/statistics/StatisticsToolDetailedStatsShower.h"

#include <algorithm>
#include <set>

#include "engine/animation/Animator.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/EnumNames.h"
#include "engine/render/Drawable.h"
#include "engine/scene/Scenes.h"

namespace debug {
namespace {

using enum StatisticsToolDetailType;

Routine::Wait WholeMilliseconds(float seconds) {
    // Rounds to the nearest millisecond, so 0.0166 seconds become a wait of 17.
    return RealTime(std::chrono::milliseconds(RoundToInt(seconds * 1000.0)));
}

[[noreturn]] void ThrowMisplaced(StatisticsToolDetailType type) {
    throw Error("type is out of range for its list: {}", EnumName(type));
}

}  // namespace

void StatisticsToolDetailedStatsShower::OnCreate() {
    const int rows = Count(config->detailedComponentStats) + Count(config->detailedNonComponentStats);
    for (int row = 0; row < rows; ++row) _views.push_back(config->detailedUIViewTemplate.Build(Object()));
}

Routine StatisticsToolDetailedStatsShower::CountForever() {
    while (true) {
        for (const auto& view : _views) view->Reset();
        // Without this, the material count would still include the drawables of earlier passes.
        _renderers.clear();

        const std::vector<Ref<SceneObject>> roots = Scenes::Roots();
        for (const auto& root : roots) {
            // The loop is suspended between roots, so one from the list may be gone by its turn.
            if (!root || root->IsKeptAcrossLoads()) continue;
            AddComponentCounts(*root);
            co_await WholeMilliseconds(Time::Delta());
        }
        ShowOtherRows();
        co_await WholeMilliseconds(std::max(config->timeBetweenUpdatesForStats, 1.0f));
    }
}

void StatisticsToolDetailedStatsShower::AddComponentCounts(const SceneObject& root) {
    int index = 0;
    for (const StatisticsToolStatData& row : config->detailedComponentStats) {
        if (row.isActive) ActivateViewIfNeeded(index).SetText(row.humanText, CountComponents(root, row.type), true);
        // Inactive rows advance the index too, or the later rows would write into the wrong views.
        ++index;
    }
}

int StatisticsToolDetailedStatsShower::CountComponents(const SceneObject& root, StatisticsToolDetailType type) {
    switch (type) {
        case VisibleRendererAmount: {
            const std::vector<Ref<Drawable>> found = root.GetAllInChildren<Drawable>();
            // Hidden drawables are kept as well. This is the only place that fills the list, so
            // the unique material count needs an active VisibleRendererAmount row and is 0 without
            // one.
            _renderers.insert(_renderers.end(), found.begin(), found.end());
            return static_cast<int>(std::ranges::count_if(found, &Drawable::IsVisible));
        }
        case VisibleSkinnedRendererAmount: return 0;  // The engine skins no meshes.
        case RigidbodyAmount: return Count(root.GetAllInChildren<Rigidbody>());
        case AnimatorAmount: return Count(root.GetAllInChildren<Animator>());
        // Reached by a type that belongs in the other list, such as FixedFPS.
        default: ThrowMisplaced(type);
    }
}

void StatisticsToolDetailedStatsShower::ShowOtherRows() {
    // The views continue after the component rows: with three of those, the first row here uses
    // view 3.
    int index = Count(config->detailedComponentStats);
    for (const StatisticsToolStatData& row : config->detailedNonComponentStats) {
        if (row.isActive) ActivateViewIfNeeded(index).SetText(row.humanText, Measure(row.type), false);
        ++index;
    }
}

int StatisticsToolDetailedStatsShower::Measure(StatisticsToolDetailType type) const {
    switch (type) {
        // A fixed step of 0.02 seconds shows as 50.
        case FixedFPS: return RoundToInt(1 / Time::FixedStep());
        case UniqueMaterialAmount: return CountUniqueMaterials();
        default: ThrowMisplaced(type);
    }
}

int StatisticsToolDetailedStatsShower::CountUniqueMaterials() const {
    // The set holds a material once, however many drawables share it. Drawables that vanished
    // since their root was visited are skipped.
    std::set<MaterialPtr> materials;
    for (const auto& renderer : _renderers)
        if (renderer) materials.insert(renderer->SharedMaterials().begin(), renderer->SharedMaterials().end());
    return Count(materials);
}

StatisticsToolDetailedStatsUIView& StatisticsToolDetailedStatsShower::ActivateViewIfNeeded(int index) {
    StatisticsToolDetailedStatsUIView& view = *At(_views, index);
    // A view is placed only when it turns active. With a padding of -10 and a height of 30, index
    // 2 lands at -10 - 60 = -70; an inactive row leaves its gap, since the index counts it.
    if (!view.Object().IsActiveSelf()) {
        view.Object().SetActive(true);
        ui::RectTransform& rect = *view.rectTransform;
        rect.SetAnchoredPosition(
            {rect.AnchoredPosition().x, paddingFromTop - rect.Height() * static_cast<float>(index)});
    }
    return view;
}

}  // namespace debug
