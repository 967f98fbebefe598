// One message row: its size from the message alone, its balloon, parts and places on the recording
// device, its answer buttons and their activity, and its time text.
#include "../ChatViewFixture.h"

#include "gui/FaceIcon.h"
#include "gui/Image.h"
#include "gui/Image9Slice.h"
#include "gui/LabelTTF.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using jqv::chat::CandidateButton;
using jqv::chat::Channel;
using jqv::chat::ChatLogView;
using jqv::chat::DialogMessageOne;
using jqv::chat::Group;
using jqv::chat::MessageOne;

// The sizes and x positions expected below are worked out from this width of 612.
const engine::Size kPanel(612.0f, 800.0f);

// A kind no row knows.
class OddMessage : public MessageOne {
public:
    // Dialogs report 1 and stamps 2. This value belongs to neither, so it takes Measure to its
    // branch for unknown kinds.
    int type() const override { return 9; }

private:
    void onUpdate(const MessageOne&) override {}
};

// Each test drives a single row through show and then reads the row's parts. Taps land in
// m_faceTaps and m_answers in the order they arrive, so a test can check both their number and
// their content.
class ChatLogViewTest : public ChatViewFixture {
protected:
    // A row on stage bound to the message, its taps recorded.
    std::shared_ptr<ChatLogView> show(const std::shared_ptr<MessageOne>& pMessage, Channel channel,
                                      const std::shared_ptr<jqv::chat::ChatCharInfoBox>& pBox = nullptr)
    {
        // The view is created on the first call and bound again on later ones, as happens to a
        // recycled row. Tests that call show twice therefore also find what the previous message
        // left behind; a new view for each call would hide that.
        if (!m_pView) {
            m_pView = ChatLogView::create();
            m_pRoot->addChildComponent(m_pView.get());
        }
        // The default box already knows the characters used here, so names appear at once. A test
        // that wants the row to wait for them passes an empty box.
        m_pView->setInfo(
            pMessage, kPanel, pBox ? pBox : m_pInfoBox, channel,
            [this](const std::uint64_t& cuid) { m_faceTaps.push_back(cuid); },
            [this](const std::shared_ptr<MessageOne>& pTapped, int index) {
                // A tap that arrives without its message is recorded as -1, an index no test
                // expects, so it shows up as a failure.
                m_answers.push_back(pTapped ? index : -1);
            });
        return m_pView;
    }

    float balloonWidth() const
    {
        jqv::gui::Image9Slice* pBalloon =
            m_pView->getBalloon(static_cast<ChatLogView::BalloonType>(m_pView->getActiveBalloon()));
        // The value -1 stands for a row with no balloon attached, as a real balloon has no
        // negative width.
        return pBalloon ? pBalloon->getContentSize().width : -1.0f;
    }

    // The picture of the attached balloon, told by its width.
    int balloonPicture() const
    {
        jqv::gui::Image9Slice* pBalloon =
            m_pView->getBalloon(static_cast<ChatLogView::BalloonType>(m_pView->getActiveBalloon()));
        // The test pictures are 40 plus the balloon's number wide, so a width of 45 gives 5, the
        // own balloon.
        return pBalloon ? static_cast<int>(pBalloon->getOriginSize().width) - 40 : -1;
    }

    // Buttons left from an earlier dialog stay in the view's list, hidden, so the list's length
    // alone does not tell how many answers are shown. The pointers belong to the view and are
    // valid only while it keeps its buttons.
    std::vector<CandidateButton*> visibleButtons() const
    {
        std::vector<CandidateButton*> shown;
        for (const auto& pButton : m_pView->getCandidateButtons()) {
            if (pButton->isVisible()) {
                shown.push_back(pButton.get());
            }
        }
        return shown;
    }

    std::shared_ptr<ChatLogView> m_pView;
    std::vector<std::uint64_t> m_faceTaps;
    std::vector<int> m_answers;
};

