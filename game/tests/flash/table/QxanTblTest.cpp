/*
 * Tests the index of animations, which holds a play time and a list of labelled frames per name,
 * converted from frames to milliseconds. Most tests pass serialized tables straight to QxanImpl,
 * and the last goes through QxanTbl and a file in the test storage. Loading adds to what the index
 * already holds: the first document of a name fixes its duration and time scale, and later ones
 * only append frames.
 */
#include "../../resource/ResourceManagerFixture.h"

#include "flash/table/QxanTbl.h"
#include "flash/table/QxanTblQxanImpl.h"
#include "game/testing/flash/TableFixtures.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace qxan {

// Found by the comparisons of the lists below.
bool operator==(const LabelInfo& a, const LabelInfo& b)
{
    return a.label == b.label && a.start == b.start && a.length == b.length;
}

} // namespace qxan

namespace {

using qxan::LabelInfo;
using Impl = qxan::QxanTbl::QxanImpl;

// The bytes are released on return, so the index must have taken what it needs by then.
void load(Impl& index, const qxan::table::Table& table)
{
    const std::vector<unsigned char> bytes = testkit::serializeMessage(table);
    index.onLoad(bytes.data(), static_cast<int>(bytes.size()));
}

TEST(QxanTblPlayTime, IsTheDurationInWholeMilliseconds)
{
    struct Case {
        int duration;
        int timeScale;
        int expected;
    };
    // The result is duration * 1000 / timeScale, cut toward zero: 1 / 3 gives 333 and -1 / 3 gives
    // -333, not -334. A time scale of zero or below gives 0 instead of a division, and a result
    // beyond the range of int stops at its limit.
    const std::vector<Case> cases{
        {45, 30, 1500}, {1, 3, 333},  {-1, 3, -333},         {0, 30, 0},
        {30, 0, 0},     {30, -30, 0}, {INT_MAX, 1, INT_MAX}, {INT_MIN, 1, INT_MIN},
    };
    for (const Case& c : cases) {
        qxan::table::Table table;
        table.set_version(1);
        testkit::addAnimation(table, "motion", c.duration, c.timeScale);
        Impl index;
        load(index, table);
        EXPECT_EQ(index.getPlayTime("motion"), c.expected) << c.duration << " / " << c.timeScale;
    }
}

TEST(QxanTblLabels, AreTheFramesInMillisecondsByTheDocumentsTimeScale)
{
    qxan::table::Table table;
    table.set_version(1);
    qxan::table::Document& first = testkit::addAnimation(table, "first", 60, 30);
    testkit::addAnimationFrame(first, 0, 10, "start");
    testkit::addAnimationFrame(first, 10, 5, "");
    // With a time scale of 0 the label is kept, but its start and length become 0.
    qxan::table::Document& last = testkit::addAnimation(table, "last", 1, 0);
    testkit::addAnimationFrame(last, 10, 5, "zero");
    Impl index;
    load(index, table);

    // Start and length are cut separately: 10 frames at 30 per second give 333 and 5 give 166. An
    // empty label is listed too.
    EXPECT_EQ(index.getLabels("first"), (std::vector<LabelInfo>{{"start", 0, 333}, {"", 333, 166}}));
    EXPECT_EQ(index.getLabels("last"), (std::vector<LabelInfo>{{"zero", 0, 0}}));
    EXPECT_EQ(index.getPlayTime("first"), 2000);
    EXPECT_EQ(index.getPlayTime("last"), 0);
}

TEST(QxanTblLabels, AnUnknownNameHasNoPlayTimeAndTheOneSharedEmptyList)
{
    qxan::table::Table table;
    table.set_version(1);
    testkit::addAnimation(table, "known", 30, 30);
    Impl index;
    load(index, table);
    EXPECT_EQ(index.getPlayTime("none"), 0);
    EXPECT_EQ(index.getPlayTime(nullptr), 0);
    EXPECT_TRUE(index.getLabels("none").empty());
    // Equal addresses show that unknown names share one list and that asking for them adds no
    // entry of their own.
    EXPECT_EQ(&index.getLabels("none"), &index.getLabels("other"));
    EXPECT_EQ(&index.getLabels(nullptr), &index.getLabels("other"));
}

TEST(QxanTblLoad, TheFirstDocumentOfANameStandsAndLaterOnesAppendTheirFrames)
{
    qxan::table::Table table;
    table.set_version(1);
    testkit::addAnimationFrame(testkit::addAnimation(table, "walk", 45, 30), 0, 15, "a");
    // The second "walk" has a time scale of 60, but its frames are converted by the first one's
    // 30. Frame 30 therefore starts at 1000 ms and not at 500.
    testkit::addAnimationFrame(testkit::addAnimation(table, "walk", 90, 60), 30, 30, "b");
    Impl index;
    load(index, table);

    EXPECT_EQ(index.getPlayTime("walk"), 1500);
    EXPECT_EQ(index.getLabels("walk"), (std::vector<LabelInfo>{{"a", 0, 500}, {"b", 1000, 1000}}));

    // A second load only adds: the known name keeps its timing and gains frames.
    qxan::table::Table more;
    more.set_version(2);
    testkit::addAnimationFrame(testkit::addAnimation(more, "walk", 3, 3), 3, 3, "c");
    testkit::addAnimation(more, "run", 3, 3);
    load(index, more);
    EXPECT_EQ(index.getPlayTime("walk"), 1500);
    // 3 frames at the kept scale of 30 are 100 ms; the new document's own scale of 3 would give
    // 1000.
    EXPECT_EQ(index.getLabels("walk").back(), (LabelInfo{"c", 100, 100}));
    EXPECT_EQ(index.getPlayTime("run"), 1000);
}

TEST(QxanTblLoad, ADamagedFileKeepsWhatWasDecodedBeforeTheFault)
{
    qxan::table::Table table;
    table.set_version(1);
    testkit::addAnimation(table, "whole", 45, 30);
    // Measured with one document, so that the cut below falls inside the second.
    const std::size_t wholeSize = testkit::serializeMessage(table).size();
    testkit::addAnimation(table, "cut", 90, 30);
    std::vector<unsigned char> bytes = testkit::serializeMessage(table);
    bytes.resize(wholeSize + 3);

    LogCapture log;
    Impl index;
    index.onLoad(bytes.data(), static_cast<int>(bytes.size()));
    EXPECT_EQ(index.getPlayTime("whole"), 1500);
    EXPECT_EQ(index.getPlayTime("cut"), 0);
    EXPECT_TRUE(log.contains("[QxanTbl] the animation index did not parse whole; its decoded part is used."));

    // Null data with a negative size changes nothing, and the earlier entries stay.
    index.onLoad(nullptr, -5);
    EXPECT_EQ(index.getPlayTime("whole"), 1500);
}

class QxanTblFileTest : public resourcetest::ResourceManagerFixture {};

TEST_F(QxanTblFileTest, InitializeReadsTheFileThroughTheResourceManager)
{
    qxan::table::Table table;
    table.set_version(1);
    testkit::addAnimation(table, "first", 30, 30);
    testkit::addAnimation(table, "last", 60, 30);
    startWith(resourcetest::StorageContents().file("motion/motionList.tbl",
                                                   resourcetest::textOf(testkit::serializeMessage(table))));

    qxan::QxanTbl index;
    // Unlike the other tables, this one takes the path of the file itself. A failed call leaves
    // the index empty but usable, as the later load shows.
    EXPECT_EQ(index.initialize("./motion/missing.tbl"), -100);
    EXPECT_EQ(index.initialize(nullptr), -100);
    EXPECT_EQ(index.getPlayTime("first"), 0);
    EXPECT_EQ(index.initialize("./motion/motionList.tbl"), 0);
    EXPECT_EQ(index.getPlayTime("first"), 1000);
    EXPECT_EQ(index.getPlayTime("last"), 2000);
    // An animation without frames is known by its play time but has an empty list.
    EXPECT_TRUE(index.getLabels("last").empty());
}

} // namespace
