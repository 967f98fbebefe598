// The stamp list over the test's own layouts: icons in id order from the stamp table, refreshed in
// place or rebuilt once a frame while open, and a pick handed to the field chat window.
#include "../../ChatGuiFixture.h"

#include "chat/port/ChatWindowPort.h"
#include "chat/stamp/StampManager.h"
#include "chat/stamp/gui/StampIcon.h"
#include "chat/stamp/gui/StampListWindow.h"
#include "gui/Button.h"
#include "gui/GUIEvent.h"
#include "gui/Image.h"
#include "gui/ScrollArea.h"
#include "gui/WindowAttribute.h"

#include "game/testing/port/ScopedPort.h"
#include "protocol/login_social_field/stamps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using jqv::gui::WindowManager;
using jqv::stamp::StampIcon;
using jqv::stamp::StampInfo;
using jqv::stamp::StampListWindow;
using jqv::stamp::StampManager;

const engine::Rect kTargetRect(0.0f, 0.0f, 720.0f, 1104.0f);
const engine::Color3B kWhite{255, 255, 255};
const engine::Color3B kGrey{120, 120, 120};

// Stands in for the field chat window and notes each stamp id handed to it. It writes into a
// vector owned by the fixture, which must outlive it.
class RecordingChatWindow : public jqv::ChatWindowPort {
public:
    explicit RecordingChatWindow(std::vector<std::uint32_t>& sent) : m_sent(sent) {}
    void sendStamp(std::uint32_t stampId) override { m_sent.push_back(stampId); }

private:
    std::vector<std::uint32_t>& m_sent;
};

class StampListWindowTest : public ChatGuiFixture {
protected:
    // The list's and the icon's layouts, each without the part named for it when given.
    explicit StampListWindowTest(const std::string& listLeftOut = "", const std::string& iconLeftOut = "")
    {
        // Only stamps 1 and 2 get pictures, one smaller and one larger than the icon. Any other id
        // a test uses is therefore a case of a missing picture.
        resourcetest::StorageContents package;
        package.file(StampListWindow::kLayoutPath, layoutWithout("stamp_list.lua", listLeftOut))
            .file(StampIcon::kLayoutPath, layoutWithout("stamp_icon.lua", iconLeftOut))
            .file("gui/Chat/stamp/bg.png", white(8, 8))
            .file("gui/Chat/stamp/page.png", white(8, 8))
            .file("icon/stamp/stamp_01.png", white(64, 64))
            .file("icon/stamp/stamp_02.png", white(256, 256));
        start(package);
        // The table has to exist before a test calls receive() or opens the window, as both work
        // on it.
        StampManager::initialize();
    }

    ~StampListWindowTest() override
    {
        // The windows go before the table, because an open list reacts to the table's updates and
        // reads its stamps.
        WindowManager::terminateAllWindowSync();
        StampManager::terminate();
    }

    // Feeds the table as a server message would. Its listeners run before the call returns, so an
    // open window has already reacted when the next line of a test runs.
    static void receive(const std::vector<StampInfo>& infos)
    {
        GmClProto::stamps list;
        for (const StampInfo& info : infos) {
            list.add(GmClProto::stamp_t(info.id, info.location, info.availability));
        }
        StampManager::getInstance()->receiveUpdateAvailability(list);
    }

    std::shared_ptr<StampListWindow> open()
    {
        WindowManager::createWindow<StampListWindow>(nullptr, kTargetRect);
        // One frame lets the window manager take the new window in. The search then gives null if
        // the window did not open.
        harness().step();
        return WindowManager::searchWindow<StampListWindow>();
    }

    // Keeps one entry per child in display order, with null for a child that is not a stamp icon,
    // so positions stay true. A list without children gives an empty result.
    static std::vector<StampIcon*> icons(const StampListWindow& window)
    {
        std::vector<StampIcon*> found;
        if (const auto* pList = window.getScrollArea()->getChildComponents()) {
            for (const auto& pComponent : *pList) {
                found.push_back(dynamic_cast<StampIcon*>(pComponent.get()));
            }
        }
        return found;
    }

    static std::vector<std::uint32_t> ids(const StampListWindow& window)
    {
        std::vector<std::uint32_t> found;
        for (StampIcon* pIcon : icons(window)) {
            // A child of another kind shows up as the invalid id and fails the comparison, instead
            // of being dereferenced.
            found.push_back(pIcon ? pIcon->getStampID() : StampInfo::kInvalidID);
        }
        return found;
    }

    static jqv::gui::Image* picture(StampIcon& icon)
    {
        // The picture is part of the button's normal look, not a direct child of the icon, so the
        // search starts there.
        return icon.getIconButton()->getNormalComponent()->findChildComponentByName<jqv::gui::Image>(
            "imageIcon");
    }

    // Declared before m_chatWindow, which holds a reference to it: members are built in this order
    // and destroyed in reverse, so the vector is there for the recorder's whole life.
    std::vector<std::uint32_t> m_sent;
    testkit::ScopedPort<jqv::ChatWindowPort> m_chatWindow{std::make_unique<RecordingChatWindow>(m_sent)};
};

