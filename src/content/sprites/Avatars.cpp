/*
 * Draws round head-and-shoulders portraits as SVG text. `Portrait` makes the parts they share and
 * calls back for the head between the shoulders and the frame. The rivals come from a table of
 * colours, hairdos and extras, while the player wears a helmet. Later shapes cover earlier ones,
 * so the order of the calls is what hides loose ends and seams.
 */
#include "content/sprites/Avatars.h"

#include <array>

#include "content/sprites/Motifs.h"

namespace content::sprites {
namespace {

using namespace palette;

/// Path data for what lies behind the head and what lies on it.
struct Hairdo {
    // `back` is drawn before the face and `front` after it, both in the portrait's own 128 by 128
    // units.
    std::string_view back, front;
};

constexpr Hairdo kQuiff = {"", "M36 56Q28 26 52 22Q70 10 90 20Q98 36 92 56L86 42Q62 48 42 40Z"};
constexpr Hairdo kBob = {"M30 88Q20 20 64 20T98 88Q64 98 30 88Z", "M36 56Q36 26 64 26T92 56Q76 52 70 40Q58 54 36 56Z"};
constexpr Hairdo kCurls = {"M32 70Q16 58 26 44Q22 24 42 22Q50 8 64 15Q78 8 86 22Q106 24 102 44Q112 58 96 70Z",
                           "M37 52Q36 30 64 28Q92 30 91 52Q82 50 80 42Q72 47 64 41Q56 47 48 42Q46 50 37 52Z"};
constexpr Hairdo kBuns = {"M34 20A13 13 0 1 0 34.1 20ZM94 20A13 13 0 1 0 94.1 20Z",
                          "M35 58Q32 24 64 24T93 58Q72 52 64 38Q56 52 35 58Z"};
constexpr Hairdo kSpikes = {"", "M36 56L28 30L42 32L44 15L57 25L66 10L74 25L88 17L87 33L100 32L92 56L84 43H44Z"};
constexpr Hairdo kCap = {"", "M35 48Q34 20 64 20T93 42L106 46Q106 53 96 52Q64 42 35 48Z"};

enum class Extra { None, Shades, Glasses, Beard };

struct Driver {
    Color backdrop, skin, hair;
    Hairdo hairdo;
    Extra extra = Extra::None;
};

constexpr Color kFair = Color::Hex(0xffd7b5), kTan = Color::Hex(0xe8ac7a), kBrown = Color::Hex(0xb87848),
                kDeep = Color::Hex(0x8a5636);
constexpr Color kBlack = Color::Hex(0x2c2a40), kChestnut = Color::Hex(0x7a4426), kGinger = Color::Hex(0xf06a28);

// A row's position is the rival's index, so reordering rows changes who appears under a number,
// and the suit too, which follows from whether the index is even. Each hairdo serves two rows,
// told apart by their colours and extras.
constexpr std::array<Driver, 12> kRivals = {{
    {Green, kFair, kChestnut, kQuiff},
    {Gold, kTan, kBlack, kBob},
    {Violet, kDeep, kBlack, kCurls},
    {Blue, kFair, Pink, kBuns},
    {Orange, kTan, Cyan, kSpikes, Extra::Shades},
    {Cyan, kBrown, Red, kCap},
    {Pink, kFair, Gold, kBob, Extra::Shades},
    {Red, kBrown, kBlack, kQuiff, Extra::Beard},
    {Mint, kFair, kGinger, kCurls, Extra::Glasses},
    {Orange, kDeep, kBlack, kBuns},
    {Blue, kFair, Gold, kSpikes},
    {Gold, kTan, Violet, kCap, Extra::Glasses},
}};

void DrawFace(Drawing& drawing, const Driver& driver) {
    // Inside `Mirrored`, x is the distance from the axis, so the ears sit at 64 - 28 = 36 and 64 +
    // 28 = 92. The head comes next and hides their inner halves.
    drawing.Mirrored(64, [&] { drawing.Circle(28, 64, 6, Flat(driver.skin, 3.5f)); });
    drawing.Rect(37, 30, 54, 64, 26, Flat(driver.skin, 4));
    // The beard goes on before the mouth, which it would otherwise cover.
    if (driver.extra == Extra::Beard)
        drawing.Path("M37 66Q46 76 64 72Q82 76 91 66Q92 98 64 98T37 66Z", Flat(driver.hair, 3));
    drawing.Path("M54 77H74Q72 87 64 87T54 77Z", Flat(White, kDetail));
    drawing.Mirrored(64, [&] {
        drawing.Ellipse(12, 63, 3.8f, 5, Flat(Ink));
        drawing.Circle(13, 61, 1.4f, Flat(White));
        // The lenses start at x = 0, so the two halves meet over the nose. They come after the
        // eyes in order to hide them.
        if (driver.extra == Extra::Shades) drawing.Path("M0 58H25Q25 72 13 71Q4 71 3 61H0Z", Solid(kRubber, kDetail));
        if (driver.extra == Extra::Glasses) drawing.Circle(12, 63, 10, Line(Ink, 3));
        // The blush gives way to any extra, the beard included.
        if (driver.extra == Extra::None) drawing.Ellipse(18, 73, 4.5f, 3, Flat(Red.WithAlpha(0.3f)));
    });
}

/// The backdrop and shoulders, then the head that `drawHead` makes, then the frame.
std::string Portrait(Color backdrop, Color suit, const std::function<void(Drawing&)>& drawHead) {
    Drawing drawing(128, 128, 1.5f);
    drawing.Circle(64, 64, 59, Solid(backdrop, 0));
    // The arc shares the backdrop's centre and radius of 59, so the shoulders end on its rim
    // without any clipping.
    drawing.Path("M28 111Q34 92 64 92T100 111A59 59 0 0 1 28 111Z", Solid(suit, 4));
    drawing.Path("M64 100V120", Line(Ink, 3));
    drawHead(drawing);
    // This has no fill, so it can go on last and cover the rough edges at the rim without hiding
    // the portrait.
    drawing.Circle(64, 64, 59, Line(Ink, 7));
    return drawing.Text();
}

}  // namespace

std::string AvatarPicture(int index) {
    // `at` throws for an index outside the table; a negative one turns into a huge unsigned number
    // and throws as well.
    const Driver& driver = kRivals.at(index);
    return Portrait(driver.backdrop, index % 2 == 0 ? Mist : Slate, [&](Drawing& drawing) {
        drawing.Path(driver.hairdo.back, Solid(driver.hair, 4));
        DrawFace(drawing, driver);
        drawing.Path(driver.hairdo.front, Solid(driver.hair, 4));
    });
}

std::string PlayerAvatarPicture() {
    return Portrait(Blue, White, [](Drawing& drawing) {
        drawing.Path("M28 60Q28 20 64 20T100 60L96 86Q64 110 32 86Z", Solid(Red));
        drawing.Path("M57 21H71V48H57Z", Flat(White, kDetail));
        // The visor follows the stripe and hides its lower end.
        drawing.Path("M33 52Q64 42 95 52L92 72Q64 82 36 72Z", Solid(Navy, 3.5f));
        drawing.Path("M42 57Q54 53 66 53", Line(Cyan, 4));
        drawing.Path("M56 86V90M64 87V92M72 86V90", Line(Ink, 3));
        drawing.Path("M37 42Q40 32 49 28", Gloss());
    });
}

}  // namespace content::sprites
