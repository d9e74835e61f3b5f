// Buttons, pop-ups, the garage and the result screen.

#include "content/sounds/recipes/Foley.h"
#include "content/sounds/recipes/Instruments.h"
#include "content/sounds/recipes/Recipe.h"
#include "content/sounds/synth/Reverb.h"
#include "content/sounds/synth/Song.h"

namespace content::synth {
namespace {

Signal UiHit() {
    return Pop(620, 940, 0.035f).Add(Knock(1050), 0.25f);
}

Signal PopupAppear() {
    // The second note comes at 0.18 seconds, just before the rush of air ends at 0.2.
    return InRoom(Whoosh(0.2f, Glide(500, 2600, 0.2f)).Gain(0.45f).Add(Phrase(Vibraphone, "D5 A5", 0.08f), 0.5f, 0.1),
                  0.2f);
}

/// A spanner tightens, then a chime climbs.
Signal UpgradeSuccessful() {
    // Four clicks of 0.035 seconds fill 0.14, which is where the pitch stops climbing and the
    // chime comes in.
    return InRoom(Ratchet(4, 0.035f, Glide(700, 1000, 0.14f)).Add(Phrase(Bell, "E5 G5 C6 G6", 0.06f), 0.6f, 0.14),
                  0.2f);
}

/// Two blips of the throttle.
Signal RaceTap() {
    // Pairs of seconds and hertz. The blips peak at 0.1 and 0.42, with the dip to 95 Hz keeping
    // them apart.
    const Curve revs = Through({{0, 70}, {0.1f, 150}, {0.2f, 95}, {0.42f, 240}, {0.8f, 150}});
    // The filter follows the revs at nine times their pitch, from 630 Hz at 70 to 2160 Hz at 240,
    // so the engine gets brighter as it speeds up.
    return Saw(0.8f, Wobble(revs, 37, 0.06f))
        .Add(Noise(0.8f).BandPass(600), 0.6f)
        .Drive(2)
        .LowPass([=](float time) { return 9 * revs(time); }, 1.2f)
        .Fade(0.02f, 0.35f);
}

/// A padlock rattles.
Signal LockedRaceTap() {
    return Clank(520, 0.12f).Add(Clank(440, 0.16f), 0.9f, 0.08).Add(Knock(160), 0.8f, 0.08);
}

/// A can is shaken, then sprays.
Signal PaintEquip() {
    const Signal spray = Noise(0.45f).BandPass(Glide(3000, 4200, 0.4f), 1.4f).LowPass(5500).Fade(0.04f, 0.25f);
    // The clicks fall at 0, 0.075 and 0.15 seconds, and the spray waits until they are over.
    return Ratchet(3, 0.075f, 1250).Add(spray, 0.9f, 0.22);
}

/// A tube flickers twice and hums into life.
Signal NeonEquip() {
    // Light at 0.01, 0.1 and 0.21 seconds. The first two go dark again, and the third fades until
    // 0.7, the full length of the hum it is applied to.
    const Curve flicker =
        Through({{0, 0}, {0.01f, 1}, {0.05f, 0}, {0.09f, 0}, {0.1f, 1}, {0.13f, 0}, {0.19f, 0}, {0.21f, 1}, {0.7f, 0}});
    const Signal hum = Saw(0.7f, Hertz("C3")).LowPass(Glide(1100, 2400, 0.5f), 2.5f).Gain(flicker);
    // The high tone takes 0.25 seconds to fade in, so it is still faint during the flickers and
    // comes through once the tube stays lit.
    return InRoom(Sine(0.55f, Settle(500, Hertz("C6"), 0.06f)).Fade(0.25f, 0.3f).Gain(0.3f).Add(hum), 0.15f);
}

/// A sticker peels off its backing and is slapped on.
Signal DecalEquip() {
    // The fast wobble roughens the rush of air into a peel. The slap lands at 0.23, just after the
    // peel ends at 0.22.
    return Whoosh(0.22f, Glide(900, 3400, 0.22f))
        .Gain(Wobble(0.45f, 70, 0.8f))
        .Add(Clap(), 0.8f, 0.23)
        .Add(Knock(280), 0.9f, 0.24);
}

Signal RollerDoor(const Curve& speed) {
    // Motor and slats read the same curve, so their pitches rise and fall together. The curve
    // bends pitch alone: the 13 clicks stay 0.048 seconds apart and end at 0.576, inside the
    // motor's 0.65.
    const Signal motor = Saw(0.65f, [=](float time) { return 95 * speed(time); }).LowPass(550).Fade(0.1f, 0.15f);
    return Ratchet(13, 0.048f, [=](float time) { return 340 * speed(time); }).Add(motor, 0.3f);
}

Signal DoorRollsUp() {
    // A rising curve for opening: the slats go from 272 to 476 Hz. The notes start at 0.55, as the
    // rattle ends.
    return InRoom(RollerDoor(Glide(0.8f, 1.4f, 0.6f)).Add(Phrase(Vibraphone, "A4 E5", 0.11f), 0.25f, 0.55), 0.3f);
}

Signal DoorRollsDown() {
    // The slats sink from 442 to 238 Hz, and the thump at 0.62 follows the last click as the door
    // meets the floor.
    return InRoom(RollerDoor(Glide(1.3f, 0.7f, 0.6f)).Add(Thump(75, 0.3f), 0.55f, 0.62), 0.3f);
}

Signal Win() {
    constexpr float kStep = 0.11f;
    // The four lines share one grid and must keep the same number of steps. The tune has the first
    // three to itself, then the others join. All of them reach the final chord on step 8, counted
    // from 0, where the cymbal also strikes, at 0.88 seconds.
    return InRoom(Phrase(Brass, "G4 C5 E5 G5 - E5 G5 - C6 - - - - - - -", kStep)
                      .Add(Phrase(Brass, ". . . E5 - C5 D5 - G5 - - - - - - -", kStep), 0.55f)
                      .Add(Phrase(Brass, ". . . C4 - . B3 - E4 - - - - - - -", kStep), 0.55f)
                      .Add(Phrase(RoundBass, ". . . C3 - . G2 - C3 - - - - - - -", kStep), 0.5f)
                      .Add(Cymbal(), 0.35f, 8 * kStep),
                  0.3f, 1.2f);
}

/// A shrug rather than a scolding.
Signal Lose() {
    constexpr float kStep = 0.24f;
    // Both voices step down to A and C, and the bass joins on the third note to settle on A
    // beneath them.
    return InRoom(Phrase(ElectricPiano, "E5 D5 B4 A4 - - -", kStep)
                      .Add(Phrase(ElectricPiano, "G4 F4 D4 C4 - - -", kStep), 0.6f)
                      .Add(Phrase(RoundBass, ". . E2 A2 - - .", kStep), 0.4f),
                  0.25f, 1);
}

/// A trophy is set down, and gleams.
Signal Cup() {
    // The seven notes start within the first 0.38 seconds, so they glitter over metal that rings
    // for 0.7.
    return InRoom(Clank(Hertz("C5"), 0.7f).Add(Phrase(Bell, "G5 C6 D6 E6 G6 A6 C7", 0.055f), 0.35f, 0.05), 0.35f, 1.2f);
}

}  // namespace

std::vector<Recipe> MenuRecipes() {
    return {
        Effect("UIHit", Level::Soft, UiHit),
        Effect("PopupAppear", Level::Normal, PopupAppear),
        Effect("UpgradeSuccessful", Level::Normal, UpgradeSuccessful),
        Effect("RaceTap", Level::Normal, RaceTap),
        Effect("LockedRaceTap", Level::Soft, LockedRaceTap),
        Effect("PaintEquip", Level::Soft, PaintEquip),
        Effect("NeonEquip", Level::Normal, NeonEquip),
        Effect("DecalEquip", Level::Normal, DecalEquip),
        // These two ids are crossed: "GarageExit" is the one played on the way in.
        Effect("GarageExit", Level::Normal, DoorRollsUp),
        Effect("GarageEnter", Level::Normal, DoorRollsDown),
        Effect("Win", Level::Loud, Win),
        Effect("Lose", Level::Normal, Lose),
        Effect("Cup", Level::Normal, Cup),
    };
}

}  // namespace content::synth