TEST_F(StampListWindowTest, EveryKnownStampIsAnIconInIdOrderAndOnlyAvailableOnesTakeTouches)
{
    // Sent as 3, 1, 2 on purpose, so the order 1, 2, 3 below can only come from sorting by id and
    // not from arrival.
    receive({{3, 0, true}, {1, 0, true}, {2, 0, false}});
    const std::shared_ptr<StampListWindow> pWindow = open();
    ASSERT_NE(pWindow, nullptr);
    EXPECT_EQ(pWindow->getAttributes() & jqv::gui::kWindowAttribute_Opaque, 0u);
    EXPECT_EQ(ids(*pWindow), (std::vector<std::uint32_t>{1, 2, 3}));
    const std::vector<StampIcon*> list = icons(*pWindow);
    for (StampIcon* pIcon : list) {
        const bool available = pIcon->getStampID() != 2;
        EXPECT_EQ(pIcon->getIconButton()->isEnabled(), available) << pIcon->getStampID();
        EXPECT_EQ(pIcon->getIconButton()->isTouchEnabled(), available) << pIcon->getStampID();
    }
    // A small picture is enlarged to fit the 128-point icon; a large one keeps scale 1.
    EXPECT_FLOAT_EQ(picture(*list[0])->getScale(), 2.0f);
    // Fitting would need 128 / 256 = 0.5 here, so the 1.0 shows that scaling only ever goes up,
    // while 128 / 64 gives the first picture its 2.0.
    EXPECT_FLOAT_EQ(picture(*list[1])->getScale(), 1.0f);
    EXPECT_EQ(picture(*list[0])->getResourcePath(), "icon/stamp/stamp_01.png");
    // A missing picture leaves the image empty.
    EXPECT_EQ(picture(*list[2])->getSprite(), nullptr);
}

TEST_F(StampListWindowTest, PageMarksAreGreyWhileEverythingFitsAndAtTheEndTheListIsScrolledTo)
{
    receive({{1, 0, true}, {2, 0, true}});
    const std::shared_ptr<StampListWindow> pWindow = open();
    ASSERT_NE(pWindow, nullptr);
    // A further frame after opening, so that the page marks are judged on the laid-out list.
    harness().step();
    EXPECT_EQ(pWindow->getPrevPageImage()->getColor(), kGrey);
    EXPECT_EQ(pWindow->getNextPageImage()->getColor(), kGrey);

    receive({{3, 0, true}, {4, 0, true}, {5, 0, true}, {6, 0, true}});
    // The rebuild takes one frame; the second lets the page marks follow the new width.
    harness().step(2);
    ASSERT_EQ(icons(*pWindow).size(), 6u);
    // Guards the checks below: six icons must really overflow the area, or grey marks would say
    // nothing about the scroll position.
    ASSERT_FALSE(pWindow->getScrollArea()->isGroupSizeLessThanScrollAreaSize());
    EXPECT_EQ(pWindow->getPrevPageImage()->getColor(), kGrey);
    EXPECT_EQ(pWindow->getNextPageImage()->getColor(), kWhite);

    float low = 0.0f;
    float high = 0.0f;
    pWindow->getScrollArea()->calcLimitArea(low, high);
    // Moves the list straight to its low limit without a drag. That limit is the far end, which
    // the scroll position of at least 1 confirms.
    pWindow->getScrollArea()->updateGroupCurrentPosition(engine::Vec2(low, 0.0f));
    ASSERT_GE(pWindow->getScrollArea()->getScrollPosition(), 1.0f);
    harness().step();
    EXPECT_EQ(pWindow->getPrevPageImage()->getColor(), kWhite);
    EXPECT_EQ(pWindow->getNextPageImage()->getColor(), kGrey);
}

