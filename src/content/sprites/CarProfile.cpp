/*
 * Draws a side view of a car from a table of five silhouettes, with extra parts chosen by the
 * trim, which counts from 0 to 4. `DrawCar` works from back to front: the wing and intakes go
 * behind the shell, then come the paintwork, the windows and lights, the outline, and last the
 * skirts and wheels. The bolted-on parts are drawn about anchor points in the silhouette, so one
 * drawing of each fits every shape.
 */
#include "content/sprites/CarProfile.h"

#include <array>

namespace content::sprites {
namespace {

using namespace palette;

// The wheels are placed upwards from this y, so tyres of any size touch the same road.
constexpr float kRoad = 94;
// The shells' lower edge. The shading and the skirts are measured from it, so a new shell should
// end here as well.
constexpr float kSill = 82;

/// One of the five body shapes, and the points where its trims are bolted on.
struct Silhouette {
    // SVG path data in the car's own coordinates, not relative to the anchor points below.
    std::string_view shell, windows, gloss, headlight, tailLight;
    // Each of these becomes the origin of the group that draws the part, so moving a point moves
    // the whole part.
    glm::vec2 bonnet, deck, roof;
    // Only x is stored; the height of an axle follows from the radius of its wheel.
    float rearAxle, frontAxle;
    float rearWheel, frontWheel;  ///< Radii.
};

const std::array<Silhouette, 5> kSilhouettes = {{
    {.shell = "M19 82Q13 82 13 75V60L20 35Q22 28 31 28H66Q73 28 77 34L89 52L105 55Q115 58 115 68V76Q115 82 108 82Z",
     .windows = "M25 52L29 38Q30 36 33 36H46V52ZM53 36H65Q68 36 70 39L79 52H53Z",
     .gloss = "M24 58H84M92 58L101 60",
     .headlight = "M106 62Q113 62 113 70H106Q103 66 106 62Z",
     .tailLight = "M14 60H20V69H14Z",
     .bonnet = {98, 54},
     .deck = {23, 33},
     .roof = {56, 28},
     .rearAxle = 36,
     .frontAxle = 92,
     .rearWheel = 14,
     .frontWheel = 14},
    {.shell = "M15 82Q8 82 8 74Q7 58 18 56Q34 34 57 34Q74 34 87 53Q120 55 121 73Q121 82 113 82Z",
     .windows = "M31 55Q39 44 50 42V55ZM56 41Q69 41 78 55H56Z",
     .gloss = "M20 61H84Q96 60 103 62",
     .headlight = "M107 62Q116 63 118 71Q107 71 107 62Z",
     .tailLight = "M9 62H16Q16 69 8 69Z",
     .bonnet = {97, 55},
     .deck = {19, 56},
     .roof = {57, 34},
     .rearAxle = 33,
     .frontAxle = 95,
     .rearWheel = 14,
     .frontWheel = 14},
    {.shell = "M12 80L7 68V48L16 49L46 34H68L79 50L122 52L118 68L121 82H20Z",
     .windows = "M32 51L48 41H64L71 51Z",
     .gloss = "M18 56H106",
     .headlight = "M111 57H120L118 66H111Z",
     .tailLight = "M8 56H13V66H8Z",
     .bonnet = {96, 50},
     .deck = {17, 48},
     .roof = {57, 34},
     .rearAxle = 33,
     .frontAxle = 98,
     .rearWheel = 17,
     .frontWheel = 13.5f},
    {.shell = "M11 82L6 68L8 53L30 50L50 40H68L92 55L113 63L124 74L120 82Z",
     .windows = "M40 53L52 45H67L84 57Z",
     .gloss = "M15 58L34 56M88 60L101 63",
     .headlight = "M107 65L114 67L119 73L110 71Z",
     .tailLight = "M8 59H17L13 65H7Z",
     .bonnet = {98, 58},
     .deck = {18, 52},
     .roof = {57, 40},
     .rearAxle = 31,
     .frontAxle = 96,
     .rearWheel = 15.5f,
     .frontWheel = 14},
    {.shell = "M12 82L5 70L9 58Q14 53 22 52L14 30L26 33L44 47Q54 36 66 39Q78 42 84 57Q104 52 113 65L125 78V82Z",
     .windows = "M45 54Q54 40 66 42Q77 45 82 59Q62 60 45 54Z",
     .gloss = "M22 38L34 48M90 61Q98 59 104 62",
     .headlight = "M110 66L113 66L121 75H115Z",
     .tailLight = "M9 60H17L14 67H6Z",
     .bonnet = {98, 55},
     .deck = {19, 52},
     .roof = {58, 39},
     .rearAxle = 31,
     .frontAxle = 97,
     .rearWheel = 16,
     .frontWheel = 14.5f},
}};

// Picks a contrasting colour for stripes and skirts. Green weighs most in the brightness: full
// yellow gives 0.3 + 0.6 = 0.9 and gets slate, while full red gives 0.3 and gets white.
Color Accent(Color paint) {
    const float brightness = 0.3f * paint.r + 0.6f * paint.g + 0.1f * paint.b;
    return brightness > 0.72f ? Slate : White;
}

/// A lip on the third trim, a wing on the fourth and a double wing on the fifth.
void DrawWing(Drawing& drawing, glm::vec2 deck, int trim, Color paint) {
    drawing.Group({.x = deck.x, .y = deck.y}, [&] {
        if (trim == 2) drawing.Path("M16 3L-8 -14L-14 -12L-7 7Z", Solid(paint, 4));
        if (trim < 3) return;
        // The strut's foot lies below the deck point, where the shell covers it later, and the
        // wing drawn next covers its top.
        drawing.Tube("M4 2L0 -13", kIron, 4, 3);
        if (trim == 4) drawing.Path("M-14 -29L9 -24L8 -19L-6 -20L-4 -14H-12Z", Solid(Gold, 4));
        drawing.Path("M-14 -20L15 -15Q17 -10 12 -10L-12 -11Z", Solid(paint, 4));
    });
}

/// A scoop from the second trim, which the fourth turns into a blower; a roof intake on the fifth.
void DrawIntakes(Drawing& drawing, const Silhouette& shape, int trim, Color paint) {
    // The turn of 6 degrees tips the parts forward to follow the slope of the bonnet.
    drawing.Group({.x = shape.bonnet.x, .y = shape.bonnet.y, .turn = 6}, [&] {
        if (trim >= 3) {
            drawing.Rect(-6, -8, 13, 12, 1, Solid(kIron, 3.5f));
            drawing.Path("M-9 -8Q-9 -16 0 -17H11V-8Z", Solid(kChrome, 3.5f));
            drawing.Ellipse(11, -12.5f, 2.5f, 4.5f, Flat(Red, kDetail));
        } else if (trim >= 1) {
            drawing.Path("M-13 3Q-9 -13 10 -13L8 4Z", Solid(kChrome, 4));
        }
    });
    if (trim < 4) return;
    drawing.Group({.x = shape.roof.x, .y = shape.roof.y},
                  [&] { drawing.Path("M-14 4Q-8 -10 9 -10L6 4Z", Solid(paint, 4)); });
}

void DrawSkirts(Drawing& drawing, const Silhouette& shape, int trim, Color paint) {
    if (trim < 2) return;
    // The skirt starts at the rear axle and runs 27 past the front one. On the first shape that is
    // x = 36 to 119, so once the wheels are drawn over it a lip still shows ahead of the front
    // wheel.
    drawing.Rect(shape.rearAxle, kSill - 3, shape.frontAxle - shape.rearAxle + 27, 7, 3, Solid(Accent(paint), 3.5f));
    if (trim >= 3) drawing.Tube("M22 80L9 78", kChrome, 5, 3);
}

void DrawWheel(Drawing& drawing, float axle, float radius, Color rim) {
    // The origin moves to the hub. A radius of 17 puts it at y = 77 and one of 13.5 at 80.5, and
    // both tyres reach down to 94.
    drawing.Group({.x = axle, .y = kRoad - radius}, [&] {
        drawing.Circle(0, 0, radius, Solid(kRubber));
        drawing.Circle(0, 0, radius * 0.6f, Solid(rim, 2));
        // The holes scale with the wheel: at radius 14 they are 1.4 in radius and sit 4.6 from the
        // hub, inside a rim of 8.4.
        drawing.Around(5, [&] { drawing.Circle(0, -radius * 0.33f, radius * 0.1f, Flat(Slate)); });
    });
}

}  // namespace

void DrawCar(Drawing& drawing, const CarProfile& car) {
    const Silhouette& shape = kSilhouettes.at(car.grade.shape);
    const int trim = car.grade.trim;

    // Both go before the shell, which hides the feet of the parts so that they seem to grow out of
    // the bodywork.
    DrawWing(drawing, shape.deck, trim, car.paint);
    DrawIntakes(drawing, shape, trim, car.paint);
    // This is the fill alone. The outline waits until the details are on, so that they can't paint
    // over it.
    drawing.Path(shape.shell, Solid(car.paint, 0));
    drawing.Rect(shape.rearAxle, kSill - 7, shape.frontAxle - shape.rearAxle, 7, 0, Flat(Deeper(car.paint, 0.7f)));
    // The stripe marks trims 1 and 3.
    if (trim % 2 == 1) drawing.Path("M22 68H102", Line(Accent(car.paint), 4));
    drawing.Path(shape.gloss, Gloss(kDetail));
    // An empty `std::function` throws when called, hence the test. The livery isn't clipped to the
    // shell, so it has to keep within the bodywork itself; the windows and lights drawn next will
    // cover it.
    if (car.livery) car.livery();
    drawing.Path(shape.windows, {.fill = Lighter(kGlass, 0.6f), .fillBottom = Darker(kGlass, 0.15f), .lineWidth = 3});
    drawing.Path(shape.headlight, Flat(Color::Hex(0xfff3a8), 2));
    drawing.Path(shape.tailLight, Flat(Color::Hex(0xff3030), 2));
    drawing.Path(shape.shell, Line(Ink, kOutline));
    DrawSkirts(drawing, shape, trim, car.paint);

    const Color rim = trim == 4 ? Gold : kChrome;
    DrawWheel(drawing, shape.rearAxle, shape.rearWheel, rim);
    DrawWheel(drawing, shape.frontAxle, shape.frontWheel, rim);
    // The flame sits by the mouth of the exhaust pipe, which ends at (9, 78) and is there from
    // trim 3.
    if (trim == 4) DrawFlame(drawing, {.x = 10, .y = 80, .turn = -150, .scale = 0.6f});
}

}  // namespace content::sprites
