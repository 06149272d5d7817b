// The horses room as the game opens it, with all six horses owned, hatched and grown, for tests of what the horses
// and their toys do in the real room.
#pragma once

#include "cats_room_fixture.hpp"

namespace Pet {
class Horse;
}

namespace pets_testing {

class HorsesRoomTest : public CatsRoomTest {
protected:
    HorsesRoomTest();

    // A horse with the room to itself: the others stand aside, it needs nothing and starts nothing by itself.
    Pet::Horse& LoneHorse(const std::string& name);
};

}  // namespace pets_testing
