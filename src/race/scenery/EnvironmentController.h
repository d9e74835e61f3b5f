#pragma once

#include <memory>

#include "race/scenery/EnvironmentsConfig.h"
#include "race/scenery/PropBlur.h"

namespace race {

class RaceCarController;
struct SpawnedTrack;

/// Dresses the track in the race's theme: scenery, floor, weather, sky, start and finish areas and their fireworks.
class EnvironmentController : public Component {
public:
    /// The preference that forces a theme on every race.
    static constexpr const char* kDebugEnvironmentKey = "DebugEnvironment";
    /// The theme in which elements show as plain shapes.
    static constexpr const char* kBlockOutId = "BlockOut";

    // These last until the next track with scenery replaces them.
    static inline ClassWide<std::string> CurrentId;
    static inline ClassWide<std::shared_ptr<const EnvironmentConfig>> CurrentEnvironment;
    static inline StaticEvent<> OnEnvironmentChanged;

    std::shared_ptr<EnvironmentsConfig> _config;
    /// Props of the scene itself that are to be blurred like the scenery.
    std::vector<Ref<SceneObject>> _environmentProps;

    void SetEnvironment(const std::string& id);

    /// A preview of a theme on any elements; each draws its piece with `seed` plus its entry of `splineIndexes`.
    void DisplayCustomPiecesForElements(const std::vector<Ref<EnvironmentElementView>>& elements,
                                        const std::string& environmentId, int seed,
                                        const std::vector<int>& splineIndexes);

private:
    void OnCreate() override;
    void OnUpdate() override;

    void InitializeEnvironmentForTrack(const SpawnedTrack& track);
    void SpawnElementsForSegments(const SpawnedTrack& track);
    void SpawnEnvironmentPieces(int seed);
    void SpawnProps();
    void ReplaceRoadMaterials(const SpawnedTrack& track);
    void SpawnAmbientEnvironment(const SpawnedTrack& track);
    void ApplyFogAndSkybox();
    void SpawnStartArea(const SpawnedTrack& track);
    Routine SpawnEndArea(SpawnedTrack track);
    void SpawnFireworks();

    void PlayStartFireworks();
    void InitFireworksIfPlayer(RaceCarController& car, int place);
    Routine RequestEndFireworks();
    Routine CheckTransitionEnd();
    void PlayEndFireworks();

    std::vector<Ref<EnvironmentElementView>> _environmentElements;
    /// The segment that each element stands on.
    std::vector<int> elementIndexesByPieces;
    std::unique_ptr<PropBlur> _blur;
    Ref<EnvironmentFloorView> _environmentFloor;
    Ref<EnvironmentAmbientParticleSystem> _environmentAmbientParticles;

    Ref<ParticleSystem> startFireworks;
    Ref<SceneObject> _startParticleParent;
    Ref<SceneObject> _endParticleParent;
    bool needsToSpawnParticles = false;
    bool waitsForCameraTransitionEnd = false;
};

}  // namespace race
