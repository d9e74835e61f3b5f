// The merge board. Whatever has a pitch is in C major, like the music behind it.

#include "content/sounds/recipes/Foley.h"
#include "content/sounds/recipes/Instruments.h"
#include "content/sounds/recipes/Recipe.h"
#include "content/sounds/synth/Reverb.h"
#include "content/sounds/synth/Song.h"

namespace content::synth {
namespace {

Signal BoxTap() {
    return Knock(330).Add(Pop(420, 620, 0.03f), 0.4f);
}

Signal BoxTapNoSpace() {
    return Knock(190).Add(Knock(150), 1, 0.09).LowPass(1200);
}

/// A box drops in and bounces once.
Signal BoxSpawn() {
    return Pop(760, 260, 0.07f).Add(Knock(230), 0.9f, 0.07).Add(Knock(270), 0.35f, 0.16);
}

/// Card tears, the lid pops, and what is inside glints.
Signal BoxOpen() {
    return InRoom(Whoosh(0.09f, Glide(1200, 3200, 0.09f))
                      .Gain(0.4f)
                      .Add(Pop(320, 1100, 0.06f), 1, 0.03)
                      .Add(Marimba(Hertz("G5"), 0), 0.4f, 0.09),
                  0.12f);
}

/// Two parts click together and ring.
Signal SuccessMerge() {
    return InRoom(Pop(260, 620, 0.05f)
                      .Add(Clank(900, 0.08f), 0.4f)
                      .Add(Phrase(Marimba, "C5 G5 C6", 0.05f), 0.7f, 0.02)
                      .Add(Bell(Hertz("E6"), 0), 0.3f, 0.17),
                  0.2f);
}

Signal WrongMerge() {
    return Triangle(0.11f, Glide(311, 294, 0.1f))
        .Fade(0.008f, 0.04f)
        .Add(Triangle(0.2f, Glide(247, 208, 0.2f)).Fade(0.008f, 0.13f), 1, 0.12)
        .Drive(1.5f)
        .LowPass(1400);
}

Signal MergeCombo() {
    return InRoom(Phrase(Pluck, "C5 E5 G5 A5 C6 E6", 0.045f).Add(Bell(Hertz("G6"), 0), 0.35f, 0.27), 0.25f);
}

/// Played higher at each step of a combo, so it is a bare octave that suits any pitch.
Signal Combo() {
    return InRoom(Phrase(Pluck, "G4 G5", 0.07f).Add(Bell(Hertz("G5"), 0), 0.5f, 0.07), 0.2f);
}

/// The car rears up and a shower of coins follows.
Signal ComboNitro() {
    const Signal rev = Saw(1.2f, Settle(70, 230, 0.35f)).LowPass(Glide(500, 1800, 0.6f)).Fade(0.04f, 0.8f);
    return InRoom(Thump(65, 0.35f)
                      .Add(rev, 0.6f)
                      .Add(Whoosh(1.3f, Glide(450, 3200, 1)), 0.6f)
                      .Add(Phrase(Bell, "C6 E6 G6 E6 A6 G6 C7", 0.075f), 0.22f, 0.3),
                  0.2f);
}

/// Crumpled, thrown, and the lid comes down.
Signal ItemDeleted() {
    return Clatter(0.14f, 8, 900, 3)
        .Gain(0.45f)
        .Add(Whoosh(0.22f, Glide(2200, 450, 0.22f)), 0.5f)
        .Add(Thump(110, 0.15f), 0.6f, 0.2)
        .Add(Clank(310, 0.3f), 0.8f, 0.2);
}

}  // namespace

std::vector<Recipe> BoardRecipes() {
    return {
        Effect("BoxTap", Level::Soft, BoxTap),
        Effect("BoxTapNoSpace", Level::Soft, BoxTapNoSpace),
        Effect("BoxSpawn", Level::Soft, BoxSpawn),
        Effect("BoxOpen", Level::Normal, BoxOpen),
        Effect("SuccessMerge", Level::Normal, SuccessMerge),
        Effect("WrongMerge", Level::Soft, WrongMerge),
        Effect("MergeCombo", Level::Normal, MergeCombo),
        Effect("Combo", Level::Normal, Combo),
        Effect("ComboNitro", Level::Loud, ComboNitro),
        Effect("ItemDeleted", Level::Normal, ItemDeleted),
    };
}

}  // namespace content::synth
