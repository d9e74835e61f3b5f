/*
 * Holds nine levels, for three kinds of furnishing in each of three rooms. An upgrade hands the
 * three counters of its kind to Raise, which adds 1 to that of the given room.
 */
#pragma once

#include "engine/reflect/Describe.h"

namespace legacy {

/// The furnishing of three rooms, whose initials prefix their levels. Nothing holds or saves it.
struct WaitingRoom {
    enum class Room { WaitingRoom, RelaxingRoom, CareRoom };

    int WRCouchLevel = 0, WRDecorLevel = 0, WRWallLevel = 0;
    int RRCouchLevel = 0, RRDecorLevel = 0, RRWallLevel = 0;
    int CRCouchLevel = 0, CRDecorLevel = 0, CRWallLevel = 0;
    // One price for each kind, shared by the rooms. Upgrades neither check nor change it.
    int CouchPrice = 600, DecorPrice = 600, WallPrice = 600;

    void UpgradeCouch(Room room) { Raise(room, WRCouchLevel, RRCouchLevel, CRCouchLevel); }
    void UpgradeDecor(Room room) { Raise(room, WRDecorLevel, RRDecorLevel, CRDecorLevel); }
    void UpgradeWall(Room room) { Raise(room, WRWallLevel, RRWallLevel, CRWallLevel); }

private:
    // The counters must come in the order waiting, relaxing, care: all are `int&`, so a mix-up
    // would still compile.
    static void Raise(Room room, int& waiting, int& relaxing, int& care) {
        if (room == Room::WaitingRoom) ++waiting;
        if (room == Room::RelaxingRoom) ++relaxing;
        if (room == Room::CareRoom) ++care;
    }
};
// A new field has to be added here too, or it goes undescribed.
BOOST_DESCRIBE_STRUCT(WaitingRoom, (),
                      (WRCouchLevel, WRDecorLevel, WRWallLevel, RRCouchLevel, RRDecorLevel, RRWallLevel, CRCouchLevel,
                       CRDecorLevel, CRWallLevel, CouchPrice, DecorPrice, WallPrice))

}  // namespace legacy
