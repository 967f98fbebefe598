// Chat balloons over bout characters: the message's wrapping, the side they point to and their life.
#include "EventFixture.h"

#include "battle/BoutChatBalloon.h"
#include "battle/BoutField.h"
#include "battle/BoutSequencer.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using jqv::BoutChatBalloon;

struct WrapCase {
    const char* name;
    std::string text;
    std::string wrapped;
};

// The UTF-8 bytes of U+FFFD, the replacement character, which stands for each byte that cannot be
// read as part of a character.
const std::string kReplacement = "\xEF\xBF\xBD";

class BoutChatBalloonWrapTest : public testing::TestWithParam<WrapCase> {};

// Runs on plain strings with no bout or field. The texts that break off inside a character check
// that the decoder stops at the end of the string rather than trusting the length a lead byte
// promises.
TEST_P(BoutChatBalloonWrapTest, WrapsByWholeCharactersAndNeverReadsPastTheEnd)
{
    EXPECT_EQ(BoutChatBalloon::setupMessageStrings(GetParam().text), GetParam().wrapped);
}

// A line holds twelve characters, and the break is added as soon as the twelfth is placed, even
// with nothing after it, so twelve letters end in a newline. The 36th character brings the dots
// instead of a third break: 40 letters lose the last four, while exactly 36 lose none and still
// get the dots. In broken text each bad byte gives one replacement, and a good byte after it is
// kept, like the z after a lone lead byte.
INSTANTIATE_TEST_SUITE_P(
    Messages, BoutChatBalloonWrapTest,
    testing::Values(
        WrapCase{"Empty", "", ""}, WrapCase{"Short", "hello", "hello"},
        WrapCase{"TwelveCharacters", "abcdefghijkl", "abcdefghijkl\n"},
        WrapCase{"FortyCharacters", std::string(40, 'x'),
                 std::string(12, 'x') + "\n" + std::string(12, 'x') + "\n" + std::string(12, 'x') + "..."},
        WrapCase{"ExactlyThirtySix", std::string(36, 'y'),
                 std::string(12, 'y') + "\n" + std::string(12, 'y') + "\n" + std::string(12, 'y') + "..."},
        // Thirteen three-byte characters: the line breaks after the twelfth character.
        WrapCase{"MultiByte",
                 [] {
                     std::string text;
                     // Thirteen characters make 39 bytes, so counting bytes would break the line
                     // after the fourth character.
                     for (int i = 0; i < 13; ++i) {
                         text += "\xE3\x81\x82";
                     }
                     return text;
                 }(),
                 [] {
                     std::string text;
                     for (int i = 0; i < 12; ++i) {
                         text += "\xE3\x81\x82";
                     }
                     return text + "\n\xE3\x81\x82";
                 }()},
        WrapCase{"FourByte", "a\xF0\x9F\x98\x80z", "a\xF0\x9F\x98\x80z"},
        WrapCase{"EndsInsideACharacter", "ab\xE3\x81", "ab" + kReplacement + kReplacement},
        WrapCase{"StrayContinuation", "a\x80z", "a" + kReplacement + "z"},
        WrapCase{"LeadWithoutContinuation", "\xC3z", kReplacement + "z"},
        WrapCase{"ForbiddenBytes", "\xF8\xFF", kReplacement + kReplacement},
        WrapCase{"LoneFourByteLeadAtTheEnd", "\xF0", kReplacement}),
    [](const testing::TestParamInfo<WrapCase>& info) { return std::string(info.param.name); });

class BoutChatBalloonTest : public battletest::EventFixture {
protected:
    // Gives the first balloon in the layer or null. It can't tell two balloons apart, so a test
    // should have only one on show at a time.
    BoutChatBalloon* findBalloon() const
    {
        for (engine::Node* pNode :
             m_pBout->getField()->getLayer(BoutChatBalloon::kDisplayPriority)->getChildren()) {
            if (auto* pBalloon = dynamic_cast<BoutChatBalloon*>(pNode)) {
                return pBalloon;
            }
        }
        return nullptr;
    }
};

TEST_F(BoutChatBalloonTest, AChatMessageShowsABalloonOnTheSpeakersSideForAboutTwoSeconds)
{
    // The side decides the sign: the hero's balloon stands 50 to the right, the front enemy's 50
    // to the left with its body mirrored by a negative scale.
    struct Case {
        std::uint64_t speaker;
        float offsetX;
        float bodyScaleX;
    };
    // The second speaker talks only after the first balloon has been found gone, so findBalloon()
    // can't return the old one.
    for (const Case& c : {Case{kHero, 50.0f, 1.0f}, Case{kFront, -50.0f, -1.0f}}) {
        m_pBout->addChatMessageToEvent(0, c.speaker, "hello there");
        // The message goes through the event queue, so two frames are given for the balloon to
        // come up.
        m_harness.step();
        m_harness.step();
        BoutChatBalloon* pBalloon = findBalloon();
        ASSERT_NE(pBalloon, nullptr) << c.speaker;
        EXPECT_TRUE(pBalloon->isVisible());
        EXPECT_FLOAT_EQ(pBalloon->getOffset().x, c.offsetX) << c.speaker;
        EXPECT_FLOAT_EQ(pBalloon->getOffset().y, 100.0f);
        EXPECT_FLOAT_EQ(pBalloon->getBody()->getScaleX(), c.bodyScaleX);
        const engine::Node* pBody = pBalloon->getBody()->getChildByTag(BoutChatBalloon::kBodyTag);
        ASSERT_NE(pBody, nullptr);
        // Even a short message gets a body of at least 150 by 75.
        EXPECT_GE(pBody->getContentSize().width, 150.0f);
        EXPECT_GE(pBody->getContentSize().height, 75.0f);
        m_harness.step();
        const engine::Vec2 speaker = characters().getCharacterByCUID(c.speaker)->getPosition();
        EXPECT_FLOAT_EQ(pBalloon->getPositionX(), speaker.x + c.offsetX) << "it follows its speaker";
        // With the three frames stepped before, this makes about 1.65 s, still within the
        // balloon's life; the next 0.3 s take it to about 1.95 s, past the end.
        m_harness.runFor(1.6);
        EXPECT_EQ(findBalloon(), pBalloon) << "still shown after 1.6 s";
        m_harness.runFor(0.3);
        EXPECT_EQ(findBalloon(), nullptr) << "gone after 1.8 s";
    }
}

// Uid 99 has no character to stand over. The message must still be taken off the queue, or it
// would stay there ahead of later events.
TEST_F(BoutChatBalloonTest, AMessageFromSomeoneOutsideTheBoutShowsNothingAndLeavesTheQueue)
{
    m_pBout->addChatMessageToEvent(0, 99, "hi");
    m_harness.step();
    m_harness.step();
    EXPECT_EQ(findBalloon(), nullptr);
    EXPECT_EQ(queued(), 0u);
}

} // namespace
