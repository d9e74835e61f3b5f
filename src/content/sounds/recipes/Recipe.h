#pragma once

#include <functional>
#include <string>
#include <vector>

#include "content/sounds/synth/Signal.h"

namespace content::synth {

/// How one clip is made. Clips come out balanced against each other, so that all can be played at full volume.
struct Recipe {
    std::string name;
    std::function<Channels()> render;
};

/// How loud a clip's loudest tenth of a second is, in decibels below full scale.
enum class Level { Hum = -33, Engine = -27, Music = -23, Soft = -21, Normal = -17, Loud = -14 };

Recipe Effect(std::string name, Level level, std::function<Signal()> make);
Recipe Loop(std::string name, Level level, std::function<Channels()> make);

std::vector<Recipe> BoardRecipes();
std::vector<Recipe> MenuRecipes();
std::vector<Recipe> RaceRecipes();
std::vector<Recipe> EngineRecipes();
std::vector<Recipe> MusicRecipes();

}  // namespace content::synth