TEST_F(StampListWindowTest, AKnownStampRefreshesInPlaceAndNewOnesRebuildTheListOnceAtTheNextUpdate)
{
    receive({{1, 0, true}, {2, 0, true}});
    const std::shared_ptr<StampListWindow> pWindow = open();
    ASSERT_NE(pWindow, nullptr);
    // Kept as raw pointers to tell a refresh from a rebuild: the same address afterwards means the
    // same icon object. They are of use only until a rebuild replaces the icons.
    StampIcon* pFirst = icons(*pWindow)[0];
    StampIcon* pSecond = icons(*pWindow)[1];

    receive({{1, 0, false}});
    EXPECT_FALSE(pWindow->isRebuildPending());
    EXPECT_EQ(icons(*pWindow)[0], pFirst);
    EXPECT_FALSE(pFirst->getIconButton()->isEnabled());

    // One message mixes a known stamp with two new ones. The two share a single pending rebuild.
    receive({{2, 0, false}, {7, 0, true}, {8, 0, true}});
    // The refresh of the known stamp is at once; the new ones wait for the frame.
    EXPECT_FALSE(pSecond->getIconButton()->isEnabled());
    EXPECT_TRUE(pWindow->isRebuildPending());
    EXPECT_EQ(icons(*pWindow).size(), 2u);
    harness().step();
    EXPECT_FALSE(pWindow->isRebuildPending());
    EXPECT_EQ(ids(*pWindow), (std::vector<std::uint32_t>{1, 2, 7, 8}));
    // The new icons are made from the table, so stamp 2 keeps the state it was given before the
    // rebuild. The icons are fetched again here, since pSecond belongs to the old list.
    EXPECT_FALSE(icons(*pWindow)[1]->getIconButton()->isEnabled());

    // A rebuilt icon still sends its own stamp.
    icons(*pWindow)[3]->getIconButton()->notifyEventHandlers(jqv::gui::kEvent_TouchUpInside, nullptr);
    // Index 3 is stamp 8 in the new order, so the handler was bound to the right stamp.
    EXPECT_EQ(m_sent, (std::vector<std::uint32_t>{8}));
}

TEST_F(StampListWindowTest, APickSendsTheStampOnceAndClosesTheWindowAsDoesTheBackground)
{
    receive({{1, 0, true}, {2, 0, true}});
    std::shared_ptr<StampListWindow> pWindow = open();
    ASSERT_NE(pWindow, nullptr);
    jqv::gui::Button* pButton = icons(*pWindow)[1]->getIconButton();
    pButton->notifyEventHandlers(jqv::gui::kEvent_TouchUpInside, nullptr);
    // The second tap comes in the same frame, before the window has gone, and must not send again.
    pButton->notifyEventHandlers(jqv::gui::kEvent_TouchUpInside, nullptr);
    EXPECT_EQ(m_sent, (std::vector<std::uint32_t>{2}));
    harness().step(3);
    EXPECT_EQ(WindowManager::searchWindow<StampListWindow>(), nullptr);

    pWindow = open();
    ASSERT_NE(pWindow, nullptr);
    pWindow->getBackgroundButton()->notifyEventHandlers(jqv::gui::kEvent_TouchUpInside, nullptr);
    harness().step(3);
    EXPECT_EQ(WindowManager::searchWindow<StampListWindow>(), nullptr);
    // The background closes the list without sending, so the count still comes from the first pick
    // alone.
    EXPECT_EQ(m_sent.size(), 1u);
}

TEST_F(StampListWindowTest, OpeningFadesTheBackgroundInAndThenPopsTheListUp)
{
    const std::shared_ptr<StampListWindow> pWindow = open();
    ASSERT_NE(pWindow, nullptr);
    jqv::gui::Component* pGroup = pWindow->getScrollArea()->getParentComponent();
    ASSERT_NE(pGroup, nullptr);
    harness().runFor(0.1);
    // After 0.1 s the fade is under way and the group is still at scale 0, which shows that the
    // pop-up waits for the fade. By the second check, 0.5 s later, both have ended.
    EXPECT_GT(pWindow->getBackgroundButton()->getOpacity(), 0);
    EXPECT_LT(pWindow->getBackgroundButton()->getOpacity(), 255);
    EXPECT_FLOAT_EQ(pGroup->getScale(), 0.0f);
    harness().runFor(0.5);
    EXPECT_EQ(pWindow->getBackgroundButton()->getOpacity(), 255);
    EXPECT_FLOAT_EQ(pGroup->getScale(), 1.0f);
}

class StampListWindowWithoutGroupTest : public StampListWindowTest {
protected:
    StampListWindowWithoutGroupTest() : StampListWindowTest("groupList") {}
};

TEST_F(StampListWindowWithoutGroupTest, ALayoutWithoutAPartFailsToOpen)
{
    // Calls create() directly, so the null comes from the window's own set-up and not from a
    // search that found nothing.
    EXPECT_EQ(StampListWindow::create(kTargetRect), nullptr);
    EXPECT_TRUE(log().contains("Failed to get component [stamp list window]."));
    EXPECT_FALSE(log().contains("[emotion list window]"));
}

class StampListWindowWithoutIconButtonTest : public StampListWindowTest {
protected:
    StampListWindowWithoutIconButtonTest() : StampListWindowTest("", "buttonIcon") {}
};

TEST_F(StampListWindowWithoutIconButtonTest, AnIconWithoutItsButtonIsLeftOutOfTheList)
{
    receive({{1, 0, true}});
    // An icon without its button is refused with null, and the list skips it. Unlike a part
    // missing from the list's own layout, this does not keep the window shut.
    EXPECT_EQ(StampIcon::create(StampInfo(1, 0, true)), nullptr);
    EXPECT_TRUE(log().contains("Failed to get component [stamp icon]."));
    const std::shared_ptr<StampListWindow> pWindow = open();
    ASSERT_NE(pWindow, nullptr);
    EXPECT_TRUE(icons(*pWindow).empty());
}

} // namespace
