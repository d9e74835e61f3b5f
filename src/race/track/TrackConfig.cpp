/*
 * Turns layout lines into segments and elements, appended to the lists already loaded, and puts
 * the line's index before a parse error.
 */
#include "race/track/TrackConfig.h"

#include "race/track/TrackLayout.h"

namespace race {

void TrackConfig::OnLoaded() {
    for (int i = 0; i < Count(layout); ++i) {
        try {
            TrackLayoutLine line = ParseTrackLayoutLine(layout[i], elementGroups.get());
            for (TrackElementSpawnData& element : line.elements) {
                // The line's own segment is not yet counted: an open track's third line gives 2 -
                // 1 = 1.
                element.segmentIndex = Count(trackSegmentData) - FirstElementSegment();
                elementSpawnData.push_back(std::move(element));
            }
            trackSegmentData.push_back(std::move(line.segment));
        } catch (const Error& error) {
            throw Error("layout[{}]: {}", i, error.what());
        }
    }
}

}  // namespace race
