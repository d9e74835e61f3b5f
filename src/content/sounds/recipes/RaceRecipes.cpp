// The start lights, boosters, knocks and the crowd.

#include "content/sounds/recipes/Foley.h"
#include "content/sounds/recipes/Instruments.h"
#include "content/sounds/recipes/Recipe.h"
#include "content/sounds/synth/Reverb.h"
#include "content/sounds/synth/Song.h"

namespace content::synth {
namespace {

// The low-pass sits at three times the pitch, so each light keeps the same tone colour whatever
// its note. A sine an octave below adds body, and the second half of `seconds` is all fade-out.
Signal StartLight(std::string_view note, float seconds) {
    const float hertz = Hertz(note);
    return InRoom(
        Square(seconds, hertz).LowPass(3 * hertz).Add(Sine(seconds, hertz / 2), 0.5f).Fade(0.006f, seconds / 2), 0.2f);
}

// The countdown climbs A4, C5, E5, so the A5 on top here completes the chord an octave above its
// start.
Signal Go() {
    return StartLight("A5", 0.7f).Add(StartLight("E5", 0.7f), 0.6f).Add(Thump(70, 0.3f));
}

// Both phrases step every 0.08 s: the brass holds its A5 for three steps, 0.24 s, while the bell
// strikes the same two notes an octave higher.
Signal Crown() {
    return InRoom(Phrase(Brass, "E5 A5 - -", 0.08f).Gain(0.7f).Add(Phrase(Bell, "E6 A6", 0.08f), 0.5f), 0.25f);
}

Signal CarCrash() {
    // The wobble swings the gain between 0.4 and 1.6, 43 times a second, which breaks smooth noise
    // into crumpling.
    const Signal crunch = Noise(0.4f).LowPass(Settle(3800, 700, 0.1f)).Gain(Wobble(1, 43, 0.6f)).Decay(0.1f);
    // The layers add up to more than full scale, and `Drive` bends those peaks over instead of
    // letting them grow. Changing a gain in front of it therefore also changes how rough the crash
    // sounds.
    return InRoom(Thump(70, 0.35f)
                      .Add(crunch, 1.6f)
                      .Add(Clank(240, 0.45f), 0.8f)
                      .Add(Clank(410, 0.3f), 0.5f, 0.05)
                      .Add(Clatter(0.3f, 6, 1300, 5), 0.2f, 0.1)
                      .Drive(1.2f),
                  0.12f);
}

/// Something hollow is knocked away and tumbles.
Signal ObstacleHit() {
    return Knock(210).Add(Thump(120, 0.16f), 0.6f).Add(Clatter(0.4f, 7, 430, 11), 0.55f, 0.05);
}

/// The springs bottom out and the tyres chirp.
Signal PlayerLanded() {
    const Signal chirp = Triangle(0.16f, Wobble(Glide(1150, 900, 0.16f), 60, 0.04f)).Fade(0.02f, 0.1f);
    // The second, lighter thump at 0.17 s is the rebound, and comes in just as the chirp ends at
    // 0.19 s.
    return Thump(58, 0.32f).Add(Clank(170, 0.2f), 0.4f).Add(chirp, 0.14f, 0.03).Add(Thump(75, 0.16f), 0.3f, 0.17);
}

/// One spectator's "yaay": a buzz that rises and sinks, through the two resonances of an open mouth.
Signal Shout(Dice& dice) {
    // Each random draw has a statement of its own. Two draws among the arguments of one call could
    // run in either order, and the crowd would differ between compilers.
    const float seconds = dice.Between(0.7f, 1.7f);
    const float hertz = dice.Between(170, 460);
    const Curve pitch = Through({{0, 0.75f * hertz}, {0.25f * seconds, hertz}, {seconds, 0.8f * hertz}});
    Signal voice = Saw(seconds, Wobble(pitch, dice.Between(4, 8), 0.025f));
    // Filters work in place, so the upper resonance is taken from a copy before the next line
    // narrows `voice` itself.
    const Signal bright = Signal(voice).BandPass(dice.Between(1200, 1900), 4);
    return voice.BandPass(dice.Between(650, 950), 3).Add(bright, 0.7f).Fade(0.15f, seconds / 2);
}

Signal CrowdCheering() {
    Dice dice(21);
    Signal crowd = Noise(3.2f).BandPass(1000, 0.8f).LowPass(2800).Fade(0.3f, 2);
    for (int i = 0; i < 48; ++i) {
        const float start = dice.Between(0, 1.3f);
        // Squaring bunches the voices near the beginning: a draw of 0.65 starts at 0.42 s, one of
        // 1.3 at 1.69 s. Late, long shouts run past the 3.2 s of noise, and `Add` lengthens the
        // crowd to hold them.
        crowd.Add(Shout(dice), 0.4f, start * start);
    }
    // One clap is rendered and reused; only its gain and start vary.
    const Signal clap = Clap();
    for (int i = 0; i < 110; ++i) {
        const float start = dice.Between(0.15f, 3);
        crowd.Add(clap, dice.Between(0.1f, 0.4f), start);
    }
    crowd.Add(Sine(0.5f, Through({{0, 1500}, {0.15f, 2300}, {0.5f, 1750}})).Fade(0.08f, 0.25f), 0.12f, 0.6);
    return InRoom(crowd.Fade(0.05f, 1.2f), 0.5f, 1.2f);
}

/// The start boost: a valve opens and a jet roars.
Signal Nitro() {
    const Signal roar =
        Noise(1.7f).LowPass(Glide(500, 1500, 0.8f), 1.5f).Gain(Wobble(2.2f, 27, 0.3f)).Fade(0.06f, 1.2f);
    // The pitch arrives at 1500 Hz after 1.3 s and holds there for the last 0.2 s.
    const Signal turbine = Sine(1.5f, Glide(350, 1500, 1.3f)).Fade(0.3f, 0.9f);
    return Thump(55, 0.45f).Add(Whoosh(0.25f, 3200), 0.35f).Add(roar).Add(turbine, 0.14f);
}

/// The shove of being rammed from behind.
Signal Shunt() {
    return Whoosh(0.45f, Glide(350, 1300, 0.4f)).Add(Pop(130, 300, 0.2f), 0.4f);
}

Signal SpeedPad() {
    // Pitch and cut-off rise together over 0.35 s, so the zip brightens as it climbs two octaves.
    const Signal zip = Saw(0.55f, Glide(220, 880, 0.35f)).LowPass(Glide(700, 3200, 0.35f), 1.5f).Fade(0.02f, 0.35f);
    return InRoom(Whoosh(0.7f, Glide(600, 3400, 0.5f)).Add(zip, 0.55f), 0.15f);
}

Signal SlowPad() {
    return Square(0.6f, Wobble(Glide(390, 90, 0.55f), 14, 0.07f)).LowPass(Glide(1700, 280, 0.55f), 2).Fade(0.01f, 0.3f);
}

Signal SidePad() {
    // One curve steers both layers, the whoosh at three times the pitch of the triangle, so that
    // they swerve together.
    const Curve swerve = Through({{0, 330}, {0.12f, 740}, {0.35f, 400}});
    return Whoosh(0.4f, [=](float time) { return 3 * swerve(time); })
        .Add(Triangle(0.35f, swerve).Fade(0.03f, 0.2f), 0.5f);
}

}  // namespace

// Nothing is synthesised here: each entry keeps a function that runs when its `render` is called.
// `Effect` then scales the result to its level, so gains inside a recipe set the balance of its
// layers and not how loud the clip ends up.
std::vector<Recipe> RaceRecipes() {
    return {
        Effect("Countdown3", Level::Normal, [] { return StartLight("A4", 0.2f); }),
        Effect("Countdown2", Level::Normal, [] { return StartLight("C5", 0.2f); }),
        Effect("Countdown1", Level::Normal, [] { return StartLight("E5", 0.2f); }),
        Effect("Countdown0", Level::Loud, Go),
        Effect("Crown", Level::Normal, Crown),
        Effect("CarCrash", Level::Loud, CarCrash),
        Effect("ObstacleHit", Level::Normal, ObstacleHit),
        Effect("PlayerLanded", Level::Normal, PlayerLanded),
        Effect("CrowdCheering", Level::Normal, CrowdCheering),
        Effect("nos", Level::Loud, Nitro),
        Effect("crash", Level::Normal, Shunt),
        Effect("SpeedPad", Level::Normal, SpeedPad),
        Effect("SlowPad", Level::Normal, SlowPad),
        Effect("SidePad", Level::Normal, SidePad),
    };
}

}  // namespace content::synth
