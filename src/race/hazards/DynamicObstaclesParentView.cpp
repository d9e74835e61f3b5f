/*
 * Puts the flagged obstacles to rest on creation and detaches the children at start, so that what
 * later happens to this object no longer carries them along.
 */
#include "race/hazards/DynamicObstaclesParentView.h"

namespace race {

void DynamicObstaclesParentView::OnCreate() {
    if (selfKinematic) SetResting(true);
    if (childrenKinematic)
        for (const DynamicObstaclesChildData& child : childObstacles) child.view->SetResting(true);
}

void DynamicObstaclesParentView::OnStart() {
    for (const DynamicObstaclesChildData& child : childObstacles) child.view->Object().SetParent(nullptr);
}

void DynamicObstaclesParentView::CollisionCallback() {
    if (visuals) visuals->SetParent(nullptr);
}

void DynamicObstaclesParentView::DestroyCallback() {
    // After a collision the visuals have no parent, so destroying this obstacle would not remove
    // them with it.
    if (visuals) visuals->Destroy();
}

}  // namespace race
