/*
 * Builds the object tree of a delete bin and hands back references to its parts, which `Become`
 * later wires into a behaviour. The root carries the button and the rest scale, while the face
 * below it undoes that scale and holds the pictures, counters, gauge and timer tab. The face has
 * to exist before the three helpers run, since they hang their parts on it.
 */
#include "content/templates/BinLook.h"

#include "content/scenes/main/MainLayout.h"
#include "content/sprites/Shapes.h"

namespace content {
namespace {

using namespace widgets;

void AddPictures(BinLook& look, SceneObject& face) {
    const Box box{.x = -46, .y = 24, .size = 84};
    look.plainPicture = Picture(face, "Plain", box, "icons/bin")->Object();
    look.advertPicture = Picture(face, "WithAdvert", box, "icons/bin")->Object();
    Picture(*look.advertPicture, "Advert", {.x = -26, .y = 34, .size = 54}, "icons/advert");
}

void AddCounters(BinLook& look, SceneObject& face) {
    constexpr float kY = 22, kSize = 38;
    look.count = Label(face, "Count", {.x = 12, .y = kY, .width = 34, .height = 60}, {.size = kSize});
    Label(face, "Slash", {.x = 40, .y = kY, .width = 30, .height = 60}, {.text = "/", .size = kSize});
    look.size = Label(face, "Size", {.x = 70, .y = kY, .width = 44, .height = 60}, {.size = kSize});

    look.gauge = Bar(face, "Gauge", {.y = -38, .width = 168, .height = 26}).fill;
}

/// On a tab that hangs from the bin's lower edge.
void AddTimer(BinLook& look, SceneObject& face) {
    const PillParts tab = Pill(face, "Timer", {.y = -82, .width = 176, .height = 48}, {.icon = "icons/clock"});
    look.timer = tab.label;
    look.timerPlate = tab.root;
    tab.root.SetActive(false);
}

}  // namespace

BinLook AddBinLook(SceneObject& parent, std::string name, Vec3 restScale) {
    Box box = main_layout::kBin;
    // Root and face cancel out at rest. For a bin 200 wide and a scale of 0.8, the root is made
    // 250 wide and shows as 200, and the face is scaled by 1.25 so that its contents show at 1. No
    // component of `restScale` may be zero.
    box.width /= restScale.x;
    box.height /= restScale.y;
    SceneObject& root = Group(parent, std::move(name), box);
    root.SetLocalScale(restScale);
    SceneObject& face = Group(root, "Face", {.width = main_layout::kBin.width, .height = main_layout::kBin.height});
    face.SetLocalScale(1.0f / restScale);

    BinLook look{.root = root,
                 .button = MakeButton(root),
                 .face = face.Add<ui::Image>(shapes::Key(34, palette::Red)),
                 .faceUnderFinger = shapes::Key(34, palette::Orange)};
    AddPictures(look, face);
    AddCounters(look, face);
    AddTimer(look, face);
    return look;
}

}  // namespace content
