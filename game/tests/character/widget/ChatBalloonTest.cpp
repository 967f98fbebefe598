/*
 * Checks the layout and the timing of the chat balloon, which stretches a sliced frame around its
 * content and hangs a tail below it. The frame's centre cap sets the least content size; content
 * beyond it widens the frame by the excess, and the tail's position and the balloon's size follow
 * from that. The tests put pictures of known sizes in a package, create a balloon over them and
 * compare the results with sums done by hand. The later tests run harness frames, because showing
 * and hiding are animated.
 */
#include "WidgetFixture.h"

#include "character/widget/ChatBalloon.h"
#include "gui/LabelTTF.h"

#include <string>

namespace {

using jqv::ChatBalloon;

constexpr const char* kChatFrame = "gui/Chat/field_chatparts05_1.png";
constexpr const char* kChatTail = "gui/Chat/field_chatparts05_2.png";
// The comment type's frame and tail come from two different folders, so each path is given in
// full.
constexpr const char* kCommentFrame = "gui/common_base/comment_parts01_01.png";
constexpr const char* kCommentTail = "gui/menu/top/comment_parts01_02.png";

// A plain content of a given size.
jqv::gui::Component* content(float width, float height)
{
    jqv::gui::Component* pContent = jqv::gui::Component::create();
    pContent->setContentSize(engine::Size(width, height));
    return pContent;
}

// The four values are the edges of the cap and not its size: left 25, right 30, top 15 and bottom
// 30 describe a cap at (25, 15) of 5 x 15. The name is the picture's file name without its
// extension.
std::string capInfo(const std::string& name, int left, int right, int top, int bottom)
{
    return R"({"sliceInfo": [{"name": ")" + name + R"(", "centerRect": {"top": )" + std::to_string(top) +
           R"(, "bottom": )" + std::to_string(bottom) + R"(, "left": )" + std::to_string(left) +
           R"(, "right": )" + std::to_string(right) + "}}]}";
}

// The field chat frame is 60 x 45, cut into thirds (cap 20, 15, 20, 15) unless a cap is given; its
// tail 16 x 24 reaches 19 up into it. The comment frame is 30 x 30 with a 10 x 12 tail.
class ChatBalloonTest : public WidgetFixture {
protected:
    void start(const std::string& chatSliceInfo = "")
    {
        resourcetest::StorageContents package;
        package.file(kChatFrame, png(60, 45, engine::Color4B(255, 255, 255, 255)))
            .file(kChatTail, png(16, 24, engine::Color4B(255, 255, 255, 255)))
            .file(kCommentFrame, png(30, 30, engine::Color4B(200, 200, 200, 255)))
            .file(kCommentTail, png(10, 12, engine::Color4B(200, 200, 200, 255)));
        // With no slice info in the package the frame falls back to the cut into thirds.
        if (!chatSliceInfo.empty()) {
            package.file("gui/Chat/slice_info.json", chatSliceInfo);
        }
        startLayer(package);
    }

