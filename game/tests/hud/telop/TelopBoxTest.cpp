/*
 * Checks the telop box, the strip that shows its telops, the label colours and the requests for a
 * new list. sync() puts received telops into the box in order of priority; a strip takes the front
 * one, scrolls it and pops it once it has left. When the box runs empty, a request goes to the
 * server at once or at the next timer run, depending on the age of the last list. The box is
 * reached through static calls, so each fixture starts it and terminates it around every test.
 */
#include "../HudFixture.h"
#include "../HudResourceFixture.h"

#include "hud/telop/TelopBox.h"
#include "hud/telop/TelopInfo.h"
#include "hud/telop/TelopLabel.h"
#include "hud/telop/TelopWindow.h"
#include "system/localize/LocalizeText.h"

#include "engine/gfx/RecordingDevice.h"
#include "engine/text/TextLabel.h"
#include "game/testing/login/LoggedInGame.h"
#include "protocol/login_social_field/t_TelopElements.h"

#include <gmock/gmock.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

constexpr std::uint32_t kTelopSyncRequest = 0x0640dedd;

struct Telop {
    std::string message;
    // Smaller numbers come first. 0 is a system telop, which clears out the ordinary ones that are
    // waiting.
    int priority;
    std::uint64_t eventTime = 0;
};

GmClProto::t_TelopElements elements(const std::vector<Telop>& telops)
{
    GmClProto::t_TelopElements list;
    for (const Telop& telop : telops) {
        // The 64-bit time travels as two 32-bit halves, high half first: 0x1234567890 becomes 0x12
        // and 0x34567890.
        list.add(
            GmClProto::t_TelopElement(GmClProto::t_Millisecond(static_cast<unsigned>(telop.eventTime >> 32),
                                                               static_cast<unsigned>(telop.eventTime)),
                                      telop.priority, 0, 0, telop.message.c_str()));
    }
    return list;
}

// Reads with at() because front() is not a plain look: it takes the telop as a strip would, and on
// an empty box it can send a request.
std::vector<std::string> queued()
{
    std::vector<std::string> messages;
    for (std::size_t index = 0; index < jqv::TelopBox::size(); ++index) {
        messages.push_back(jqv::TelopBox::at(index)->message);
    }
    return messages;
}

class TelopBoxTest : public HudFixture {
protected:
    TelopBoxTest() { jqv::TelopBox::initalize(); }
    ~TelopBoxTest() override { jqv::TelopBox::terminate(); }

    // A strip of the size given on the running scene, showing what the box holds.
    jqv::TelopWindow* addStrip(float width, float height = 60.0f)
    {
        jqv::TelopWindow* pWindow = jqv::TelopWindow::create();
        pWindow->setContentSize(engine::Size(width, height));
        pWindow->setPosition(20.0f, 300.0f);
        // The scene holds the strip from here on, so the tests can work with a plain pointer.
        root().addChildComponent(pWindow);
        return pWindow;
    }

    static float textX(const jqv::TelopWindow* pWindow)
    {
        // The value falls as the text scrolls to the left.
        return pWindow->getLabel()->getInnerLabel()->getPositionX();
    }
};

class TelopRequestTest : public TelopBoxTest {
protected:
    TelopRequestTest()
    {
        // The base fixture has already started a box before the login, so that one has to go
        // first.
        jqv::TelopBox::terminate();
        m_server.login();
        // The timer starts with the box, after the login.
        jqv::TelopBox::initalize();
    }

    // Shows the first telop of a fresh list, as a strip would, and finishes it after `seconds`.
    void finishFirstAfter(double seconds)
    {
        jqv::TelopBox::sync(elements({{"only", 2, 0x1234567890ULL}}));
        const std::shared_ptr<jqv::TelopInfo> pShown = jqv::TelopBox::front();
        harness().runFor(seconds);
        // This was the only telop, so the pop empties the box and brings the request rule into
        // play.
        jqv::TelopBox::pop(pShown);
    }

    std::uint64_t requestedTime(std::size_t index)
    {
        testkit::GameProcedureReader reader = m_server.sent(kTelopSyncRequest).at(index);
        // The high half is read in its own statement, because the order of two reads inside one
        // expression would be unspecified.
        const std::uint64_t high = reader.u32();
        return (high << 32) | reader.u32();
    }

    testkit::LoggedInGame m_server{harness()};
};

TEST_F(TelopBoxTest, EqualPrioritiesKeepTheirArrivalOrderBehindMoreImportantOnes)
{
    jqv::TelopBox::sync(elements({{"b1", 2}, {"c", 3}, {"a", 1}, {"b2", 2}}));
    EXPECT_THAT(queued(), ElementsAre("a", "b1", "b2", "c"));
    // A second list is merged with what is waiting: "a2" goes behind "a" and "b3" behind "b2", not
    // to the front of the box.
    jqv::TelopBox::sync(elements({{"b3", 2}, {"a2", 1}}));
    EXPECT_THAT(queued(), ElementsAre("a", "a2", "b1", "b2", "b3", "c"));
}

