// The widget kit, at the size that it has in the game's window.

#include "ContactSheet.h"
#include "content/sprites/Sprites.h"
#include "content/widgets/Widgets.h"

namespace sheets {
namespace {

using namespace content;
using namespace content::widgets;

// A named backdrop is tinted white, which leaves its own colours alone; with no name, the picture
// is a plain navy area.
SceneObject& Page(ContactSheet& sheet, const std::string& backdrop) {
    SceneObject& canvas = sheet.AddCanvas();
    Picture(canvas, "Backdrop", {}, backdrop, {.color = backdrop.empty() ? palette::Navy : kWhite, .stretch = true});
    return canvas;
}

// Fills the upper part of the page, in rows from y = 840 down to 300; `AddIndicators` takes the
// part below. Positions count from the middle of a canvas of 1080 x 1920. Three columns at -350, 0
// and 350, each 320 wide, reach from -510 to 510 with gaps of 30.
void AddButtons(SceneObject& page) {
    Button(page, "Normal", {.x = -350, .y = 840, .width = 320}, {.text = "CLAIM"});
    // Sends a pointer press with no release after it, so the button is still held down when the
    // picture is taken.
    Button(page, "Pressed", {.y = 840, .width = 320}, {.text = "DOWN"}).button->OnPointerDown({});
    PriceButton(page, "Disabled", {.x = 350, .y = 840, .width = 320}, {.text = "999.99K"})
        .button->SetInteractable(false);
    PriceButton(page, "Buy", {.x = -350, .y = 670, .width = 320}, {.text = "500"});
    AdvertButton(page, "Advert", {.y = 670, .width = 320});
    SkipItButton(page, "SkipIt", {.x = 350, .y = 670, .width = 320});

    Button(page, "Bin", {.x = -410, .y = 480, .width = 200, .height = 180},
           {.text = "2/5", .icon = "icons/bin", .color = palette::Red, .stacked = true});
    Button(page, "Race", {.x = -90, .y = 480, .width = 400, .height = 180},
           {.text = "RACE 7", .caption = "RIVAL Lv. 18", .icon = "icons/race_flag", .color = palette::Gold});
    IconButton(page, "Settings", {.x = 190, .y = 480}, {.icon = "icons/gear"});
    IconButton(page, "Garage", {.x = 320, .y = 480}, {.icon = "icons/garage", .color = palette::Blue});
    CloseButton(page, {.x = 450, .y = 480});

    // The two looks of a tab side by side: the chosen one has its own colour and full size, the
    // other is scaled to 0.8.
    Tab(page, "ColorTab", {.x = -350, .y = 300}, {.text = "PAINT", .color = kTabChosen});
    Tab(page, "StickerTab", {.y = 300}, {.text = "STICKERS"}).root.SetLocalScale(0.8f);
    PriceButton(page, "Small", {.x = 350, .y = 300, .width = 260, .height = 84}, {.text = "80K"});
}

void AddIndicators(SceneObject& page) {
    // Reaches from y = -930 to 170 on the page, which keeps it clear of the lowest buttons at 300.
    // The children count from the panel's middle, so their y = 450 is 70 on the page.
    SceneObject& panel = Panel(page, "Panel", {.y = -380, .width = -60, .height = 1100})->Object();
    Switch(panel, "Off", {.x = -380, .y = 450});
    Switch(panel, "On", {.x = -160, .y = 450}).toggle->SetOn(true);
    Pill(panel, "Money", {.x = 140, .y = 450}, {.text = "12.45K", .icon = "icons/coin"});
    Pill(panel, "Level", {.x = 390, .y = 450, .width = 190, .height = 68},
         {.text = "Lv. 17", .color = palette::Orange});

    Bar(panel, "Bar", {.x = -270, .y = 320}, {.amount = 0.6f, .text = "4"});
    Bar(panel, "Thin", {.x = -270, .y = 250, .height = 28}, {.color = palette::Green, .amount = 0.15f});
    Badge(panel, "Mark", {.x = 20, .y = 290});
    Badge(panel, "Count", {.x = 110, .y = 290}, {.text = "25", .color = palette::Navy});
    // The dial and its number are set separately and neither follows the other, so any pair of
    // values will do for a picture.
    const GaugeParts gauge = Gauge(panel, "Gauge", {.x = 330, .y = 260});
    gauge.fill->SetFillAmount(0.7f);
    gauge.label->SetText("164");

    float y = 120;
    // `y` is lowered inside the initializer, before the label takes it, so a line moves down by
    // its own size and not by that of the line above. A size of 40 would move it by 68 and make a
    // box 56 high.
    for (const float size : {font::Title, font::Heading, font::Body, font::Small})
        Label(panel, "Text", {.y = y -= size * 1.7f, .height = size * 1.4f}, {.text = "Engine level 7", .size = size});
    SceneObject& well = Well(panel, "Well", {.y = -380, .width = -80, .height = 220})->Object();
    Label(well, "Plain", {.size = -40},
          {.text = "Merge two parts of the same kind and level to make a better one.",
           .color = palette::Mist,
           .wrap = true,
           .plain = true});
}

// Spreads its content over the parts that `PopUp` returns: pictures and text go into the body, the
// main button into the footer. The refusal hangs on the root instead, at a y of -720, which is
// beyond half of the card's height of 1080.
void AddPopUp(SceneObject& page) {
    const PopUpParts card = PopUp(page, "PopUp", {.title = "CAR LEVEL UP!", .height = 1080});
    SunRays(card.body, "Rays", {.y = 120});
    Picture(card.body, "Part", {.y = 120, .size = 360}, "parts/body_15");
    Label(card.body, "Name", {.y = -180, .height = 80},
          {.text = "BODY LEVEL <color=#7DFFB9>15", .size = font::Heading});
    Label(Well(card.body, "Levels", {.y = -300, .width = 640, .height = 110})->Object(), "Text", {},
          {.text = "Lv. 37  >  Lv. 38"});
    const ButtonParts claim = Button(card.footer, "Claim", {}, {.text = "CLAIM"});
    Shine(claim.face, {}, -130);
    Hand(claim.root, "Hand", {.x = 160});
    TextButton(card.root, "NoThanks", {.y = -720}, "No thanks");
    // Comes last, so the card is complete when it is switched on. The caller then lets a quarter
    // of a second pass before the shot.
    card.root.SetActive(true);
}

void AddRanking(SceneObject& page) {
    Picture(page, "Cup", {.y = 600, .size = 300}, "cups/gold");
    Picture(page, "Cup", {.x = -260, .y = 560, .size = 200}, "cups/silver");
    Picture(page, "Cup", {.x = 260, .y = 560, .size = 200}, "cups/bronze");
    Header(page, "Header", {.y = 370}, {.text = "YOU WIN!"});
    Row(page, "Player", {.y = 180},
        {.rank = "1", .name = "YOU", .value = "Lv. 18", .avatar = "avatars/player", .flag = "", .highlighted = true});
    // Continues the player's row at a pitch of 124: place 1 would give y = 180, where the player
    // stands, place 2 gives 56 and place 6 gives -440. The place also picks the avatar and the
    // flag.
    for (int place = 2; place <= 6; ++place) {
        Row(page, "Rival", {.y = 304 - 124.0f * place},
            {.rank = std::to_string(place),
             .name = "Mika",
             .value = "Lv. 17",
             .avatar = fmt::format("avatars/avatar_{}", place),
             .flag = fmt::format("flags/flag_{}", place)});
    }
    PriceButton(page, "Claim", {.y = -630, .width = 520}, {.text = "1.25K"});
}

// Three pages, each in a cell as large as the screen. The sprites are defined first because the
// widgets ask for them by name. A page has to be filled before its `Shoot`, which empties the
// stage for the next one.
void DrawWidgets(ContactSheet& sheet) {
    DefineSprites();
    sheet.SetGrid(3, 540, 960);

    SceneObject& controls = Page(sheet, "");
    AddButtons(controls);
    AddIndicators(controls);
    // Gives the widgets time to settle after the changes made above, such as the held button and
    // the switch that was turned on.
    sheet.Run(1);
    sheet.Shoot();

    AddPopUp(Page(sheet, "backdrops/loading"));
    sheet.Run(0.25f);
    sheet.Shoot();

    AddRanking(Page(sheet, "backdrops/transition"));
    sheet.Shoot();
}

const SheetEntry kEntry("widgets", DrawWidgets);

}  // namespace
}  // namespace sheets
