/*
 * Tests a bounded stack. RazEtager sets its room and empties it, SubTirer pushes and SubMuse pops
 * the last value pushed. A push beyond the room throws out_of_range. A pop on an empty stack shows
 * internal error 101 through the host and ends the program.
 */
#include "search/ClsEtager.h"
#include "RecordingHost.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(ClsEtagerTest, PopsInReverseOrderOfPushes)
{
    RecordingHost host;
    ClsEtager pile;
    pile.RazEtager(3);
    pile.SubTirer(10);
    pile.SubTirer(20);
    pile.SubTirer(30);
    int32_t v = 0;
    pile.SubMuse(v);
    EXPECT_EQ(v, 30);
    pile.SubTirer(40);
    pile.SubMuse(v);
    EXPECT_EQ(v, 40);
    pile.SubMuse(v);
    EXPECT_EQ(v, 20);
    pile.SubMuse(v);
    EXPECT_EQ(v, 10);
    EXPECT_TRUE(host.boxes.empty());
}

TEST(ClsEtagerTest, PushingBeyondTheRoomIsRefused)
{
    ClsEtager pile;
    pile.RazEtager(2);
    pile.SubTirer(1);
    pile.SubTirer(2);
    EXPECT_THROW(pile.SubTirer(3), std::out_of_range);
}

TEST(ClsEtagerTest, PoppingAnEmptyStackIsInternalError101AndEndsTheProgram)
{
    RecordingHost host;
    ClsEtager pile;
    pile.RazEtager(50);
    pile.SubTirer(7);
    // The stack was set to 50 and one value was pushed, so without this reset the pop would return
    // 7.
    pile.RazEtager(50); // a reset empties the stack
    int32_t v = 0;
    EXPECT_THROW(pile.SubMuse(v), RecordingHost::ProgrammeTermine);
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].text, "Erreur interne 101.\r\nImpossible de continuer      ");
    EXPECT_EQ(host.boxes[0].buttons, EngineHost::Buttons::Ok);
    EXPECT_EQ(host.boxes[0].icon, EngineHost::Icon::None);
}

} // namespace