TEST_F(TelopBoxTest, TheTelopOnScreenKeepsItsPlaceWhenTheListIsSorted)
{
    jqv::TelopBox::sync(elements({{"shown", 5}}));
    // This is set-up as well as a check: front() takes the telop as a strip would, and from then
    // on its priority 5 stays ahead of 1 and 4.
    ASSERT_EQ(jqv::TelopBox::front()->message, "shown");
    jqv::TelopBox::sync(elements({{"later", 4}, {"sooner", 1}}));
    EXPECT_THAT(queued(), ElementsAre("shown", "sooner", "later"));
}

TEST_F(TelopBoxTest, ASystemTelopDropsTheOrdinaryOnesButNotTheOneOnScreen)
{
    // The strip must exist before the list arrives, because it takes the telop during sync(); no
    // frame is run before the next check.
    jqv::TelopWindow* pStrip = addStrip(600.0f);
    jqv::TelopBox::sync(elements({{"on screen", 2}}));
    ASSERT_EQ(pStrip->getShownTelop()->message, "on screen");

    jqv::TelopBox::sync(elements({{"system", 0}, {"two", 2}, {"three", 2}, {"four", 2}}));

    // The strip popped the telop on screen and took the system telop with the interrupting scroll.
    EXPECT_THAT(queued(), ElementsAre("system"));
    EXPECT_EQ(pStrip->getShownTelop()->message, "system");
    EXPECT_TRUE(pStrip->getLabel()->isScrolling());
    // Time for the interrupting scroll to reach the stop point. The extra half second puts the
    // sample inside the pause. The strip's width cancels out of the position checked: 600 - 10 -
    // (600 - 140) = 130.
    const float entry = (600.0f - jqv::TelopLabel::kInterruptStop) / jqv::TelopLabel::kInterruptSpeed;
    harness().runFor(entry + 0.5);
    // It rests at the stop point during the pause.
    EXPECT_NEAR(textX(pStrip), 600.0f - 10.0f - (600.0f - 140.0f), 0.5f);
}

TEST_F(TelopBoxTest, ALessImportantTelopWaitsForTheScrollToEnd)
{
    jqv::TelopWindow* pStrip = addStrip(600.0f);
    jqv::TelopBox::sync(elements({{"first", 1}}));
    harness().step();
    jqv::TelopBox::sync(elements({{"second", 3}}));
    EXPECT_EQ(pStrip->getShownTelop()->message, "first");
    const float start = textX(pStrip);
    // 30 frames at 60 a second are half a second, so the text should move 62.5 units.
    harness().step(30);
    // A normal scroll moves 125 units a second.
    EXPECT_NEAR(start - textX(pStrip), 125.0f * 30.0f / 60.0f, 1.0f);

    const float width = pStrip->getLabel()->getContentSize().width;
    const float textWidth = pStrip->getLabel()->getInnerLabel()->getContentSize().width;
    // The text has to cross the whole label and then its own length before it is gone. The 30
    // frames already run give the margin.
    harness().runFor((width + textWidth) / jqv::TelopLabel::kScrollSpeed);
    EXPECT_EQ(pStrip->getShownTelop()->message, "second");
    EXPECT_THAT(queued(), ElementsAre("second"));
}

TEST_F(TelopBoxTest, AStripNarrowerThanTheStopPointWaitsInPlaceBeforeItLeaves)
{
    // 100 is less than the 140 of the stop point, so the text has no way to scroll in to it and
    // pauses where it starts.
    jqv::TelopWindow* pStrip = addStrip(100.0f);
    jqv::TelopBox::sync(elements({{"shown", 2}}));
    // The priority 0 telop replaces the one on screen and so brings the interrupting scroll, the
    // one that pauses.
    jqv::TelopBox::sync(elements({{"system", 0}}));
    ASSERT_EQ(pStrip->getShownTelop()->message, "system");
    const float start = pStrip->getLabel()->getContentSize().width - jqv::TelopLabel::kStartInset;
    harness().runFor(1.0);
    EXPECT_FLOAT_EQ(textX(pStrip), start);
    // The text is still at its start after one second and has moved after two, so the pause ends
    // somewhere between.
    harness().runFor(1.0);
    EXPECT_LT(textX(pStrip), start);
}

