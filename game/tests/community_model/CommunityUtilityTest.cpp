/*
 * Checks two display helpers: the text for how long ago a character logged out, and the scale that
 * fits a quest label into its row. The text depends on the current time, so the tests derive their
 * timestamps from the game timer. One fixture uses the normal texts, and a second swaps in format
 * strings that do not suit a single number.
 */
#include "community_model/CommunityUtility.h"

#include "../community/CommunityFixture.h"

#include "base/time/GameTimer.h"
#include "gui/Component.h"

#include "engine/base/RefPtr.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

using communitytest::CommunityFixture;
using jqv::community_utility::CreateLoginStateString;
using jqv::community_utility::getQuestNameViewScale;

class CommunityUtilityTest : public CommunityFixture {
protected:
    CommunityUtilityTest() { startCommunity(); }

    static std::uint64_t now() { return static_cast<std::uint64_t>(jqv::GameTimer::getImmediateUnixTime()); }
};

// Texts whose formats ask for more than the one number they are given.
class HostileLoginTextTest : public CommunityFixture {
protected:
    HostileLoginTextTest()
    {
        // The table is added before startCommunity, so the altered texts are in place when the
        // community starts. The key spellings have to match those the code looks up.
        addTable("community_texts",
                 R"({"login_state":{"logput_hour":"%s%s%n hours","logput_day":"%d of %d days"}})");
        startCommunity();
    }

    static std::uint64_t now() { return static_cast<std::uint64_t>(jqv::GameTimer::getImmediateUnixTime()); }
};

// A negative number of seconds stands for a logout that lies in the future.
struct ElapsedCase {
    std::int64_t secondsAgo;
    const char* text;
};

TEST_F(CommunityUtilityTest, TheLoginStateTextFollowsTheTimeSinceTheLogout)
{
    // Whole units are counted downwards: 86399 s are 23 hours, 86400 s are 1 day, and 259199 s are
    // still 2 days. From 259200 s, which is three days, the text no longer gives a number.
    const ElapsedCase cases[] = {{0, "Within the hour"},    {1800, "Within the hour"},
                                 {3599, "Within the hour"}, {3600, "1 hours ago"},
                                 {86399, "23 hours ago"},   {86400, "1 days ago"},
                                 {259199, "2 days ago"},    {259200, "Long absent"},
                                 {-10, "Within the hour"},  {-100000, "Within the hour"}};
    for (const ElapsedCase& c : cases) {
        // The subtraction is done on signed values so that a negative age moves the logout
        // forward.
        const std::uint64_t logout =
            static_cast<std::uint64_t>(static_cast<std::int64_t>(now()) - c.secondsAgo);
        // Passing the same time as login and logout keeps the character offline, which leaves the
        // age alone to decide the text.
        EXPECT_EQ(CreateLoginStateString(logout, logout), c.text) << c.secondsAgo;
    }
}

TEST_F(CommunityUtilityTest, ALogoutBeforeTheLoginIsOnline)
{
    EXPECT_EQ(CreateLoginStateString(now(), now() - 1), "Online");
    EXPECT_EQ(CreateLoginStateString(now() - 1, now() - 1), "Within the hour");
    // Subtracting this logout from the current time without a check would wrap round to now + 1
    // seconds, a long absence. A logout in the future has to read as within the hour.
    EXPECT_EQ(CreateLoginStateString(0, UINT64_MAX), "Within the hour");
}

TEST_F(HostileLoginTextTest, AnHourTextThatIsNotAFormatOfOneNumberIsShownWithoutReadingMore)
{
    // 7200 s choose the hour text and 90000 s, which are 25 hours, the day text. Formatting either
    // with one number would read arguments that were never passed, so it is enough that the
    // wording appears and the log names the problem.
    EXPECT_NE(CreateLoginStateString(now() - 7200, now() - 7200).find("hours"), std::string::npos);
    EXPECT_NE(CreateLoginStateString(now() - 90000, now() - 90000).find("days"), std::string::npos);
    EXPECT_TRUE(log().contains("is not a format of one number"));
}

engine::RefPtr<jqv::gui::Component> component(float width)
{
    engine::RefPtr<jqv::gui::Component> pComponent(jqv::gui::Component::create());
    pComponent->setContentSize(engine::Size(width, 20.0f));
    return pComponent;
}

struct ScaleCase {
    float labelWidth;
    float otherWidth;
    float scale;
};

TEST_F(CommunityUtilityTest, TheQuestLabelScalesIntoTheRoomItsRowLeaves)
{
    // The room is the row's 400 less the other component: 400 - 250 = 150, so a label of 200
    // scales to 150 / 200 = 0.75. Labels that fit, 150 included, are never enlarged, a width of 0
    // is not divided by, and a row already overfull gives 0 instead of a negative scale.
    const ScaleCase cases[] = {{200.0f, 250.0f, 0.75f}, {100.0f, 250.0f, 1.0f}, {150.0f, 250.0f, 1.0f},
                               {0.0f, 250.0f, 1.0f},    {200.0f, 450.0f, 0.0f}, {200.0f, 500.0f, 0.0f}};
    for (const ScaleCase& c : cases) {
        const auto pRow = component(400.0f);
        const auto pOther = component(c.otherWidth);
        const auto pLabel = component(c.labelWidth);
        pRow->addChildComponent(pOther.get());
        pRow->addChildComponent(pLabel.get());
        EXPECT_FLOAT_EQ(getQuestNameViewScale(pLabel.get()), c.scale) << c.labelWidth << " " << c.otherWidth;
    }
}

TEST_F(CommunityUtilityTest, ALabelWithoutARowKeepsItsScale)
{
    EXPECT_FLOAT_EQ(getQuestNameViewScale(nullptr), 1.0f);
    // The temporary component lives until the end of the full expression, so the raw pointer is
    // valid during the call. It has no parent to measure against.
    EXPECT_FLOAT_EQ(getQuestNameViewScale(component(200.0f).get()), 1.0f);
}

} // namespace