    ChatBalloon* balloon(jqv::gui::Component* pInner)
    {
        ChatBalloon* pBalloon = ChatBalloon::create(ChatBalloon::kBalloonType_FieldChat, pInner);
        EXPECT_NE(nullptr, pBalloon);
        // The offset of 25 lifts the balloon above its usual place over the model.
        EXPECT_NE(nullptr, m_pLayer->add(pBalloon, 1, engine::Vec2(0, 25)));
        return pBalloon;
    }
};

TEST_F(ChatBalloonTest, AContentWithinTheCapKeepsTheFramesOwnSize)
{
    start();
    ChatBalloon* pBalloon = balloon(content(10, 10));
    EXPECT_EQ(pBalloon->getType(), jqv::kWidgetType_ChatBalloon);
    ASSERT_NE(nullptr, pBalloon->getFrame());
    EXPECT_EQ(pBalloon->getFrame()->getOriginCenterRect(), engine::Rect(20, 15, 20, 15));

    // The content of 10 x 10 is smaller than the cap, so the holder takes the cap's 20 x 15 and
    // the frame need not stretch.
    EXPECT_EQ(pBalloon->getContentHolder()->getContentSize(), engine::Size(20, 15));
    EXPECT_EQ(pBalloon->getFrame()->getContentSize(), engine::Size(60, 45));
    // The frame's height, and the tail less its overlap: 45 + 24 - 19.
    EXPECT_EQ(pBalloon->getContentSize(), engine::Size(60, 50));
    EXPECT_EQ(pBalloon->getContainer()->getContentSize(), engine::Size(60, 50));
    // The overlap leaves 24 - 19 = 5 of the tail below the frame; the cap's 15 on top of that
    // gives y = 20.
    EXPECT_EQ(pBalloon->getContentHolder()->getPosition(), engine::Vec2(20, 24 - 19 + 15));
    EXPECT_EQ(pBalloon->getFrame()->getBoundingBox(), engine::Rect(0, 5, 60, 45));
    // Centred under the frame: (60 - 16) / 2 = 22.
    EXPECT_EQ(pBalloon->getTail()->getBoundingBox(), engine::Rect(22, 0, 16, 24));
    // The balloon stands 25 over the model, centred.
    EXPECT_EQ(boxInRoot(*pBalloon), engine::Rect(-10, 105, 60, 50));
}

TEST_F(ChatBalloonTest, ALargerContentWidensTheFrameByTheExcessAndTheTailStaysCentred)
{
    start();
    ChatBalloon* pBalloon = balloon(content(100, 30));
    EXPECT_EQ(pBalloon->getContentHolder()->getContentSize(), engine::Size(100, 30));
    // The content exceeds the 20 x 15 cap by 80 and 15, which are added to the frame's 60 x 45.
    // The tail then starts at (140 - 16) / 2 = 62.
    EXPECT_EQ(pBalloon->getFrame()->getContentSize(), engine::Size(140, 60));
    EXPECT_EQ(pBalloon->getContentSize(), engine::Size(140, 65));
    EXPECT_EQ(pBalloon->getTail()->getPositionX(), 62.0f);
}

TEST_F(ChatBalloonTest, TheContentIsAtLeastAsWideAsTheTail)
{
    start(capInfo("field_chatparts05_1", 25, 30, 15, 30));
    ChatBalloon* pBalloon = balloon(content(4, 4));
    EXPECT_EQ(pBalloon->getFrame()->getOriginCenterRect(), engine::Rect(25, 15, 5, 15));
    // The cap is only 5 wide and the content 4, so the tail's 16 decides the width. The frame
    // grows by 16 - 5 = 11 to 71, while the height stays at the cap's 15.
    EXPECT_EQ(pBalloon->getContentHolder()->getContentSize(), engine::Size(16, 15));
    EXPECT_EQ(pBalloon->getFrame()->getContentSize(), engine::Size(71, 45));
}

TEST_F(ChatBalloonTest, TheTailIsKeptUnderTheContent)
{
    struct TailCase {
        int capLeft;
        int capRight;
        float tailX;
    };
    // A 60-wide frame with a 10-wide cap and a 30-wide content: the frame grows to 80, whose
    // centred 16-wide tail would start at 32; it has to stay within the cap's x to x + 30.
    for (const TailCase& tail : {TailCase{40, 50, 40.0f}, TailCase{5, 15, 19.0f}, TailCase{25, 35, 32.0f}}) {
        start(capInfo("field_chatparts05_1", tail.capLeft, tail.capRight, 15, 30));
        ChatBalloon* pBalloon = balloon(content(30, 10));
        EXPECT_EQ(pBalloon->getFrame()->getContentSize().width, 80.0f) << tail.capLeft;
        // With the cap at 40 the content spans 40 to 70, so the tail moves right from 32 to 40. At
        // 5 it spans 5 to 35, and the tail may start no later than 35 - 16 = 19. At 25 the centred
        // 32 already fits.
        EXPECT_EQ(pBalloon->getTail()->getPositionX(), tail.tailX) << tail.capLeft;
        // The next round starts a new layer over another package, so this round's layer and
        // resources are taken down first.
        m_pLayer->unsetParent();
        jqv::ResourceManager::terminate();
    }
}

TEST_F(ChatBalloonTest, ByDefaultTheContentIsALabelThatTheTextResizes)
{
    start();
    ChatBalloon* pBalloon = balloon(nullptr);
    auto* pLabel = dynamic_cast<jqv::gui::LabelTTF*>(pBalloon->getInnerComponent());
    ASSERT_NE(nullptr, pLabel);
    EXPECT_FLOAT_EQ(pLabel->getFontSize(), 24.0f);
    EXPECT_EQ(pBalloon->getContentSize(), engine::Size(60, 50));

    pBalloon->setText("A long line of chat that needs a wider frame");
    EXPECT_EQ(pBalloon->getText(), "A long line of chat that needs a wider frame");
    const engine::Size text = pLabel->getContentSize();
    // The sum below holds only for text wider than the 20 of the cap; narrower text would leave
    // the frame at 60.
    ASSERT_GT(text.width, 20.0f);
    // The frame without its cap is 60 - 20 = 40 wide, and the text takes the cap's place.
    EXPECT_FLOAT_EQ(pBalloon->getContentSize().width, 40.0f + text.width);
    EXPECT_EQ(pLabel->getPosition(),
              engine::Vec2(text.width / 2, pBalloon->getContentHolder()->getContentSize().height / 2));

    // No content given keeps the label.
    pBalloon->setInnerComponent(nullptr);
    EXPECT_EQ(pBalloon->getInnerComponent(), pLabel);
}

TEST_F(ChatBalloonTest, AnOwnContentReplacesTheLabelAndHasNoText)
{
    start();
    ChatBalloon* pBalloon = balloon(nullptr);
    jqv::gui::Component* pLabel = pBalloon->getInnerComponent();
    jqv::gui::Component* pOwn = content(80, 20);
    pBalloon->setInnerComponent(pOwn);
    EXPECT_EQ(pBalloon->getInnerComponent(), pOwn);
    // The replaced label is taken out of the balloon and not just covered by the new content.
    EXPECT_EQ(pLabel->getParent(), nullptr);
    EXPECT_EQ(pBalloon->getText(), "");
    // Text only reaches the label, so with other content the call leaves the size alone: 60 + (80
    // - 20) = 120 wide and 45 + (20 - 15) + 5 = 55 high.
    pBalloon->setText("ignored");
    EXPECT_EQ(pBalloon->getContentSize(), engine::Size(120, 55));
}

TEST_F(ChatBalloonTest, TheCommentTypeTakesItsOwnPictures)
{
    start();
    ChatBalloon* pBalloon = balloon(content(10, 10));
    // Changing the type on a finished balloon swaps the pictures and lays it out again around the
    // same content.
    pBalloon->setBalloonType(ChatBalloon::kBalloonType_Comment);
    EXPECT_EQ(pBalloon->getBalloonType(), ChatBalloon::kBalloonType_Comment);
    EXPECT_EQ(pBalloon->getFrame()->getOriginSize(), engine::Size(30, 30));
    // Content (10, 10) in a 10 x 10 cap; 30 + 12 - 10.
    EXPECT_EQ(pBalloon->getContentSize(), engine::Size(30, 32));
    // Still three children after the change, so the former frame and tail were removed when the
    // new ones came in.
    EXPECT_EQ(pBalloon->getContainer()->getChildrenCount(), 3u);

    // A type without pictures changes nothing.
    pBalloon->setBalloonType(7);
    EXPECT_EQ(pBalloon->getFrame()->getOriginSize(), engine::Size(30, 30));
}

TEST_F(ChatBalloonTest, MissingPicturesAreLoggedAndLeaveTheBalloonUnsized)
{
    // The layer starts without the balloon's pictures. Creation still succeeds and logs both paths
    // in one message.
    startLayer();
    ChatBalloon* pBalloon = ChatBalloon::create(ChatBalloon::kBalloonType_FieldChat, nullptr);
    ASSERT_NE(nullptr, pBalloon);
    EXPECT_TRUE(log().contains("ChatBalloon not exist image. gui/Chat/field_chatparts05_1.png "
                               "gui/Chat/field_chatparts05_2.png"));
    EXPECT_EQ(pBalloon->getFrame(), nullptr);
    // Setting text with no frame must not try to lay anything out; the size stays zero.
    pBalloon->setText("hello");
    EXPECT_EQ(pBalloon->getContentSize(), engine::Size());
}

TEST_F(ChatBalloonTest, ShownItPopsUpAndShrinksAwayAfterTenSeconds)
{
    start();
    ChatBalloon* pBalloon = balloon(nullptr);
    jqv::gui::Component* pContainer = pBalloon->getContainer();
    // A new balloon starts with its container hidden and needs show() to appear.
    EXPECT_FALSE(pContainer->isVisible());
    EXPECT_TRUE(pBalloon->isAutoHide());

    pBalloon->show();
    EXPECT_TRUE(pContainer->isVisible());
    // The pop-up grows from nothing, so the container is visible at scale 0 before the first frame
    // runs.
    EXPECT_FLOAT_EQ(pContainer->getScale(), 0.0f);
    harness().runFor(0.15);
    EXPECT_EQ(pContainer->getOpacity(), 255);
    // 0.6 s after show() in total, by which time the pop-up has settled at full scale.
    harness().runFor(0.45);
    EXPECT_FLOAT_EQ(pContainer->getScale(), 1.0f);

    // Brings the total to 10.5 s with the balloon still up, and the next 0.4 s sees it gone. The
    // wait thus does not include the pop-up.
    harness().runFor(9.9);
    EXPECT_TRUE(pContainer->isVisible());
    harness().runFor(0.4);
    EXPECT_FALSE(pContainer->isVisible());
    EXPECT_EQ(pContainer->getOpacity(), 0);
}

TEST_F(ChatBalloonTest, WithoutAutoHideItStaysUntilHidden)
{
    start();
    ChatBalloon* pBalloon = balloon(nullptr);
    // Must be set before show() here, so that no automatic hiding is started.
    pBalloon->setAutoHide(false);
    pBalloon->show();
    harness().runFor(20.0);
    EXPECT_TRUE(pBalloon->getContainer()->isVisible());
    EXPECT_FLOAT_EQ(pBalloon->getContainer()->getScale(), 1.0f);

    pBalloon->hide();
    // Halfway through, the container is still visible and fully opaque; it is gone only by 0.4 s.
    harness().runFor(0.2);
    EXPECT_TRUE(pBalloon->getContainer()->isVisible());
    EXPECT_EQ(pBalloon->getContainer()->getOpacity(), 255);
    harness().runFor(0.2);
    EXPECT_FALSE(pBalloon->getContainer()->isVisible());
}

TEST_F(ChatBalloonTest, TheShownBalloonIsDrawnWithItsFrameTailAndText)
{
    start();
    ChatBalloon* pBalloon = balloon(nullptr);
    pBalloon->setText("hi");
    harness().step();
    // The baseline is taken after a frame with the text set but the balloon not yet shown.
    const std::size_t hidden = harness().device().draws().size();

    pBalloon->show();
    // Long enough for the pop-up to reach full scale, so the parts are not drawn at scale 0.
    harness().runFor(0.6);
    EXPECT_GT(harness().device().draws().size(), hidden);
}

} // namespace
