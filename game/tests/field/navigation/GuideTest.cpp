/*
 * Checks the two lookups that turn a guide's resource type or a quest marker's kind into an image
 * path, including their different fallbacks: unknown types get the marker image, unknown kinds the
 * goal image.
 */
#include "field/navigation/Guide.h"

#include <gtest/gtest.h>

namespace {

using jqv::quest::e_QuestMarkerKind;
using jqv::quest::Guide;

TEST(GuideTest, EachResourceTypeNamesItsImageAndOthersTheMarker)
{
    // The position in this array is the numeric value of the resource type, so reordering the
    // enumeration breaks the test.
    const char* const expected[] = {"marker.png",    "signpos.png",   "trajectory.png", "goal.png",
                                    "warp.png",      "reserve00.png", "reserve01.png",  "reserve02.png",
                                    "reserve03.png", "reserve04.png"};
    for (int type = 0; type < 10; ++type) {
        EXPECT_EQ(Guide::getFileName(static_cast<Guide::ResourceType>(type)),
                  std::string("gui/quest/navigation/") + expected[type]);
    }
    // The values just past both ends of the table must fall back instead of reading outside it.
    EXPECT_EQ(Guide::getFileName(static_cast<Guide::ResourceType>(10)), "gui/quest/navigation/marker.png");
    EXPECT_EQ(Guide::getFileName(static_cast<Guide::ResourceType>(-1)), "gui/quest/navigation/marker.png");
}

TEST(GuideTest, EachMarkerKindNamesItsLabelAndOthersTheGoal)
{
    EXPECT_EQ(Guide::getLabelFileName(jqv::quest::kQuestMarkerGoal), "gui/quest/navigation/goal.png");
    EXPECT_EQ(Guide::getLabelFileName(jqv::quest::kQuestMarkerWarp), "gui/quest/navigation/warp.png");
    EXPECT_EQ(Guide::getLabelFileName(jqv::quest::kQuestMarkerReserve04),
              "gui/quest/navigation/reserve04.png");
    // Kinds 0 and 8 have no label of their own, so a marker without a valid kind is still labelled
    // as a goal.
    EXPECT_EQ(Guide::getLabelFileName(static_cast<e_QuestMarkerKind>(0)), "gui/quest/navigation/goal.png");
    EXPECT_EQ(Guide::getLabelFileName(static_cast<e_QuestMarkerKind>(8)), "gui/quest/navigation/goal.png");
}

} // namespace