TEST_F(ChatLogViewTest, ARowsSizeComesFromItsMessageKindChannelAndSender)
{
    // A character is 12 wide, so 445 holds 37 of them and 37 x 12 + 167 gives 611; likewise 31 x
    // 12 + 167 gives 539. Heights are 28 a line plus 32, so two lines make 88. The two dialogs
    // differ by 64, which matches the button height of 60 and its offset of 4.
    const struct {
        const char* what;
        std::shared_ptr<MessageOne> pMessage;
        Channel channel;
        engine::Size size;
    } cases[] = {
        // 5 characters: 60 x 28, with the sides 167 and the padding 32.
        {"short text", normal(kBob, Group({8, kOwn}), "Hello"), Channel::Area, {227.0f, 60.0f}},
        // 50 characters wrap at 612 - 167 = 445 into two lines of 37.
        {"long text", normal(kBob, Group({8, kOwn}), std::string(50, 'a')), Channel::Area, {611.0f, 88.0f}},
        // The own direct message leaves room for the target: 445 - 72 = 373, lines of 31.
        {"own direct",
         normal(kOwn, Group({1, kCarol}), std::string(50, 'a')),
         Channel::Direct,
         {539.0f, 88.0f}},
        {"own area", normal(kOwn, Group({8, kOwn}), std::string(50, 'a')), Channel::Area, {611.0f, 88.0f}},
        {"dialog", dialog(kBob, R"(["Yes","No"])"), Channel::Group, {287.0f, 124.0f}},
        {"dialog without answers", dialog(kBob, "[]"), Channel::Group, {287.0f, 60.0f}},
        {"stamp", stamp(kBob, 4), Channel::Area, {295.0f, 164.0f}},
    };
    for (const auto& c : cases) {
        const engine::Size size = ChatLogView::Measure(c.pMessage, kPanel, c.channel);
        EXPECT_EQ(size.width, c.size.width) << c.what;
        EXPECT_EQ(size.height, c.size.height) << c.what;
    }
    // The stamp would be 295 wide, but a row is not made wider than its panel, so 200 comes back.
    EXPECT_EQ(ChatLogView::Measure(stamp(kBob, 4), engine::Size(200.0f, 100.0f), Channel::Area).width,
              200.0f);

    // An unknown kind gives a size of zero and a failed assertion in the log, and the program
    // carries on.
    const engine::Size odd = ChatLogView::Measure(std::make_shared<OddMessage>(), kPanel, Channel::Area);
    EXPECT_EQ(odd.width, 0.0f);
    EXPECT_EQ(odd.height, 0.0f);
    EXPECT_TRUE(log().contains("Assert failed: Logic Error!"));
}

