/*
 * Gives its effect once, to the player, and then hides. The tag is looked for on the object that
 * touched it, but the PlayerCarVantor on that object's parent.
 */
#include "legacy/race/track/PowerUpCollectable.h"

#include "engine/physics/Collider.h"
#include "legacy/race/Tags.h"
#include "legacy/race/cars/PlayerCarVantor.h"

namespace legacy {

void PowerUpCollectable::OnTriggerEnter(Collider& other) {
    const Ref<SceneObject> parent = other.Object().Parent();
    if (!isActive || other.Object().tag != kPlayerTag || !parent) return;
    const Ref<PlayerCarVantor> player = parent->Get<PlayerCarVantor>();
    if (!player) return;

    // Cleared before the effect, so that a contact from another collider of the car finds it
    // spent.
    isActive = false;
    Object().SetActive(false);
    switch (powerUpType) {
        case PowerUpType::Money: return player->GetMoney();
        case PowerUpType::NOS: return player->UseNOS();
        case PowerUpType::Shield: return player->UseShield();
        case PowerUpType::Rocket: return player->UseRocket();
    }
}

}  // namespace legacy
