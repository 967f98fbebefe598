/*
 * Tests the window that shows one character's avatar and status: what it displays, when it follows
 * the own character's status, what it closes on leaving, how it is drawn and how it copes with
 * incomplete layouts. The fixture's start() puts the layouts into the package, starts the detail
 * fixture and links a window stack; open() then creates the window from a record. Tests read the
 * result back through the label texts found by frame name, through the log or through pixels.
 * Status changes are sent through the OwnManager singleton, as the window listens there for the
 * own character only.
 */
#include "DetailFixture.h"

#include "game/tests/item_gui/detail/DetailLayouts.h"

#include "community/character/detail/CharacterDetailStatusPage.h"
#include "community/character/detail/CharacterDetailStatusParamView.h"
#include "community/character/detail/CharacterStatusWindow.h"
#include "game/tests/garage/gui/StockCountLayout.h"
#include "garage/gui/GarageStockCountView.h"
#include "gui/Label.h"
#include "gui/WindowManager.h"
#include "item/ItemPassiveSkillEnhancementStatusCalculator.h"
#include "item_gui/detail/EquipmentDetailWindow.h"

#include "engine/gfx/SoftwareDevice.h"
#include "engine/testing/GoldenImage.h"
#include "testing/files/SourcePath.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using chardetailtest::kOtherCUID;
using chardetailtest::kOwnCUID;
using jqv::CharacterStatusWindow;
namespace layouts = communitytest::layouts;

// The avatar view is hung into page_layout, as the first test checks. Names in `without` are left
// out of the layout, which the broken layout cases rely on.
std::string windowLayout(const std::vector<std::string>& without = {})
{
    return layouts::script(layouts::root(
        {layouts::part("kGUI_Group", "content_frame",
                       ", anchor = {0, 0}, isEnabledContentSize = true, contentSize = {720, 1100}"),
         layouts::group("root_node"), layouts::button("button_close"),
         layouts::part("kGUI_Group", "page_layout",
                       ", anchor = {0, 0}, isEnabledContentSize = true, contentSize = {720, 1100}")},
        720, 1280, without));
}

// Fields not set here keep their defaults; the hit points are 2000 so that a test can tell them
// from the 9000 it sends later.
jqv::CommunityCharInfo record(std::uint64_t cuid, const std::string& name, int overall)
{
    jqv::CommunityCharInfo info;
    info.m_bodyInfo.m_cuid = cuid;
    info.m_bodyInfo.m_name = name;
    info.m_bodyInfo.m_overallPower = overall;
    info.m_bodyInfo.m_status.hitPoint = 2000;
    return info;
}

class CharacterStatusWindowTest : public chardetailtest::DetailFixture {
protected:
    void start(const std::string& layout = windowLayout())
    {
        // The files have to be in the package before startDetail(), which starts the community;
        // the window stack is linked after it, because it needs the running scene.
        m_layouts[CharacterStatusWindow::kLayoutPath] = layout;
        package().file("gui/Equipment/equipment_detail.lua", detailtest::detailLayout());
        package().file(jqv::garage::GarageStockCountView::kLayoutFile, garagetest::stockCountLayout(true));
        for (const std::string& path : detailtest::codePictures()) {
            package().file(path, png(8, 8, engine::Color4B(90, 90, 90, 255)));
        }
        startDetail();
        m_pWindows = jqv::cc_make_shared(jqv::gui::Component::create());
        // With the anchor at {0, 0} the stack covers the 720 by 1280 screen from the origin, and
        // windows can be placed in screen coordinates.
        m_pWindows->setAnchorPoint(engine::Vec2(0.0F, 0.0F));
        m_pWindows->setContentSize(engine::Size(720.0F, 1280.0F));
        scene().addChild(m_pWindows.get(), 3);
        jqv::gui::WindowManager::linkToRender(m_pWindows);
    }

    void TearDown() override
    {
        // The windows end while their parent is still linked; only then is the link cut and the
        // parent taken off the scene. The pointer is null if a test never called start().
        jqv::gui::WindowManager::terminateAllWindowSync();
        jqv::gui::WindowManager::unlinkToRender();
        if (m_pWindows) {
            m_pWindows->removeFromParent();
        }
    }

    std::shared_ptr<CharacterStatusWindow> open(const jqv::CommunityCharInfo& info)
    {
        // The record may be a temporary, as in open(record(...)), which is gone after that
        // statement. Later checks therefore rest on the copy the window made while it was created.
        std::shared_ptr<CharacterStatusWindow> pWindow =
            jqv::gui::WindowManager::createWindowDirect<CharacterStatusWindow>(engine::Rect(0, 0, 720, 1280),
                                                                               &info);
        harness().step(2);
        return pWindow;
    }

    static std::string shown(const CharacterStatusWindow& window, const std::string& frame)
    {
        jqv::gui::Component* pRoot = window.getStatusPage()->getRoot().get();
        jqv::gui::Component* pFrame = pRoot->findChildComponentByName(frame);
        const auto* pLabel = pFrame ? pFrame->findChildComponentByName<jqv::gui::Label>("value") : nullptr;
        return pLabel ? pLabel->getText() : "<none>";
    }