TEST_F(ChatLogViewTest, TheBalloonFollowsTheChannelAndWhoSentTheMessage)
{
    // Sender 0 gets the system balloon even in a direct channel. For the own character only Direct
    // makes a difference. For other senders the channel decides, with Reserved4 sharing the direct
    // balloon and Reserved6 the system one.
    const struct {
        std::uint64_t sender;
        Channel channel;
        int balloon;
    } cases[] = {
        {0, Channel::Area, ChatLogView::kBalloon_System},
        {0, Channel::Direct, ChatLogView::kBalloon_System},
        {kOwn, Channel::Area, ChatLogView::kBalloon_Own},
        {kOwn, Channel::World, ChatLogView::kBalloon_Own},
        {kOwn, Channel::Direct, ChatLogView::kBalloon_OwnDirect},
        {kBob, Channel::World, ChatLogView::kBalloon_World},
        {kBob, Channel::Area, ChatLogView::kBalloon_Area},
        {kBob, Channel::Group, ChatLogView::kBalloon_Group},
        {kBob, Channel::Party, ChatLogView::kBalloon_Party},
        {kBob, Channel::Reserved4, ChatLogView::kBalloon_Direct},
        {kBob, Channel::Direct, ChatLogView::kBalloon_Direct},
        {kBob, Channel::Reserved6, ChatLogView::kBalloon_System},
    };
    for (const auto& c : cases) {
        show(normal(c.sender, Group({8, kOwn}), "Hi"), c.channel);
        // This is asked after show because the answer depends on the sender of the bound message
        // as well: Area alone leads to three different balloons in the table.
        EXPECT_EQ(m_pView->channelToBalloonType(c.channel), c.balloon)
            << c.sender << " " << static_cast<int>(c.channel);
        EXPECT_EQ(m_pView->getActiveBalloon(), c.balloon);
        // Balloon 8 shares the picture of balloon 5.
        EXPECT_EQ(balloonPicture(),
                  c.balloon == ChatLogView::kBalloon_OwnDirect ? ChatLogView::kBalloon_Own : c.balloon);
    }
    // This has to be checked before the Team case, which writes that very message. Team has no
    // balloon of its own: the row falls back to the system balloon and logs a failed assertion.
    EXPECT_FALSE(log().contains("ChatLogView : Logic Error !!!"));
    show(normal(kBob, Group({8, kOwn}), "Hi"), Channel::Team);
    EXPECT_EQ(m_pView->getActiveBalloon(), ChatLogView::kBalloon_System);
    EXPECT_TRUE(log().contains("Assert failed: ChatLogView : Logic Error !!! ----------------------"));
}

TEST_F(ChatLogViewTest, ASystemMessageIsCentredInItsBalloonWithoutFaceOrNameAndShowsAtOnce)
{
    // The empty box knows nobody, so a row that needed a character would stay hidden. A pending
    // count of 0 shows that sender 0 asks for none.
    auto pEmptyBox = jqv::chat::ChatCharInfoBox::create(nullptr);
    show(normal(0, Group({8, kOwn}), "Maintenance"), Channel::Area, pEmptyBox);
    EXPECT_EQ(m_pView->getPendingInfoRequests(), 0);
    EXPECT_FALSE(m_pView->getFaceIcon()->isVisible());
    EXPECT_FALSE(m_pView->getNameLabel()->isVisible());
    const engine::Size text = m_pView->getMessageLabel()->getContentSize();
    // The hidden face still reserves its width plus 2, so the balloon does not move left to fill
    // the space.
    const float faceRight = m_pView->getFaceIcon()->getContentSize().width + 2.0f;
    jqv::gui::Image9Slice* pBalloon = m_pView->getBalloon(ChatLogView::kBalloon_System);
    ASSERT_NE(pBalloon, nullptr);
    const engine::Size balloon = pBalloon->getContentSize();
    EXPECT_FLOAT_EQ(m_pView->getMessageLabel()->getPositionX(), faceRight + (balloon.width - text.width) / 2);
    EXPECT_FLOAT_EQ(m_pView->getMessageLabel()->getPositionY(), (balloon.height - text.height) / 2);
    // The row fades in over 0.1 s.
    harness().runFor(0.05);
    EXPECT_TRUE(m_pView->isVisible());
    EXPECT_LT(m_pView->getOpacity(), 255);
    // Half of the fade had run at the check above. Another 0.1 s brings the total to 0.15 s, past
    // its end.
    harness().runFor(0.1);
    EXPECT_EQ(m_pView->getOpacity(), 255);
}

