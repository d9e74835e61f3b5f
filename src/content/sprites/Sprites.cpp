/*
 * Registers the pictures drawn in code under names, and lists those names and the ones of the SVG
 * files on disk. One walk, ForEachDrawnSprite, feeds both DefineSprites and DrawnSpriteNames, so
 * the list cannot drift from what is defined. The walk itself draws nothing: it passes on
 * functions with their arguments bound.
 */
#include "content/sprites/Sprites.h"

#include <algorithm>
#include <filesystem>

#include <fmt/format.h>

#include "content/Palette.h"
#include "content/sprites/Avatars.h"
#include "content/sprites/Awards.h"
#include "content/sprites/BoardPictures.h"
#include "content/sprites/Flags.h"
#include "content/sprites/GaragePictures.h"
#include "engine/platform/Paths.h"
#include "engine/render/Sprite.h"

namespace content {
namespace {

using namespace sprites;
using engine::Color;

/// Pictures named by a prefix and a number from `first` to `last`.
struct Family {
    std::string_view prefix;
    // Both ends are included, and `draw` must accept each number between them. One that it rejects
    // does not show up here but when that picture is drawn.
    int first, last;
    std::string (*draw)(int);
};

constexpr Family kFamilies[] = {
    {"parts/body_", 0, 25, BodyPicture},       {"parts/engine_", 0, 25, EnginePicture},
    {"parts/tires_", 0, 25, TiresPicture},     {"boxes/box_", 1, 25, BoxPicture},
    {"avatars/avatar_", 0, 11, AvatarPicture}, {"flags/flag_", 0, 11, FlagPicture},
    {"flags/city_", 0, 4, CityFlagPicture},    {"garage/paint_", 0, 7, PaintPicture},
    {"garage/sticker_", 0, 7, StickerPicture}, {"garage/underglow_", 0, 4, UnderglowPicture},
    {"combo/x", 2, 5, ComboPicture},
};

void ForEachDrawnSprite(const std::function<void(const std::string&, engine::Sprite::SvgSource)>& visit) {
    // Binding copies the function pointer and the number, so the sources stay valid after the
    // loop. A part's family starts at 0 for the tutorial's level, which ColorOfLevel handles.
    for (const Family& family : kFamilies)
        for (int number = family.first; number <= family.last; ++number)
            visit(fmt::format("{}{}", family.prefix, number), std::bind_front(family.draw, number));
    visit("avatars/player", PlayerAvatarPicture);
    visit("cups/gold", std::bind_front(CupPicture, palette::Gold));
    visit("cups/silver", std::bind_front(CupPicture, Color::Hex(0xcbd6ee)));
    visit("cups/bronze", std::bind_front(CupPicture, Color::Hex(0xe08a4a)));
}

}  // namespace

void DefineSprites() {
    ForEachDrawnSprite([](const std::string& name, auto svg) { engine::Sprite::Define(name, std::move(svg)); });
}

std::vector<std::string> DrawnSpriteNames() {
    std::vector<std::string> names;
    ForEachDrawnSprite([&](const std::string& name, const auto&) { names.push_back(name); });
    return names;
}

std::vector<std::string> SpriteFileNames() {
    const std::filesystem::path folder = engine::Paths::Assets() / "sprites";
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.path().extension() != ".svg") continue;
        // Gives files the same form of name as the drawn sprites: the path below the folder, with
        // forward slashes and no extension.
        names.push_back(entry.path().lexically_relative(folder).replace_extension().generic_string());
    }
    // Directory iteration has no fixed order, so sorting makes the result repeatable. It compares
    // characters: a name ending in 10 comes before one ending in 2.
    std::ranges::sort(names);
    return names;
}

}  // namespace content
