// The chat's views on the software device: rows of every balloon kind, a dialog with three answers,
// the direct chat panel with its bar and the stamp list. VARDEL_UPDATE_GOLDEN=1 rewrites the pictures.
#include "DirectChatFixture.h"

#include "chat/chatlog/DirectChatLogPanel.h"
#include "chat/stamp/StampManager.h"
#include "chat/stamp/gui/StampIcon.h"
#include "chat/stamp/gui/StampListWindow.h"

#include "base/object/CCCapsule.h"

#include "engine/scene/ColorLayer.h"
#include "engine/testing/GoldenImage.h"
#include "protocol/login_social_field/stamps.h"
#include "testing/files/SourcePath.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using jqv::chat::Channel;
using jqv::chat::ChatLogView;
using jqv::chat::Group;
using jqv::chat::MessageOne;

// The width is the same 612 that the direct panel below is given, so loose rows and panel rows are
// laid out alike. Both fit the 720-wide scene.
const engine::Size kRow(612.0f, 800.0f);

class ChatViewsGoldenTest : public DirectChatFixture {
protected:
    ChatViewsGoldenTest()
    {
        // Must come before any comparison, because matches() dereferences harness().pixels().
        harness().usePixels();
        // An opaque backdrop at order -1 lies behind children added at order 0 and fills the whole
        // 720 by 1280 picture.
        m_pRoot->addChild(engine::ColorLayer::create(engine::Color4B(30, 40, 70, 255), 720, 1280), -1);
    }

    // A row laid out from the point given; its parts stand above it.
    void row(const std::shared_ptr<MessageOne>& pMessage, Channel channel, float bottom)
    {
        std::shared_ptr<ChatLogView> pView = ChatLogView::create();
        pView->setInfo(pMessage, kRow, m_pInfoBox, channel, nullptr, nullptr);
        pView->setPosition(engine::Vec2(50.0f, bottom));
        m_pRoot->addChildComponent(pView.get());
        // The scene is handed only a raw pointer, so the fixture keeps its own reference to each
        // row until the test ends.
        m_views.push_back(pView);
    }

    ::testing::AssertionResult matches(const char* name)
    {
        // Half a second of harness time runs before the pixels are read, so each picture shows the
        // scene in that later state. Changing the duration can change the pictures.
        harness().runFor(0.5);
        return engine::testing::matchesGolden(*harness().pixels(),
                                              testkit::sourcePath(VARDEL_CHAT_GOLDEN_DIR "/") + name);
    }

    std::vector<std::shared_ptr<ChatLogView>> m_views;
};

TEST_F(ChatViewsGoldenTest, RowsOfEveryBalloonKind)
{
    const struct {
        std::uint64_t sender;
        Group to;
        Channel channel;
    } rows[] = {
        {kBob, Group({200, 946652400}), Channel::World},
        {kBob, Group({8, kOwn}), Channel::Area},
        {kBob, Group({32, 7}), Channel::Group},
        {kBob, Group({9}), Channel::Party},
        {kOwn, Group({8, kOwn}), Channel::Area},
        {kBob, Group({1, kOwn}), Channel::Direct},
        {0, Group({8, kOwn}), Channel::Area},
        {kOwn, Group({1, kCarol}), Channel::Direct},
    };
    float bottom = 1200.0f;
    for (const auto& r : rows) {
        row(normal(r.sender, r.to, "Hello there", kNow + 5), r.channel, bottom);
        bottom -= 125.0f;
    }
    // After eight rows, bottom is 1200 - 8 * 125 = 200, so the stamp is laid out from 145. That
    // leaves 180 between it and the last text row at 325, instead of the usual 125.
    row(stamp(kBob, 4), Channel::Area, bottom - 55.0f);
    EXPECT_TRUE(matches("balloon_rows.png"));
}

TEST_F(ChatViewsGoldenTest, ADialogWithThreeAnswers)
{
    row(dialog(kBob, R"(["Yes","No","Later"])"), Channel::Group, 900.0f);
    EXPECT_TRUE(matches("dialog_three_answers.png"));
}

TEST_F(ChatViewsGoldenTest, TheDirectPanelWithItsBar)
{
    const auto pPanel = jqv::cc_make_shared(
        jqv::chat::DirectChatLogPanel::create(Channel::Direct, jqv::chat::ChatSystem::getCharInfoBox(),
                                              jqv::chat::ChatSystem::getWebApiRequester(), nullptr, nullptr));
    pPanel->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    pPanel->setPosition(engine::Vec2(54.0f, 100.0f));
    pPanel->setContentSize(engine::Size(612.0f, 700.0f));
    m_pRoot->addChildComponent(pPanel.get());
    // Bob's message arrives while the panel is already in the scene and before his record is
    // tapped, so the picture holds a conversation with content.
    receiveFrom(kBob, "Hello there");
    pPanel->onTapTargetSelectRecord(jqv::cc_make_capsule(kBob));
    EXPECT_TRUE(matches("direct_panel.png"));
    // A failed EXPECT does not leave the test, so the panel is detached and terminated even when
    // the picture differs.
    pPanel->removeFromParent();
    pPanel->terminate();
}

TEST_F(ChatViewsGoldenTest, TheStampList)
{
    // The manager must exist before getInstance() is used below, and the availability list is
    // delivered before the window is created.
    jqv::stamp::StampManager::initialize();
    GmClProto::stamps list;
    // The two stamps differ in id and in the last flag, so the list is fed both values of it.
    list.add(GmClProto::stamp_t(4, 0, true));
    list.add(GmClProto::stamp_t(5, 0, false));
    jqv::stamp::StampManager::getInstance()->receiveUpdateAvailability(list);
    auto pWindow = jqv::cc_make_shared(jqv::stamp::StampListWindow::create(engine::Rect(0, 0, 720, 1104)));
    ASSERT_NE(pWindow, nullptr);
    m_pRoot->addChildComponent(pWindow.get());
    // The fixture layout centres its root on the window's origin, which hangs from its top centre.
    pWindow->setPosition(engine::Vec2(720.0f, 1744.0f));
    EXPECT_TRUE(matches("stamp_list.png"));
    pWindow->removeFromParent();
    jqv::stamp::StampManager::terminate();
}

} // namespace
