/*
 * Exercises save slots that are kept as prefixed keys in Prefs and travel as lines of text. A test
 * sets plain keys, saves them to a slot, exports that slot and imports the text into another one,
 * then compares texts or numbers. Import and the loading of ready-made data are all or nothing:
 * one bad line leaves Prefs as they were.
 */
#include "debug/saves/PermanentSaveConfig.h"

#include <limits>

#include "engine/platform/Application.h"
#include "engine/storage/Prefs.h"
#include "support/Ends.h"
#include "support/EngineTest.h"
#include "support/TempDir.h"

using namespace debug;
using testing::HasSubstr;
using testing::ThrowsMessage;

class PermanentSave : public EngineTest {
protected:
    using enum PermanentSaveValueType;

    PermanentSave() { config.saveData = {{"Races", Int}, {"Timer", Float}, {"Place", String}}; }

    PermanentSaveConfig config;
};

TEST_F(PermanentSave, ASlotSurvivesExportAndImport) {
    Prefs::SetFloat("Timer", 0.1f);
    // The value holds the separator itself. It survives because the value is the last part of a
    // line and takes all that remains.
    Prefs::SetString("Place", "a;b;");
    config.SaveAllToSlot(0, "Mine");
    EXPECT_EQ(Prefs::GetString("name_PermanentSaveSlot0_"), "Mine");
    EXPECT_EQ(Prefs::GetFloat("PermanentSaveSlot0_Timer"), 0.1f);

    const std::string text = config.ExportFromSlot(0);
    // Races was never set and is exported as 0.
    EXPECT_EQ(text, "Mine;Races;Int;0\nMine;Timer;Float;0.1\nMine;Place;String;a;b;");
    config.ImportFromText(text, 1);
    EXPECT_EQ(config.ExportFromSlot(1), text);
    // Types may also be given by number, here 1 for Int, 2 for Float and 0 for String, and lines
    // may end in \r\n. The differing name on the second line does not rename the slot.
    config.ImportFromText("Mine;Races;1;0\r\nOther;Timer;2;0.1\r\nMine;Place;0;a;b;\r\n", 2);
    EXPECT_EQ(config.ExportFromSlot(2), text);

    config.DeleteSlot(1);
    EXPECT_EQ(config.GetSlotName(1), "");
    EXPECT_FALSE(Prefs::HasKey("PermanentSaveSlot1_Timer"));
}

TEST_F(PermanentSave, AnExportedNumberImportsAsTheSameNumberAndOutlastsARestart) {
    const TempDir dir;
    Restart({.dataDir = dir.Path()});
    const std::vector<Ends> rows = NumbersAtTheEnds();
    for (int row = 0; row < Count(rows); ++row) {
        Prefs::SetInt("Races", At(rows, row).whole);
        Prefs::SetFloat("Timer", At(rows, row).real);
        config.SaveAllToSlot(0, "Ends");
        // Slot 0 is the scratch slot, and row n lands in slot n + 1, so the rows don't overwrite
        // one another.
        config.ImportFromText(config.ExportFromSlot(0), row + 1);
    }
    // RemainingTime is not among the configured keys, so an import must take its keys from the
    // text.
    config.ImportFromText("Edge;RemainingTime;Float;3.4028235e38", 0);
    Prefs::Save();
    Step();

    // The same folder again, so the numbers below come from what was stored on disk.
    Restart({.dataDir = dir.Path()});
    for (int row = 0; row < Count(rows); ++row) {
        const std::string slot = PermanentSaveConfig::GetSlotKey(row + 1);
        const Ends imported{.whole = Prefs::GetInt(slot + "Races"), .real = Prefs::GetFloat(slot + "Timer")};
        EXPECT_EQ(Exactly(imported), Exactly({.whole = At(rows, row).whole, .real = At(rows, row).real}));
    }
    EXPECT_EQ(Prefs::GetFloat("PermanentSaveSlot0_RemainingTime"), std::numeric_limits<float>::max());
    Stop();
}

TEST_F(PermanentSave, WhatIsRefusedChangesNothing) {
    const std::string before = Prefs::ToJsonText();

    // The bad line stands between two good ones. Had the first been applied before the second was
    // checked, Place would show up in the comparison at the end.
    for (const std::string line :
         {"", "A;Races;Int", "A;Races;Long;1", "A;Races;3;1", "A;Races;Int;1.5", "A;Races;Int;1;2",
          "A;Races;Int;99999999999", "A;Races;Int;-2147483649", "A;Timer;Float;nan", "A;Timer;Float;-3.5e38"})
        EXPECT_THAT([&] { config.ImportFromText("A;Place;String;x\n" + line + "\nA;Races;Int;2", 0); },
                    ThrowsMessage<Error>(HasSubstr("Line 2")))
            << line;

    // A separator or line break in a name would split the exported line in the wrong place.
    for (const char* name : {"a;b", "a\nb", "a\r"}) EXPECT_THROW(config.SaveAllToSlot(0, name), Error);

    PermanentSavePreMadeSaveHolder holder;
    holder.preMadeSaveData = {{"Races", Int, "4"}, {"Timer", Float, "soon"}};
    EXPECT_THAT([&] { config.LoadDataFromPreMadeHolder(holder); }, ThrowsMessage<Error>(HasSubstr("Line 2: \"soon\"")));

    EXPECT_EQ(Prefs::ToJsonText(), before);
    EXPECT_FALSE(Application::IsQuitting());
}