TEST_F(ChatLogViewTest, TheOwnMessageIsRightAlignedWithAMirroredFaceAndAnotherIsLeftAligned)
{
    show(normal(kOwn, Group({8, kOwn}), "Hi all"), Channel::Area);
    EXPECT_EQ(m_pView->getActiveBalloon(), ChatLogView::kBalloon_Own);
    // A scale of -1 flips the icon about its anchor. With the anchor on the icon's right edge, the
    // flipped picture runs from x = 612 - 48 = 564 towards the panel's right side; with the anchor
    // at 0 it would run left from there, into the balloon.
    EXPECT_EQ(m_pView->getFaceIcon()->getPosition(), engine::Vec2(kPanel.width - 48.0f, 6.0f));
    EXPECT_FLOAT_EQ(m_pView->getFaceIcon()->getScaleX(), -1.0f);
    EXPECT_EQ(m_pView->getFaceIcon()->getAnchorPoint(), engine::Vec2(1.0f, 0.0f));
    EXPECT_EQ(m_pView->getTimeLabel()->getHorizontalAlignment(), jqv::gui::kTextHorizontalAlignmentRight);
    EXPECT_EQ(m_pView->getNameLabel()->getText(), "Me");

    // The same view is bound again, so position, scale and alignment all have to be set back. A
    // face still mirrored from the own message would fail here.
    show(normal(kBob, Group({8, kOwn}), "Hello"), Channel::Area);
    EXPECT_EQ(m_pView->getNameLabel()->getText(), "Bob");
    EXPECT_EQ(m_pView->getFaceIcon()->getPosition(), engine::Vec2(0.0f, 6.0f));
    EXPECT_FLOAT_EQ(m_pView->getFaceIcon()->getScaleX(), 1.0f);
    EXPECT_EQ(m_pView->getTimeLabel()->getHorizontalAlignment(), jqv::gui::kTextHorizontalAlignmentLeft);
    const float faceRight = m_pView->getFaceIcon()->getContentSize().width + 2.0f;
    EXPECT_FLOAT_EQ(m_pView->getMessageLabel()->getPositionX(), faceRight + 24.0f);
    EXPECT_FLOAT_EQ(m_pView->getMessageLabel()->getPositionY(), 6.0f);
    // The text label is as wide as the text on one line.
    EXPECT_EQ(m_pView->getMessageLabel()->getDimensions().width, 60.0f);
}

TEST_F(ChatLogViewTest, TheOwnDirectMessageShowsTheTargetWithItsPrefixAndAWiderBalloon)
{
    // The character addressed comes from the group, whose second value is kCarol.
    show(normal(kOwn, Group({1, kCarol}), "psst"), Channel::Direct);
    EXPECT_EQ(m_pView->getActiveBalloon(), ChatLogView::kBalloon_OwnDirect);
    ASSERT_NE(m_pView->getTargetFaceIcon(), nullptr);
    EXPECT_TRUE(m_pView->getTargetFaceIcon()->isVisible());
    EXPECT_TRUE(m_pView->getDirectMark()->isVisible());
    EXPECT_EQ(m_pView->getTargetNameLabel()->getText(), "To Carol");
    // Five sixths on both axes, and both positive: the target's face is smaller and, unlike the
    // own face in the same row, not mirrored.
    EXPECT_NEAR(m_pView->getTargetFaceIcon()->getScaleY(), 0.8333333f, 1e-6);
    EXPECT_NEAR(m_pView->getTargetFaceIcon()->getScaleX(), 0.8333333f, 1e-6);
    // The balloon has to hold the wider of two lines: both names with 16 between them, or the
    // text. The 33 and 12 are added in either case.
    const float names = m_pView->getNameLabel()->getContentSize().width +
                        m_pView->getTargetNameLabel()->getContentSize().width + 16.0f;
    const float text = m_pView->getMessageLabel()->getContentSize().width;
    EXPECT_FLOAT_EQ(balloonWidth(), std::max(names, text) + 33.0f + 12.0f);
    // The target's parts are kept for the next row and hidden there.
    show(normal(kBob, Group({1, kOwn}), "hey"), Channel::Direct);
    EXPECT_EQ(m_pView->getActiveBalloon(), ChatLogView::kBalloon_Direct);
    EXPECT_FALSE(m_pView->getTargetFaceIcon()->isVisible());
    EXPECT_FALSE(m_pView->getDirectMark()->isVisible());
}

