/*
 * The head rays start at the tip. Each is the backward axis tilted by the head angle about right,
 * left, up or down, then turned to face along the shaft.
 */
#include "legacy/samples/GismosUtilities.h"

#include "engine/render/DebugRays.h"

namespace legacy::GismosUtilities {

void DrawArrow(bool gizmos, Vec3 pos, Vec3 direction, Color color, float arrowHeadLength, float arrowHeadAngle) {
    DebugRays& rays = DebugRays::Current();
    rays.Draw({pos, direction, gizmos ? color : kWhite, gizmos});
    for (const Vec3& axis : {kRight, -kRight, kUp, -kUp}) {
        const Vec3 back = LookRotation(direction) * AngleAxis(arrowHeadAngle, axis) * -kForward;
        rays.Draw({pos + direction, back * arrowHeadLength, color, gizmos});
    }
}

}  // namespace legacy::GismosUtilities
