/*
 * Parses one layout line, a segment's words and then, after a colon, entries separated by commas.
 * An entry of one or two words names a group, which is expanded recursively; a longer one is a
 * single element. The result is a flat element list whose segment indexes are left at 0 for the
 * caller to fill. Malformed words throw `Error`.
 */
#include "race/track/TrackLayout.h"

#include "engine/platform/Parse.h"

namespace race {
namespace {

using Words = std::vector<std::string>;
using Elements = std::vector<TrackElementSpawnData>;

/// Groups may name groups; deeper than this, one must be naming itself.
constexpr int kDeepestGroup = 8;

Words WordsOf(std::string_view text) {
    Words words = Split(text, ' ');
    // Repeated or outer spaces leave empty words, so blank text yields no words at all.
    std::erase(words, "");
    return words;
}

float Number(std::string_view word) {
    const std::optional<float> number = ParseNumber<float>(word);
    if (!number) throw Error("\"{}\" is not a number", word);
    return *number;
}

TrackSegmentData ReadSegment(const Words& words) {
    if (words.empty()) throw Error("expected a segment's id");
    TrackSegmentData segment{.id = words[0]};
    for (std::size_t i = 1; i < words.size(); ++i) {
        if (words[i] != "flip" && words[i] != "tilt") throw Error("expected flip or tilt, not \"{}\"", words[i]);
        (words[i] == "flip" ? segment.isFlippedHorizontally : segment.endTilted) = true;
    }
    return segment;
}

// Needs at least three words, which `ReadEntries` ensures before calling.
TrackElementSpawnData ReadElement(const Words& words) {
    if (words.size() > 4) throw Error("{} has too many numbers", words[0]);
    return {.id = words[0],
            .normalizedDistance = Number(words[1]),
            .normalizedSidePosition = Number(words[2]),
            .additionalRotation = words.size() > 3 ? Number(words[3]) : 0};
}

// A side position of 0.4 with a rotation of 30 becomes -0.4 with -30.
TrackElementSpawnData Mirrored(TrackElementSpawnData element) {
    element.normalizedSidePosition = -element.normalizedSidePosition;
    element.additionalRotation = -element.additionalRotation;
    return element;
}

const TrackElementGroup& FindGroup(std::string_view id, const TrackElementGroups* groups) {
    if (groups)
        for (const TrackElementGroup& group : groups->groups)
            if (group.id == id) return group;
    throw Error("there is no group named \"{}\"", id);
}

// Sides combine through nesting: a group taken left inside another taken left is mirrored twice
// and ends up as written.
Elements ReadEntries(std::string_view text, const TrackElementGroups* groups, int depth) {
    Elements elements;
    for (const std::string& entry : Split(text, ',')) {
        const Words words = WordsOf(entry);
        if (words.empty()) continue;
        if (words.size() > 2) {
            elements.push_back(ReadElement(words));
            continue;
        }

        const std::string side = words.size() > 1 ? words[1] : "right";
        if (side != "left" && side != "right" && side != "both")
            throw Error("expected left, right or both, not \"{}\"", side);
        // The line itself is depth 0, so groups named at depth 8 still open and those at depth 9
        // throw, which ends endless recursion.
        if (depth > kDeepestGroup) throw Error("the group \"{}\" is inside itself", words[0]);
        for (const auto& element : ReadEntries(FindGroup(words[0], groups).elements, groups, depth + 1)) {
            // "both" passes both tests and adds each element as written, followed by its mirror
            // image.
            if (side != "left") elements.push_back(element);
            if (side != "right") elements.push_back(Mirrored(element));
        }
    }
    return elements;
}

}  // namespace

TrackLayoutLine ParseTrackLayoutLine(std::string_view line, const TrackElementGroups* groups) {
    // Without a colon the whole line describes the segment, and there are no elements.
    const std::size_t colon = line.find(':');
    const std::string_view entries = colon == std::string_view::npos ? "" : line.substr(colon + 1);
    return {ReadSegment(WordsOf(line.substr(0, colon))), ReadEntries(entries, groups, 0)};
}

}  // namespace race
