/*
 * Lays a roadside mesh along a segment's spline, set off to one side and mirrored where the config
 * asks for it.
 */
#include "race/track/TrackSplineDecorView.h"

#include "race/track/TrackUtility.h"
#include "race/track/TracksConfig.h"

namespace race {

void TrackSplineDecorView::OverrideMaterial(MaterialPtr material) {
    if (_customMaterialSlotIndex != -1) _meshRenderer->SetSharedMaterial(std::move(material), _customMaterialSlotIndex);
}

void TrackSplineDecorView::Follow(Spline& spline, bool isSegmentFlipped, const TrackSplineDecorConfig& config,
                                  float sidePosition, float sideScale) {
    TrackUtility::PositionItemOnSegmentSpline(spline, 0, Object(), 0, 0, 0);
    splineMesh->spline = spline;
    splineMesh->offset = {sidePosition * sideScale, 0, 0};

    // With `scaleFlipOnMobile` off, side 1 is mirrored; with it on, whatever is not exactly 1 is.
    const bool isMirrored = config.scaleFlipOnMobile != (sidePosition == 1);
    for (SplineMeshChannel& channel : splineMesh->channels) {
        // Rounds down: a length of 25 at 0.3 copies per unit gives 7.
        channel.count = FloorToInt(spline.Length() * config.countRatioPerLength);
        channel.offset = isSegmentFlipped ? -config.yOffset : config.yOffset;
        // Only x and y keep this turn, as z is set next. It starts from the present value, so the
        // channels must be as the template made them.
        if (sidePosition > 0) channel.rotation = -channel.rotation;
        channel.rotation.z = isMirrored ? -config.angle : config.angle;
        if (!isMirrored) {
            channel.scale = {1, 1, 1};
        } else if (config.negativeScaleOnRight) {
            channel.scale = {-1, 1, 1};
        }
    }
    splineMesh->Rebuild();
}

}  // namespace race
