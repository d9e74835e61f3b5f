/*
 * Checks what the parts on the board earn, how often, and what a combo of merges adds. Open parts
 * pay by level times the income multiplier, one payment per part on the board and one sum in
 * another scene. The tests feed in remote lists and feature files that are short, incomplete or
 * out of range. The combo tests set the idle income to 0, so that a change in the coins can come
 * from the combo alone.
 */
#include "play/board/BoardTest.h"

namespace merge {
namespace {

using engine::Json;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class Income : public BoardTest {
protected:
    /// Each change of the balance in the next tick.
    std::vector<std::int64_t> NextTick() {
        // The observer stays registered after this method returns, so the list and the last
        // balance are shared with it. References to locals would dangle at the next payment.
        auto payments = std::make_shared<std::vector<std::int64_t>>();
        core::DataManager::Instance().ObservableMoney._observers.Add(
            [payments, last = std::make_shared<std::int64_t>(Coins())](const core::Money& money) {
                // Notes the difference and moves the last balance on in one go. A notice that
                // leaves the coins as they were is skipped.
                if (money.Coin != *last) payments->push_back(money.Coin - std::exchange(*last, money.Coin));
            });
        // Five seconds outlast the usual interval of four. If nothing is paid in that time, the
        // result is empty.
        RunUntil([&] { return !payments->empty(); }, 5);
        return *payments;
    }

    void LeaveTheBoard() {
        Scenes::Define("Elsewhere", [] {});
        Scenes::Load("Elsewhere");
        WaitForScene("Elsewhere");
    }

    // The last entry is a closed box and pays nothing, so at a multiplier of 1 the board earns 1 +
    // 2 + 5 = 8.
    const Board board{{0, Body, 1}, {1, Engine, 2}, {2, Tires, 5}, {3, Body, 9, false}};
};

TEST_F(Income, EachPartPaysOnTheBoardAndTheSumIsPaidElsewhere) {
    Start({.board = board, .patch = R"({"ObservableUIData": {"incomeMultipler": 3}})"});
    EXPECT_THAT(NextTick(), ElementsAre(3, 6, 15));
    const double firstTick = Time::Now();
    Wait(0.3);
    EXPECT_THAT(TextsOf("Tile2"), Contains("+15"));
    NextTick();
    EXPECT_NEAR(Time::Now() - firstTick, 4, 0.04);

    LeaveTheBoard();
    // The same tick as one sum: 8 times the multiplier 3.
    EXPECT_THAT(NextTick(), ElementsAre(24));
}

TEST_F(Income, ShortRemoteListsGiveTheirLastEntryButTheSumSkipsUnlistedParts) {
    UseRemote({{"item_idle_income", "1.5;2.5"}, {"income_multiplier", "1"}});
    Start({.board = board, .patch = R"({"ObservableUIData": {"incomeMultipler": 7}})"});
    // Levels 1 and 2 find 1.5 and 2.5 in the list, and level 5 takes the last entry. Each payment
    // is rounded down on its own, which gives 1, 2 and 2.
    EXPECT_THAT(NextTick(), ElementsAre(1, 2, 2));
    LeaveTheBoard();
    // Away from the board, level 5 has no entry and drops out. The rest is added up before
    // rounding: 1.5 + 2.5 = 4.
    EXPECT_THAT(NextTick(), ElementsAre(4));
}

TEST_F(Income, AFeatureFileWithoutAnAnalyticsValueStillSetsTheIntervalAndPays) {
    const Json written = {
        {"idle_income.json", {{"idle_income_frequency", 2}, {"test_parameter_1", "spring"}, {"test_parameter_2", 3}}},
        {"event_params.json", {{"event_param_string", "summer"}, {"event_param_int", 5}}},
    };
    const struct {
        const char *file, *key;
        Json reported;
    } cases[] = {
        {"idle_income.json", "test_parameter_1", "NA"},
        {"idle_income.json", "test_parameter_2", -1},
        {"event_params.json", "event_param_string", "NA"},
        {"event_params.json", "event_param_int", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        // A fresh copy for each case, so that one key is missing at a time.
        Json files = written;
        files[c.file].erase(c.key);
        UseRemote(Json::object(), {{"clok/idle_income.json", files["idle_income.json"].dump()},
                                   {"clok/event_params.json", files["event_params.json"].dump()}});
        Start({.board = board});
        EXPECT_THAT(heard.TakeErrors(), ElementsAre(HasSubstr(c.key)));

        Json params = {{"idle_income_frequency", 2}};
        // The event joins the values of both files. The missing one shows up as "NA" if it is a
        // text and as -1 if it is a number.
        for (const char* file : {"idle_income.json", "event_params.json"})
            for (const auto& [key, value] : written[file].items())
                if (key != "idle_income_frequency") params[key] = key == c.key ? c.reported : value;
        EXPECT_THAT(TakeEvents("fileConfigParams"), ElementsAre(params));

        EXPECT_THAT(NextTick(), ElementsAre(1, 2, 5));
        const double firstTick = Time::Now();
        NextTick();
        EXPECT_NEAR(Time::Now() - firstTick, 2, 0.04);
    }
}

TEST_F(Income, AFileNumberThatAnIntegerCannotHoldKeepsItsDefault) {
    // The first two numbers would become 1 and 4 if they were cut to 32 bits, and the third is one
    // more than an int holds. As 4 is also the default interval, the second case shows itself only
    // in the errors and in the reported -1. A negative number does fit: it is reported as it
    // stands, but the interval stays at 4.
    const struct {
        const char* written;
        double interval;
        Json reported;
        bool isRefused;
    } cases[] = {
        {"4294967297", 4, -1, true}, {"4294967300", 4, -1, true}, {"2147483648", 4, -1, true},
        {"-3", 4, -3, false},        {"2", 2, 2, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.written);
        const std::string number = c.written;
        UseRemote(
            Json::object(),
            {{"clok/idle_income.json", R"({"idle_income_frequency": )" + number +
                                           R"(, "test_parameter_1": "spring", "test_parameter_2": )" + number + "}"},
             {"clok/event_params.json", R"({"event_param_string": "summer", "event_param_int": )" + number + "}"}});
        Start({.board = board});
        if (c.isRefused) {
            EXPECT_THAT(heard.TakeErrors(), ElementsAre(HasSubstr("idle_income_frequency"),
                                                        HasSubstr("test_parameter_2"), HasSubstr("event_param_int")));
        }
        const Json params = {{"idle_income_frequency", c.interval},
                             {"test_parameter_1", "spring"},
                             {"test_parameter_2", c.reported},
                             {"event_param_string", "summer"},
                             {"event_param_int", c.reported}};
        EXPECT_THAT(TakeEvents("fileConfigParams"), ElementsAre(params));

        // The first tick only sets the starting point, so that a whole interval is measured from
        // one tick to the next.
        NextTick();
        const double firstTick = Time::Now();
        NextTick();
        EXPECT_NEAR(Time::Now() - firstTick, c.interval, 0.04);
    }
}

TEST_F(Income, AHugeAmountSaturates) {
    UseRemote({{"item_idle_income", "1000000000000"}});
    Start({.board = {{0, Body, 1}}});
    // The payment stops at the largest int instead of wrapping round.
    EXPECT_THAT(NextTick(), ElementsAre(std::numeric_limits<int>::max()));
}

TEST_F(Income, AComboPaysByTheLastEntryOfAShortList) {
    // The last entry counts because five wins are past the end of these lists. The minimum lifts
    // the prize to 300, the maximum cuts it to 120, and the multiplier takes a quarter of the 4000
    // coins.
    const struct {
        const char *key, *list;
        int prize;
    } cases[] = {
        {"combo_min_amount_level", "1;300", 300},
        {"combo_max_amount_level", "999;120", 120},
        {"combo_multiplier_level", "1;0.25", 1000},
    };
    // The level 9 body keeps the merges below the car's own part, so no level-up gets in the way.
    Board pairs{{6, Body, 9}};
    for (int tile = 0; tile < 6; ++tile) pairs.push_back({tile, Body, 1});
    for (const auto& c : cases) {
        UseRemote({{"item_idle_income", "0"}, {c.key, c.list}});
        Start({.board = pairs, .coins = 4000, .wins = 5, .tiles = 7});
        for (int tile = 0; tile < 6; tile += 2) Drag(TileName(tile), TileName(tile + 1));
        Wait(5.1);
        EXPECT_EQ(Coins(), 4000 + c.prize) << c.key << " " << c.list;
    }
}

TEST_F(Income, AComboPaysTheSameAtAnyFrameRate) {
    UseRemote({{"item_idle_income", "0"}});
    Board pairs{{14, Body, 9}};
    for (int tile = 0; tile < 14; ++tile) pairs.push_back({tile, Body, 1});

    // Three to five merges pay once the combo has run out, the sixth pays at once, and a seventh
    // adds nothing. Merges 4 s apart still belong together, while at 5.1 s each one stands alone
    // and even four earn nothing.
    const struct {
        int merges;
        double secondsApart;
        int atOnce, inTheEnd;
    } cases[] = {
        {2, 1, 0, 0}, {3, 1, 0, 200}, {5, 4, 0, 200}, {6, 1, 200, 200}, {7, 1, 200, 200}, {4, 5.1, 0, 0},
    };
    for (const int rate : {30, 60, 144}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(fmt::format("{} merges at {} frames a second", c.merges, rate));
            framesPerSecond = rate;
            Start({.board = pairs, .coins = 4000, .tiles = 15});
            for (int merge = 0; merge < c.merges; ++merge) {
                Wait(c.secondsApart);
                // Tiles 0 to 13 form seven pairs, and each merge uses up its own: 0 on 1, then 2
                // on 3, up to 12 on 13.
                Drag(TileName(2 * merge), TileName(2 * merge + 1));
            }
            EXPECT_EQ(Coins(), 4000 + c.atOnce);
            Wait(5.1);
            EXPECT_EQ(Coins(), 4000 + c.inTheEnd);
            EXPECT_FALSE(IsVisible("Combo"));
        }
    }
}

}  // namespace
}  // namespace merge
