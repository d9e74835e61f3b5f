#pragma once

#include <vector>

#include "engine/math/Bounds.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace engine {

class DrawList;
struct View;

/// Base of the components that cameras draw: meshes, particles and trails. Disabling one hides it.
class Drawable : public Component {
public:
    /// Those that are active and enabled, in no set order.
    static const std::vector<Drawable*>& All();

    /// One for each of a mesh's slots; where the list is too short, the last one serves.
    const std::vector<MaterialPtr>& SharedMaterials() const { return _materials; }
    void SetSharedMaterials(std::vector<MaterialPtr> materials);
    /// Throws for a slot that doesn't exist.
    const MaterialPtr& SharedMaterial(int slot = 0) const { return At(_materials, slot); }
    void SetSharedMaterial(MaterialPtr material, int slot = 0);

    /// The first slot's material, copied at the first call so that a change shows here alone.
    const MaterialPtr& OwnMaterial();
    /// Puts a copy of `material` in the first slot.
    void SetOwnMaterial(MaterialPtr material);

    virtual Bounds WorldBounds() const = 0;
    bool IsSeenIn(const View& view) const;
    /// Whether the main camera or one of its overlays has it in view, drawn or not.
    bool IsVisible() const;

    /// Adds what there is to draw. Only called when the bounds are in view.
    virtual void Submit(DrawList& list) const = 0;

protected:
    /// An empty material stands for a plain lit one, here and in the setters.
    explicit Drawable(MaterialPtr material);

    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<MaterialPtr> _materials;
    std::weak_ptr<Material> _ownMaterial;
    std::size_t _placeInAll = 0;
};

}  // namespace engine