TEST_F(ChatLogViewTest, AStampRowHasNoBalloonAndWhiteNamesAndShowsTheStampPicture)
{
    show(stamp(kBob, 4), Channel::Area);
    EXPECT_EQ(m_pView->getActiveBalloon(), ChatLogView::kBalloon_None);
    EXPECT_TRUE(m_pView->getStampImage()->isVisible());
    // The stamp id is padded to two digits in the path, so 4 becomes 04.
    EXPECT_EQ(m_pView->getStampImage()->getResourcePath(), "icon/stamp/stamp_04.png");
    EXPECT_EQ(m_pView->getNameLabel()->getColor(), engine::Color3B(255, 255, 255));
    // The text has to be emptied for a stamp, or a recycled row would show its previous message
    // beside the picture.
    EXPECT_EQ(m_pView->getMessageLabel()->getText(), "");
    // The next normal row hides the picture again and names in black.
    show(normal(kBob, Group({8, kOwn}), "Hello"), Channel::Area);
    EXPECT_FALSE(m_pView->getStampImage()->isVisible());
    EXPECT_EQ(m_pView->getNameLabel()->getColor(), engine::Color3B(0, 0, 0));
}

TEST_F(ChatLogViewTest, ADialogShowsOneButtonPerAnswerTheLastOneWithItsOwnPicture)
{
    show(dialog(kBob, R"(["A","B","C"])"), Channel::Group);
    const std::vector<CandidateButton*> buttons = visibleButtons();
    ASSERT_EQ(buttons.size(), 3u);
    // The type follows from the position: only the final answer gets kType_Last, however many
    // there are.
    const CandidateButton::Type types[] = {CandidateButton::kType_Normal, CandidateButton::kType_Normal,
                                           CandidateButton::kType_Last};
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        EXPECT_EQ(buttons[i]->getType(), types[i]) << i;
        EXPECT_EQ(buttons[i]->getIndex(), static_cast<int>(i));
        auto* pImage = dynamic_cast<jqv::gui::Image9Slice*>(buttons[i]->getNormalComponent());
        ASSERT_NE(pImage, nullptr);
        // The test pictures are told apart by their width, 30 for a normal button and 31 for the
        // last one.
        EXPECT_EQ(pImage->getOriginSize().width, i == 2 ? 31.0f : 30.0f);
        // Short answers keep the minimum width.
        EXPECT_EQ(buttons[i]->getContentSize(), engine::Size(78.0f, 60.0f));
        EXPECT_TRUE(buttons[i]->isEnabled());
        EXPECT_EQ(buttons[i]->getPositionY(), 4.0f);
    }
    // From one button to the next it is a width of 78 and a gap of 16, so 94.
    EXPECT_FLOAT_EQ(buttons[1]->getPositionX() - buttons[0]->getPositionX(), 78.0f + 16.0f);
    EXPECT_EQ(m_pView->getMessageLabel()->getHorizontalAlignment(), jqv::gui::kTextHorizontalAlignmentCenter);

    // A recycled row with fewer answers hides the buttons beyond them.
    show(dialog(kBob, R"(["A","B","C","D"])"), Channel::Group);
    EXPECT_EQ(visibleButtons().size(), 4u);
    show(dialog(kBob, R"(["Yes","No"])"), Channel::Group);
    // All four buttons made for the previous dialog are kept. The two beyond the new answers are
    // disabled as well as hidden, and the second button, a normal one among four answers, now has
    // to become the last one.
    ASSERT_EQ(m_pView->getCandidateButtons().size(), 4u);
    EXPECT_EQ(visibleButtons().size(), 2u);
    EXPECT_FALSE(m_pView->getCandidateButtons()[2]->isEnabled());
    EXPECT_FALSE(m_pView->getCandidateButtons()[3]->isTouchEnabled());
    EXPECT_EQ(visibleButtons()[1]->getType(), CandidateButton::kType_Last);

    // A dialog without answers reserves no answer row.
    show(dialog(kBob, "[]"), Channel::Group);
    EXPECT_TRUE(visibleButtons().empty());
    // This is the same height at which a plain text message sits.
    EXPECT_FLOAT_EQ(m_pView->getMessageLabel()->getPositionY(), 6.0f);
}

