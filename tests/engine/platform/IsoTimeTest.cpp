#include "engine/platform/IsoTime.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(IsoTime, ReadsOffsetsAndFractions) {
    for (const char* text :
         {"2030-01-01T12:00:00.25Z", "2030-01-01T14:30:00.250+02:30", "2029-12-31T23:00:00.25-13:00"})
        EXPECT_EQ(FormatIsoTime(ParseIsoTime(text).value()), "2030-01-01T12:00:00.250+00:00") << text;
}

TEST(IsoTime, RefusesAnythingElse) {
    for (const char* text : {"", "soon", "2030-01-01", "2030-01-01T12:00:00", "2030-02-30T12:00:00Z",
                             "2030-01-01T25:00:00Z", "9999-01-01T12:00:00Z", "2030-01-01T12:00:00Z!"})
        EXPECT_FALSE(ParseIsoTime(text)) << text;
}

}  // namespace
}  // namespace engine