TEST_F(TelopBoxTest, TheTextIsDrawnInsideTheLabelsScissorBoxAndTheScissorIsRestored)
{
    jqv::TelopWindow* pStrip = addStrip(600.0f, 60.0f);
    jqv::TelopBox::sync(elements({{"clipped text", 2}}));
    harness().step();
    std::vector<engine::gfx::RecordedDraw> textDraws;
    for (const auto& draw : harness().device().draws()) {
        // Draws without a texture are left out, as they are not text and need not be clipped.
        if (draw.state.texture != 0) {
            textDraws.push_back(draw);
        }
    }
    // Without this the loop below would pass with nothing to check.
    ASSERT_FALSE(textDraws.empty());
    // The label is the strip less 8 units, centred in it.
    const engine::Rect box(20.0f + 4.0f, 300.0f, 592.0f, 60.0f);
    for (const auto& draw : textDraws) {
        EXPECT_TRUE(draw.state.scissorEnabled);
        EXPECT_EQ(draw.state.scissorBox, box);
    }
    // A scissor left on would also clip whatever is drawn after the label.
    EXPECT_FALSE(harness().device().isScissorEnabled());
    EXPECT_EQ(pStrip->getShownTelop()->message, "clipped text");
}

TEST_F(TelopBoxTest, WithoutTheSettingsTableEveryTelopIsWhite)
{
    jqv::TelopWindow* pStrip = addStrip(600.0f);
    EXPECT_EQ(pStrip->getLabelColorPriority(1), engine::Color3B(255, 255, 255));
}

class TelopColourTest : public HudResourceFixture {
protected:
    TelopColourTest()
    {
        // There is an entry for each case: priority 0 has values above 255, 1 is switched off, and
        // 2 has "enabled" as a string instead of a boolean. Priority 3 has no entry at all.
        startWith(
            resourcetest::StorageContents().file("json_resource/telop_settings.json", R"({"telop_settings": {
            "label_color": {
                "default": {"enabled": true, "red": 200, "green": 201, "blue": 202},
                "priority_0": {"enabled": true, "red": 511, "green": 0, "blue": 256},
                "priority_1": {"enabled": false, "red": 1, "green": 2, "blue": 3},
                "priority_2": {"enabled": "true", "red": 1, "green": 2, "blue": 3}}}})"));
        jqv::LocalizeText::initialize({"./json_resource/telop_settings.json"});
        jqv::TelopBox::initalize();
    }

    ~TelopColourTest() override
    {
        jqv::TelopBox::terminate();
        jqv::LocalizeText::terminate();
    }
};

TEST_F(TelopColourTest, ColoursComeFromEnabledEntriesCutToEightBitsAndOtherwiseFromTheDefault)
{
    // This strip is never added to a scene, so the RefPtr is what keeps it alive.
    engine::RefPtr<jqv::TelopWindow> pStrip(jqv::TelopWindow::create());
    const engine::Color3B fallback(200, 201, 202);
    EXPECT_EQ(pStrip->getLabelColor("default"), fallback);
    // The low eight bits are kept: 511 becomes 255 and 256 becomes 0. Clamping would have given
    // 255 for blue.
    EXPECT_EQ(pStrip->getLabelColorPriority(0), engine::Color3B(255, 0, 0));
    EXPECT_EQ(pStrip->getLabelColorPriority(1), fallback);
    EXPECT_EQ(pStrip->getLabelColorPriority(2), fallback);
    EXPECT_EQ(pStrip->getLabelColorPriority(3), fallback);
}

TEST_F(TelopRequestTest, TheLastTelopFinishingTenSecondsAfterTheListAsksAtTheNextTimerRun)
{
    finishFirstAfter(10.0);
    // The next runs at 30 s and 60 s each ask once; an early request would make three.
    harness().runFor(20.5);
    // 10 s and 20.5 s bring the clock just past the timer run at 30 s; the 30 s that follow take
    // it past the one at 60 s.
    ASSERT_TRUE(m_server.awaitSent(kTelopSyncRequest, 1));
    harness().runFor(30.0);
    ASSERT_TRUE(m_server.awaitSent(kTelopSyncRequest, 2));
    EXPECT_EQ(m_server.sent(kTelopSyncRequest).size(), 2u);
    // The request carries the event time of the last telop received, with both halves intact.
    EXPECT_EQ(requestedTime(0), 0x1234567890ULL);
}

TEST_F(TelopRequestTest, TheLastTelopFinishingFortySecondsAfterTheListAsksAtOnce)
{
    // 40 s is beyond the 30 s limit, so the pop itself sends the request and nothing waits for the
    // run at 60 s.
    finishFirstAfter(40.0);
    ASSERT_TRUE(m_server.awaitSent(kTelopSyncRequest, 1));
    EXPECT_EQ(requestedTime(0), 0x1234567890ULL);
}

TEST_F(TelopRequestTest, FrontOnAnEmptyBoxGivesNothingAndAsksUnderTheThirtySecondRule)
{
    // No list has arrived yet, so the last one is older than 30 s.
    EXPECT_EQ(jqv::TelopBox::front(), nullptr);
    ASSERT_TRUE(m_server.awaitSent(kTelopSyncRequest, 1));
    // No telop has been received, so there is no event time to send and the request carries 0.
    EXPECT_EQ(requestedTime(0), 0u);
}

} // namespace
