// Draws the game's artwork as grids of pictures, one PNG for each sheet, and writes its sounds as WAV files.

#include <filesystem>

#include "ContactSheet.h"
#include "content/sounds/Sounds.h"
#include "engine/platform/Display.h"
#include "engine/render/Png.h"
#include "engine/scene/Engine.h"

namespace sheets {
namespace {

/// Asked for like a sheet, and written as a folder.
constexpr const char* kSounds = "sounds";

// The sounds have a line of their own because they are not in the list of sheets.
void PrintUsage(std::FILE* out) {
    fmt::print(out, "Usage: contact_sheet DIR [SHEET...]\nWrites DIR/SHEET.png for the named sheets, or for all:\n");
    for (const auto& [name, draw] : SheetEntry::All()) fmt::print(out, "  {}\n", name);
    fmt::print(out, "  {0} (DIR/{0}/NAME.wav)\n", kSounds);
}

void WriteSheets(const std::filesystem::path& folder, const std::vector<std::string>& names) {
    // All names are checked before anything is written, so one wrong name leaves the disk as it
    // was.
    for (const std::string& name : names)
        if (name != kSounds && !SheetEntry::All().contains(name))
            throw Error("There is no sheet named \"{}\"; --help lists them", name);
    // No names at all means everything, the sounds included.
    const auto isWanted = [&](const std::string& name) { return names.empty() || std::ranges::count(names, name) > 0; };

    std::filesystem::create_directories(folder);
    if (isWanted(kSounds)) {
        content::WriteSounds(folder / kSounds);
        fmt::print("{}\n", (folder / kSounds).string());
    }

    Display display({.width = kScreenWidth,
                     .height = kScreenHeight,
                     .offscreen = true,
                     .smoothing = DisplayOptions::Smoothing::Never});
    Renderer renderer(display);
    // Goes through the map and not through `names`, so sheets come out in alphabetical order, and
    // a name given twice is drawn once.
    for (const auto& [name, draw] : SheetEntry::All()) {
        if (!isWanted(name)) continue;
        // The engine is declared before the sheet and so is destroyed after it. The display and
        // the renderer are shared by all sheets.
        Engine engine;
        ContactSheet sheet(renderer);
        draw(sheet);
        const std::filesystem::path file = folder / (name + ".png");
        SavePng(sheet.Compose(), file);
        fmt::print("{}\n", file.string());
    }
}

}  // namespace
}  // namespace sheets

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    // Only the first argument is looked at. Asking for help prints to stdout and returns 0; no
    // arguments, or another word that starts with a dash, prints the same text to stderr and
    // returns 2. Errors while writing return 1.
    if (arguments.empty() || arguments.front().starts_with('-')) {
        const bool isAsked = !arguments.empty() && (arguments.front() == "--help" || arguments.front() == "-h");
        sheets::PrintUsage(isAsked ? stdout : stderr);
        return isAsked ? 0 : 2;
    }
    try {
        sheets::WriteSheets(arguments.front(), {arguments.begin() + 1, arguments.end()});
    } catch (const std::exception& error) {
        fmt::print(stderr, "contact_sheet: {}\n", error.what());
        return 1;
    }
}
