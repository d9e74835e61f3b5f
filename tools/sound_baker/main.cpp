// Run by the build: renders every sound recipe, so that the game only has to read the results.

#include <cstdio>
#include <exception>
#include <filesystem>

#include "content/sounds/recipes/Recipe.h"
#include "content/sounds/synth/WavWriter.h"

namespace {

using namespace content::synth;

void Bake(const std::vector<Recipe>& recipes, const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    for (const Recipe& recipe : recipes) WriteWav(recipe.render(), folder / (recipe.name + ".wav"));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("Usage: sound_baker DIR\n", stderr);
        return 2;
    }
    try {
        const std::filesystem::path folder = argv[1];
        for (auto recipes : {BoardRecipes, MenuRecipes, RaceRecipes, EngineRecipes}) Bake(recipes(), folder / "sounds");
        Bake(MusicRecipes(), folder / "music");
    } catch (const std::exception& error) {
        std::fprintf(stderr, "sound_baker: %s\n", error.what());
        return 1;
    }
}