    static std::string avatarName(const CharacterStatusWindow& window)
    {
        const auto* pLabel =
            window.getAvatarView()->getRoot()->findChildComponentByName<jqv::gui::Label>("char_name");
        return pLabel ? pLabel->getText() : "<none>";
    }

    std::shared_ptr<jqv::gui::Component> m_pWindows;
};

TEST_F(CharacterStatusWindowTest, TheWindowShowsTheCopyTakenAtItsCreation)
{
    start();
    jqv::CommunityCharInfo info = record(kOtherCUID, "Other", 4321);
    const std::shared_ptr<CharacterStatusWindow> pWindow = open(info);
    ASSERT_TRUE(pWindow);
    // The caller's record is changed before the refresh: a window that had kept the pointer would
    // now show Changed and 1.
    info.m_bodyInfo.m_name = "Changed";
    info.m_bodyInfo.m_overallPower = 1;
    pWindow->refresh();
    EXPECT_EQ(avatarName(*pWindow), "Other");
    EXPECT_EQ(shown(*pWindow, "allover_frame"), "4321");
    EXPECT_EQ(shown(*pWindow, "hitpoint_frame"), "2000");
    EXPECT_EQ(pWindow->getAvatarView()->getRoot()->getParent(),
              pWindow->getRoot()->findChildComponentByName("page_layout"));

    // Another character's window does not follow the own status.
    EXPECT_FALSE(pWindow->isListeningOwnStatus());
    GmClProto::t_GmBasicStatus status;
    status.hitPoint = 9000;
    // The own status now says 9000, but this window belongs to another character and must stay at
    // 2000.
    jqv::OwnManager::getInstance()->onStatusChanged(status);
    EXPECT_EQ(shown(*pWindow, "hitpoint_frame"), "2000");
}

TEST_F(CharacterStatusWindowTest, TheOwnCharactersWindowFollowsTheOwnStatusUntilItLeaves)
{
    start();
    const std::shared_ptr<CharacterStatusWindow> pWindow = open(record(kOwnCUID, "Own", 10));
    ASSERT_TRUE(pWindow);
    ASSERT_TRUE(pWindow->isListeningOwnStatus());
    GmClProto::t_GmBasicStatus status;
    status.hitPoint = 9000;
    status.attack = 700;
    // The record started with an overall power of 10; the status holds no such value, so the
    // window has to derive it from the new numbers.
    jqv::OwnManager::getInstance()->onStatusChanged(status);
    EXPECT_EQ(shown(*pWindow, "hitpoint_frame"), "9000");
    // The overall power is worked out again from the new status.
    EXPECT_EQ(shown(*pWindow, "allover_frame"),
              std::to_string(common::gmcl::BasicStatus(status).calcOverallPower()));

    // The shared pointer keeps the window object alive after it is closed, so its listening state
    // and its labels can still be read.
    jqv::gui::WindowManager::executeCloseWindow<CharacterStatusWindow>();
    harness().step(3);
    EXPECT_FALSE(pWindow->isListeningOwnStatus());
    // The label keeps the last status received while listening, 9000, and not the 1 sent after the
    // window has left.
    status.hitPoint = 1;
    jqv::OwnManager::getInstance()->onStatusChanged(status);
    EXPECT_EQ(shown(*pWindow, "hitpoint_frame"), "9000");
}

TEST_F(CharacterStatusWindowTest, LeavingClosesTheEquipmentDetailWindow)
{
    start();
    const std::shared_ptr<CharacterStatusWindow> pWindow = open(record(kOtherCUID, "Other", 10));
    ASSERT_TRUE(pWindow);
    jqv::EquipmentDetailWindow::Parameter parameter;
    // The detail window needs an item, a calculator and a view mode; it is opened apart from the
    // status window, so closing the latter does not take it along by itself.
    parameter.before = jqv::EquipmentDetailWindow::ItemData(equipmenttest::item(5, 101, 1));
    parameter.calculator = std::make_shared<jqv::ItemPassiveSkillEnhancementStatusCalculator>();
    parameter.viewMode = jqv::EquipmentDetailWindow::kViewMode_Single;
    jqv::EquipmentDetailWindow::createOrOpen(false, nullptr, parameter, nullptr);
    harness().step(3);
    ASSERT_TRUE(jqv::gui::WindowManager::searchWindow<jqv::EquipmentDetailWindow>());
    jqv::gui::WindowManager::executeCloseWindow<CharacterStatusWindow>();
    // A closing window may take some time to go, so a whole second passes, and both outcomes are
    // accepted: the window is no longer found, or it is found but hidden.
    harness().runFor(1.0);
    const std::shared_ptr<jqv::EquipmentDetailWindow> pDetail =
        jqv::gui::WindowManager::searchWindow<jqv::EquipmentDetailWindow>();
    EXPECT_TRUE(!pDetail || !pDetail->isVisible());
}