TEST_F(ChatLogViewTest, AnswersAreOpenOnlyBeforeExpiryAndWhileNoAnswerIsUnderWay)
{
    // Both conditions have to hold. The expiry must lie strictly after the present, so kNow itself
    // is already too late, and the state must allow an attempt. kRequestNotAccepted allows another
    // one, while sending, answered and refused keep the buttons closed.
    const struct {
        std::uint64_t expired;
        std::uint32_t state;
        bool active;
    } cases[] = {
        {kNow + 1, DialogMessageOne::kRequestNone, true},
        {kNow + 1, DialogMessageOne::kRequestNotAccepted, true},
        {kNow + 1, DialogMessageOne::kRequestSending, false},
        {kNow + 1, DialogMessageOne::kRequestAnswered, false},
        {kNow + 1, DialogMessageOne::kRequestRefused, false},
        {kNow, DialogMessageOne::kRequestNone, false},
        {kNow - 1, DialogMessageOne::kRequestNotAccepted, false},
    };
    for (const auto& c : cases) {
        const auto pDialog = dialog(kBob, R"(["Yes","No"])", c.expired);
        // The state is set before the row is bound, so this covers the activity chosen at binding.
        // Changes to a dialog already on show are followed in the next test.
        pDialog->requestState = c.state;
        show(pDialog, Channel::Group);
        EXPECT_EQ(m_pView->isCandidateButtonActive(), c.active) << c.expired - kNow << " " << c.state;
        EXPECT_EQ(visibleButtons()[0]->isEnabled(), c.active);
        EXPECT_EQ(visibleButtons()[0]->isTouchEnabled(), c.active);
    }
    // A message that is no dialog has nothing to answer, so the query gives false.
    show(normal(kBob, Group({8, kOwn}), "Hello"), Channel::Area);
    EXPECT_FALSE(m_pView->isCandidateButtonActive());
}

TEST_F(ChatLogViewTest, ButtonsGreyWithinAFrameOfAnAnswerAndTapsWhileGreyCallNothing)
{
    const auto pDialog = dialog(kBob, R"(["Yes","No"])");
    show(pDialog, Channel::Group);
    CandidateButton* pNo = visibleButtons()[1];
    pNo->notifyEventHandlers(jqv::gui::kEvent_TouchUpInside, nullptr);
    EXPECT_EQ(m_answers, (std::vector<int>{1}));

    // The answer goes out: the same frame's second tap answers nothing.
    pDialog->requestState = DialogMessageOne::kRequestSending;
    // No step has run since the state changed, so the button is not grey yet. The tap handler
    // therefore has to look at the dialog's state itself; relying on the grey button would let one
    // dialog be answered twice.
    pNo->notifyEventHandlers(jqv::gui::kEvent_TouchUpInside, nullptr);
    EXPECT_EQ(m_answers.size(), 1u);
    // One step is enough, with no new call of setInfo: the row reads the state again from the
    // dialog it shares with the test.
    harness().step();
    EXPECT_FALSE(pNo->isEnabled());
    EXPECT_EQ(pNo->getColor(), engine::Color3B(128, 128, 128));

    // The server was not ready: the answers open again.
    pDialog->requestState = DialogMessageOne::kRequestNotAccepted;
    harness().step();
    EXPECT_TRUE(pNo->isEnabled());
    EXPECT_EQ(pNo->getColor(), engine::Color3B(255, 255, 255));

    // The expiry passes.
    jqv::GameTimer::sync(kNow + 601, 0);
    // The dialog was built with the default expiry, which has passed by kNow + 601. The state
    // would still allow an answer, so time alone closes the buttons here.
    harness().step();
    EXPECT_FALSE(pNo->isEnabled());
}

