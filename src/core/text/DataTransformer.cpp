/*
 * Parses lists separated by semicolons, and converts amounts to short texts with a suffix and
 * back. Both directions walk the same suffix string, where each further letter stands for another
 * factor of 1000, so its order matters to both.
 */
#include "core/text/DataTransformer.h"

#include <cctype>
#include <iostream>

#include "core/Prelude.h"
#include "engine/platform/MetricFormat.h"
#include "engine/platform/Parse.h"

namespace core {

namespace {

/// For 1000, and each further power of it.
constexpr std::string_view kSuffixes = "KMBTPE";

template <class Number>
std::vector<Number> ParseList(std::string_view input) {
    // Skipped pieces leave no gap: "5;x;7" gives 5 and 7, so later numbers move up one place.
    std::vector<Number> numbers;
    for (const std::string& piece : Split(input, ';')) {
        if (const std::optional<Number> number = ParseNumber<Number>(piece)) {
            numbers.push_back(*number);
        } else {
            std::cout << "Uygun formatta degil: " << piece << std::endl;
        }
    }
    return numbers;
}

}  // namespace

std::vector<int> DataTransformer::ParseDataToInt(std::string_view input) {
    return ParseList<int>(input);
}

std::vector<float> DataTransformer::ParseDataToFloat(std::string_view input) {
    return ParseList<float>(input);
}

std::string DataTransformer::ToMetric(std::int64_t number) {
    if (number < 1000) return std::to_string(number);

    const auto size = static_cast<std::uint64_t>(number);
    std::size_t suffix = 0;
    std::uint64_t unit = 1000;
    // For 1500000 the unit goes from 1000 to 1000000 and the suffix from K to M, giving 150
    // hundredths and "1.50M". The largest 64-bit number stops at a unit of 10^18, which is the
    // last suffix, so the index stays in range.
    for (; size / unit >= 1000; unit *= 1000) ++suffix;
    const std::uint64_t hundredths = HundredthsOf(size, unit);
    return fmt::format("{}.{:02}{}", hundredths / 100, hundredths % 100, kSuffixes[suffix]);
}

std::int64_t DataTransformer::FromMetric(std::string_view metricValue) {
    const std::string_view text = Trim(metricValue);
    double multiplier = 1;
    for (const char suffix : kSuffixes) {
        multiplier *= 1000;
        // Lower-case suffixes count as well. The cast is needed because toupper is undefined for
        // negative char values.
        if (text.empty() || std::toupper(static_cast<unsigned char>(text.back())) != suffix) continue;
        const std::optional<double> number = ParseNumber<double>(text.substr(0, text.size() - 1));
        if (!number) throw Error("Geçersiz sayı formatı.");
        return Saturate<std::int64_t>(*number * multiplier);
    }
    const std::optional<std::int64_t> number = ParseNumber<std::int64_t>(text);
    if (!number) throw Error("Geçersiz metrik değer.");
    return *number;
}

int DataTransformer::GetRoundedPrice(int price) {
    // A price of 2010 shows as "2.01K" and comes back as 2009. The highest int shows as "2.15B",
    // which is more than an int holds, hence the clamp.
    return Saturate(static_cast<double>(FromMetric(ToMetric(price))));
}

}  // namespace core
