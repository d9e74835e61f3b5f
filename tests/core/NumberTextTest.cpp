/*
 * Checks the conversions between numbers and the texts shown for them: separated lists, metric
 * amounts, prices and race placements. The tables concentrate on the edges, where rounding,
 * truncation or overflow decides the outcome. The functions are static and need no engine, so
 * these are plain tests without a fixture.
 */
#include <gmock/gmock.h>

#include "core/text/DataTransformer.h"
#include "core/text/RaceUtilities.h"

using namespace core;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::ThrowsMessage;

namespace {

TEST(NumberText, ListsSkipAndReportWhatDoesNotParse) {
    testing::internal::CaptureStdout();
    const std::vector<int> whole = DataTransformer::ParseDataToInt("10; +20 ;;x;-3");
    // Splitting at the semicolons gives an empty entry and an x, one line of output for each. The
    // spaces around +20 do no harm.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Uygun formatta degil: \nUygun formatta degil: x\n");
    EXPECT_THAT(whole, ElementsAre(10, 20, -3));
    EXPECT_THAT(DataTransformer::ParseDataToInt("1.5;3000000000;+-1"), IsEmpty());
    // A comma is not a decimal point, so "1,5" is dropped whole, and 1e99 is too large for a
    // float.
    EXPECT_THAT(DataTransformer::ParseDataToFloat(".5;1e2;1,5;nan;1e99"), ElementsAre(0.5f, 100));
}

TEST(NumberText, CoinsHaveTwoDecimalsAndASuffix) {
    const struct {
        std::int64_t number;
        const char* text;
    } cases[] = {
        {-5000, "-5000"},     {999, "999"},         {1000, "1.00K"},          {1125, "1.13K"},      {1234, "1.23K"},
        {999999, "1000.00K"}, {1'000'000, "1.00M"}, {2'500'000'000, "2.50B"}, {INT64_MAX, "9.22E"},
    };
    for (const auto& c : cases) EXPECT_EQ(DataTransformer::ToMetric(c.number), c.text);
}

TEST(NumberText, MetricTextsAreReadBackTruncated) {
    const struct {
        const char* text;
        std::int64_t number;
    } cases[] = {{"750", 750}, {" 2.5m ", 2'500'000}, {"1000.00K", 1'000'000}, {"2.01K", 2009}, {"99E", INT64_MAX}};
    for (const auto& c : cases) EXPECT_EQ(DataTransformer::FromMetric(c.text), c.number);

    using Failure = std::runtime_error;
    EXPECT_THAT([] { DataTransformer::FromMetric("xK"); }, ThrowsMessage<Failure>("Geçersiz sayı formatı."));
    EXPECT_THAT([] { DataTransformer::FromMetric(""); }, ThrowsMessage<Failure>("Geçersiz metrik değer."));
}

TEST(NumberText, APriceIsWhatItsTextShowsAndNeverTurnsNegative) {
    EXPECT_EQ(DataTransformer::GetRoundedPrice(999), 999);
    // 1234 shows as 1.23K, which reads back as 1230.
    EXPECT_EQ(DataTransformer::GetRoundedPrice(1234), 1230);
    // Shown as 2.15B, which is above the largest int of 2147483647, so the price is held at that
    // limit.
    EXPECT_EQ(DataTransformer::GetRoundedPrice(2'146'000'000), INT32_MAX);
}

TEST(NumberText, OnlyThePodiumHasItsOwnSuffixes) {
    const std::pair<int, const char*> cases[] = {{0, "error"}, {1, "1st"}, {2, "2nd"}, {3, "3rd"}, {21, "21th"}};
    for (const auto& [place, text] : cases) EXPECT_EQ(RaceUtilities::PlacementWithSuffix(place), text);
}

}  // namespace