TEST_F(ChatLogViewTest, AFaceTapReportsTheCharacterOfTheRowShownNow)
{
    show(normal(kBob, Group({8, kOwn}), "Hello"), Channel::Area);
    m_pView->getFaceIcon()->notifyEventHandlers(jqv::gui::kEvent_TouchUpInside, nullptr);
    // The row is bound to another sender between the taps. A handler that kept the cuid of its
    // first message would report Bob twice.
    show(normal(kCarol, Group({8, kOwn}), "Hi"), Channel::Area);
    m_pView->getFaceIcon()->notifyEventHandlers(jqv::gui::kEvent_TouchUpInside, nullptr);
    EXPECT_EQ(m_faceTaps, (std::vector<std::uint64_t>{kBob, kCarol}));
}

TEST_F(ChatLogViewTest, ARowWaitsForItsCharactersAndIgnoresAnswersForOthers)
{
    auto pEmptyBox = jqv::chat::ChatCharInfoBox::create(nullptr);
    show(normal(kOwn, Group({1, kCarol}), "psst"), Channel::Direct, pEmptyBox);
    // One request is for the sender kOwn and one for the target kCarol, and the row stays hidden
    // while either is open.
    EXPECT_EQ(m_pView->getPendingInfoRequests(), 2);
    harness().step();
    EXPECT_FALSE(m_pView->isVisible());
    // Bob is neither sender nor target of this message. A recycled row can still receive an answer
    // meant for its earlier message, and counting it would show the row before its own names are
    // known.
    m_pView->onResponseSenderInfo(jqv::chat::ChatCharInfo(kBob, "Bob", jqv::ShapeInfo()));
    EXPECT_EQ(m_pView->getPendingInfoRequests(), 2);
    m_pView->onResponseSenderInfo(jqv::chat::ChatCharInfo(kOwn, "Me", jqv::ShapeInfo()));
    m_pView->onResponseTargetInfo(jqv::chat::ChatCharInfo(kCarol, "Carol", jqv::ShapeInfo()));
    EXPECT_EQ(m_pView->getPendingInfoRequests(), 0);
    harness().runFor(0.2);
    EXPECT_TRUE(m_pView->isVisible());
    // The box was empty, so this name can only have come from the answer passed in above.
    EXPECT_EQ(m_pView->getNameLabel()->getText(), "Me");
}

TEST_F(ChatLogViewTest, TheTimeShowsMonthDayAndClockInLocalTimeAndIsWrittenOncePerForm)
{
    show(normal(kBob, Group({8, kOwn}), "Hello", 1700000005), Channel::Area);
    // In UTC, 1700000005 is 22:13:25 on 14 November, so the expected text holds for a local zone
    // without an offset.
    EXPECT_EQ(m_pView->getTimeLabel()->getText(), "11-14\n22:13:25");
    // The text serves as a marker: a row that wrote its time again in each frame would overwrite
    // it in the next step.
    m_pView->getTimeLabel()->setText("kept");
    harness().step();
    EXPECT_EQ(m_pView->getTimeLabel()->getText(), "kept");

    // A time beyond the platform's range shows nothing.
    show(normal(kBob, Group({8, kOwn}), "Hello", std::uint64_t{1} << 63), Channel::Area);
    // 2^63 is one more than the largest signed 64-bit value, so it cannot even be passed on as a
    // signed time.
    EXPECT_EQ(m_pView->getTimeLabel()->getText(), "");
    // This value does fit into 64 bits, but lies more than 12000 years ahead. It too leaves the
    // label empty, and no wrong date appears.
    show(normal(kBob, Group({8, kOwn}), "Hello", 400000000000ULL), Channel::Area);
    EXPECT_EQ(m_pView->getTimeLabel()->getText(), "");
}

} // namespace
