/*
 * Returns settings for particle effects whose sizes and speeds are in screen pixels. The functions
 * keep no state: a caller passes the result to a `ParticleSystem`, which does the playing. The
 * ring, stars and confetti start with one burst, the trail emits as its object moves, and the tap
 * star waits to be asked.
 */
#include "content/templates/ScreenParticles.h"

#include "content/Palette.h"

namespace content::screen_particles {

// The ring swells quickly and then eases out. With a diameter of 330 it starts at 99, reaches 264
// after 0.14 seconds and is full size at 0.35.
ParticleSettings Ring(Color color, float diameter) {
    return {.sprite = Sprite::Load("particles/ring"),
            .playOnEnable = true,
            .bursts = {{1}},
            .lifetime = 0.35f,
            .size = diameter,
            .color = color,
            .colorOverLife = Gradient::Fade(0, 0.3f),
            .sizeOverLife = {{0, 0.3f}, {0.4f, 0.8f}, {1, 1}}};
}

ParticleSettings Stars(Color color, int count) {
    return {.sprite = Sprite::Load("particles/star"),
            .playOnEnable = true,
            .bursts = {{count}},
            .shape = {.kind = EmitterShape::Circle, .radius = 40},
            .lifetime = {0.4f, 0.7f},
            .speed = {500, 950},
            .size = {34, 64},
            .rotation = {0, 360},
            .spin = {-300, 300},
            .color = {color, palette::Lighter(color, 0.5f)},
            .drag = 4.5f,
            .sizeOverLife = {{0, 1}, {0.6f, 0.9f}, {1, 0}}};
}

ParticleSettings Confetti(int count) {
    using namespace palette;
    return {.sprite = Sprite::Load("particles/confetti"),
            .playOnEnable = true,
            .bursts = {{count}},
            .shape = {.radius = 30, .angle = 55},
            .lifetime = {0.7f, 0.95f},
            .speed = {700, 1500},
            .size = {24, 38},
            .rotation = {0, 360},
            .spin = {-400, 400},
            .color = Gradient::OneOf({Gold, Pink, Cyan, Green, Orange}),
            .gravity = 1700,
            .drag = 2.5f,
            .colorOverLife = Gradient::Fade(0, 0.75f),
            .tumble = 2.5f};
}

// Emission goes by distance, at 0.05 a pixel or one spark every 20, so a move of 500 leaves about
// 25 whatever its speed.
ParticleSettings Trail(Color color) {
    return {.sprite = Sprite::Load("particles/spark"),
            .playOnEnable = true,
            .loop = true,
            .rateOverDistance = 0.05f,
            .shape = {.kind = EmitterShape::Circle, .radius = 12},
            .lifetime = {0.2f, 0.35f},
            .speed = {10, 70},
            .size = {30, 60},
            .rotation = {0, 90},
            .color = {color, palette::White},
            .sizeOverLife = {{0, 1}, {1, 0}}};
}

// There is no burst and no `playOnEnable`, so nothing shows until a star is emitted. It pops to
// full size in 0.12 seconds, holds until 0.42 and is gone at 0.6.
ParticleSettings TapStar() {
    return {.sprite = Sprite::Load("particles/star"),
            .shape = {.radius = 20, .angle = 30},
            .lifetime = 0.6f,
            .speed = {650, 850},
            .size = {52, 68},
            .spin = {-260, 260},
            .color = palette::Gold,
            .gravity = 1900,
            .sizeOverLife = {{0, 0.5f}, {0.2f, 1}, {0.7f, 1}, {1, 0}}};
}

}  // namespace content::screen_particles
