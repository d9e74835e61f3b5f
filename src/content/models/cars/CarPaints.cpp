/*
 * Builds three numbered lists of car paints and publishes each paint by name. Mix creates the
 * materials, PaintShop keeps them for the current engine, and the accessors return references into
 * it, so those references must not outlive the engine. DefineCarPaints reads all three lists
 * through the accessors.
 */
#include "content/models/cars/CarPaints.h"

#include <span>

#include "content/Palette.h"
#include "engine/scene/Resources.h"

namespace content {
namespace {

constexpr Color kRivalColors[] = {palette::Gold,   palette::Green, palette::Blue, palette::Violet,
                                  palette::Orange, palette::Pink,  palette::Cyan, palette::Mist};

std::vector<MaterialPtr> Mix(const char* family, std::span<const Color> colors, std::vector<MaterialPtr> paints = {}) {
    for (const Color& color : colors)
        paints.push_back(
            Material::Create({.name = fmt::format("paints/{}_{}", family, paints.size()), .color = color}));
    return paints;
}

/// One set for each `Engine`, so that a change to a material ends with it.
struct PaintShop final : System {
    // The inner call makes paints/stock_0 in white. The outer call appends to that list, and names
    // take the list's current size, so the first body paint becomes paints/stock_1, matching body
    // level 1.
    std::vector<MaterialPtr> stock = Mix("stock", palette::BodyPaints, Mix("stock", std::array{kWhite}));
    std::vector<MaterialPtr> garage = Mix("garage", palette::GaragePaints);
    std::vector<MaterialPtr> rival = Mix("rival", kRivalColors);
};

}  // namespace

const std::vector<MaterialPtr>& StockPaints() {
    return Engine::Current().Get<PaintShop>().stock;
}

const std::vector<MaterialPtr>& GaragePaints() {
    return Engine::Current().Get<PaintShop>().garage;
}

const std::vector<MaterialPtr>& RivalPaints() {
    return Engine::Current().Get<PaintShop>().rival;
}

void DefineCarPaints() {
    for (const auto* family : {&StockPaints(), &GaragePaints(), &RivalPaints()})
        for (const MaterialPtr& paint : *family)
            Resources<MaterialPtr>::Define(paint->Name(), [paint] { return paint; });
}

}  // namespace content