TEST_F(CharacterStatusWindowTest, TheWindowIsDrawnOnTheSoftwareDevice)
{
    // Pixel output and the frame colour are chosen before start(), since the pictures are made
    // there. The same colour is expected of the bar's pixel below.
    harness().usePixels();
    m_frameColor = engine::Color4B(60, 160, 220, 255);
    start();
    jqv::CommunityCharInfo info = record(kOtherCUID, "Other", 4321);
    // This value is meant to fill the hit point bar, so that its far end is coloured as well.
    info.m_bodyInfo.m_status.hitPoint = 10000;
    info.m_bodyInfo.m_status.attack = 5000;
    info.m_bodyInfo.m_status.hitRate = 3000;
    // Fire is the largest of the three elements given, and the chart is expected in its colour.
    info.m_bodyInfo.m_status.fireAttack = 40;
    info.m_bodyInfo.m_status.waterAttack = 20;
    info.m_bodyInfo.m_status.windAttack = 30;
    const std::shared_ptr<CharacterStatusWindow> pWindow = open(info);
    ASSERT_TRUE(pWindow);
    // The fixture layouts' roots sit centred on their parents' corners: place them on the screen, the
    // avatar's half on the left, the parameter bars one under another and the element chart beside them.
    pWindow->getRoot()->setPosition(engine::Vec2(360.0F, 552.0F));
    jqv::gui::Component* pPage = pWindow->getStatusPage()->getRoot().get();
    pPage->setPosition(engine::Vec2(360.0F, 550.0F));
    pPage->findChildComponentByName("base_status")->setPosition(engine::Vec2(560.0F, 700.0F));
    pPage->findChildComponentByName("element_status")->setPosition(engine::Vec2(560.0F, 250.0F));
    const char* frames[] = {"allover_frame",  "hitpoint_frame",     "attack_frame",
                            "defense_frame",  "magic_attack_frame", "magic_defense_frame",
                            "critical_frame", "hitrate_frame",      "avoidrate_frame"};
    // The nine frames go down in steps of 50: the first at 480, the second at 430, the last at 480
    // - 8 * 50 = 80.
    float y = 480.0F;
    for (const char* frame : frames) {
        pPage->findChildComponentByName(frame)->setPosition(engine::Vec2(40.0F, y));
        y -= 50.0F;
    }
    pWindow->getAvatarView()->getRoot()->setPosition(engine::Vec2(200.0F, 550.0F));
    // The refresh and the restarted animation come after the placing, and two seconds let the bars
    // and the chart reach their final state before pixels are read.
    pWindow->refresh();
    pWindow->getStatusPage()->startAnimation();
    harness().runFor(2.0);
    // The pixel is taken at the end of the bar, so a bar that stopped short would show a different
    // colour here.
    const engine::Color4B fullBar = harness().pixels()->screenPixel(640, 948);
    EXPECT_EQ(fullBar, engine::Color4B(60, 160, 220, 255)) << "the full hit point bar's end";
    const engine::Color4B chart = harness().pixels()->screenPixel(500, 340);
    // Bounds on red and green tell the fire colour without fixing its exact shade; the golden
    // image compares the whole picture.
    EXPECT_GT(chart.r, 100) << "the chart in the fire colour";
    EXPECT_LT(chart.g, 40);
    EXPECT_TRUE(engine::testing::matchesGolden(
        *harness().pixels(), testkit::sourcePath(VARDEL_GOLDEN_DIR "/character_status_window.png")));
}

// One case of an incomplete layout: what is missing, the message the log must contain, and whether
// a window is still made.
struct BrokenLayout {
    // The part left out; "*" leaves out the whole layout.
    const char* without;
    const char* logged;
    bool made;
};

class BrokenStatusWindowTest : public CharacterStatusWindowTest,
                               public ::testing::WithParamInterface<BrokenLayout> {};

TEST_P(BrokenStatusWindowTest, AMissingLayoutOrPartIsLoggedAndARequiredOneFailsTheCreation)
{
    const BrokenLayout& broken = GetParam();
    // The star passes an empty layout text; otherwise the one part named is dropped from the usual
    // window layout.
    start(std::string(broken.without) == "*" ? "" : windowLayout({broken.without}));
    const jqv::CommunityCharInfo info = record(kOtherCUID, "Other", 1);
    // create() is called directly instead of through the window manager, so that a failed creation
    // shows as a null pointer.
    engine::RefPtr<CharacterStatusWindow> pWindow(
        CharacterStatusWindow::create(engine::Rect(0, 0, 720, 1280), &info));
    // Without the layout or its content frame no window is made; without the close button the
    // window is still made and the fault is only logged.
    EXPECT_EQ(pWindow != nullptr, broken.made);
    EXPECT_TRUE(log().contains(broken.logged));
}

INSTANTIATE_TEST_SUITE_P(
    Parts, BrokenStatusWindowTest,
    ::testing::Values(
        BrokenLayout{"*", "Failed to load [character status window] file. gui/menu/top/character_status.lua",
                     false},
        BrokenLayout{"content_frame", "Failed to create CharacterStatusWindow GUI", false},
        BrokenLayout{"button_close", "target is NULL, could not be added", true}));

} // namespace
