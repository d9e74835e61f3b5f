/*
 * Adds, spends and locks the skip-its and checks the events this raises, the spending report and
 * what is kept over a restart. The component is placed first, and `raised` then collects its
 * events as short texts in one list, so the tests compare their order across events as well as
 * their values.
 */
#include "services/ServicesTest.h"
#include "services/skipits/SkipItsController.h"

namespace services {
namespace {

using namespace testing;
using SkipIts = SkipItsController;

class SkipItsTest : public ServicesTest {
protected:
    SkipItsTest() {
        Place<SkipIts>();
        SkipIts::OnAmountChanged.Add([this](int amount) { raised.push_back(fmt::format("amount {}", amount)); });
        SkipIts::OnAdded.Add(
            [this](int count, const std::string&) { raised.push_back(fmt::format("added {}", count)); });
        SkipIts::OnUsed.Add([this](const std::string& location) { raised.push_back("used " + location); });
        SkipIts::OnNotEnough.Add([this] { raised.push_back("not enough"); });
        SkipIts::OnUseLockChanged.Add([this](bool locked) { raised.push_back(locked ? "locked" : "unlocked"); });
    }

    std::vector<std::string> raised;
};

TEST_F(SkipItsTest, TheLastOneIsSpentAndReportedAndThenThereAreNone) {
    SkipIts::Add(1);
    SkipIts::Use("RV_Bin");
    SkipIts::Use("RV_Bin");

    // Adding raises its own event before the new amount; spending raises the amount before the
    // use. The second use finds 0 and changes nothing.
    EXPECT_THAT(raised, ElementsAre("added 1", "amount 1", "amount 0", "used RV_Bin", "not enough"));
    EXPECT_THAT(heard.TakeReports(),
                ElementsAre(HasSubstr(
                    R"("amount":-1,"balance":0,"category":"SkipIts","source":"RV_Bin","currency":"SkipIts")")));
}

TEST_F(SkipItsTest, TheLockKeepsThemUntilMoreAreAdded) {
    SkipIts::Add(2);
    raised.clear();
    SkipIts::ToggleUseLock();
    SkipIts::Use("RV_Bin");
    EXPECT_FALSE(SkipIts::IsAvailable());

    // Adding lifts the lock first and then counts. The refused use raised nothing, so the amount
    // is 2 + 1 = 3.
    SkipIts::Add(1);
    EXPECT_TRUE(SkipIts::IsAvailable());
    EXPECT_THAT(raised, ElementsAre("locked", "unlocked", "added 1", "amount 3"));
}

TEST_F(SkipItsTest, EveryChangeSurvivesBeingKilled) {
    SkipIts::Add(3);
    SkipIts::Use("RV_Bin");
    SkipIts::ToggleUseLock();
    Step();

    // Restarts on the same data folder; the new component must find 3 - 1 = 2 and the lock.
    Start();
    Place<SkipIts>();

    EXPECT_EQ(*SkipIts::Amount, 2);
    EXPECT_TRUE(*SkipIts::IsUseLocked);
}

}  // namespace
}  // namespace services
