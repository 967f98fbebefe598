/*
 * Checks the windows the game server opens by number, and how they get along with the tutorials. A
 * window number is handed to the network session, passes the window receiver and the
 * ServerWindowsPort, and ends as a real window over both field HUDs. The tests then make a
 * tutorial due by setting its flag and watch its arrow in the UI tutorial layer, or count log
 * lines when the window cannot be made. The HUDs must be started before a tutorial is made due,
 * since that step writes to both.
 */
#include "startup/adapters/hud/HudServerWindows.h"

#include "../../../hud/BackHudStage.h"
#include "../../../hud/FrontHudFiles.h"
#include "../../../quest_gui/QuestEnchantFixture.h"
#include "../../../tutorial/overlay/TutorialOverHudFixture.h"

#include "character/OwnManager.h"
#include "hud/DefaultFrontHUD.h"
#include "hud/HUDLayoutManager.h"
#include "hud/LayoutLayerFrontHUD.h"
#include "hud/handover/InputWindow.h"
#include "hud/port/ServerWindowsPort.h"
#include "hud/window/WindowOpenReceiver.h"
#include "network/NetworkSession.h"
#include "quest/tutorial/TutorialManager.h"
#include "quest_gui/roomselect/QuestRoomSelect.h"
#include "tutorial/overlay/TutorialArrow.h"
#include "tutorial/overlay/TutorialHUD.h"
#include "tutorial/player/TutorialPlayerDeviceCodeConfirm.h"
#include "tutorial/player/TutorialPlayerDeviceCodeInput.h"
#include "tutorial/player/TutorialPlayerEquip.h"
#include "tutorial/player/TutorialPlayerSet.h"

#include "game/testing/port/ScopedPort.h"
#include "protocol/common.h"
#include "protocol/login_social_field.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <ostream>
#include <string>
#include <vector>

namespace {

using jqv::QuestRoomSelect;
using jqv::TutorialManager;
using jqv::gui::WindowManager;

// The home screen's tutorials that point at the back HUD's menu button: the flag that starts each
// and its arrow.
struct HomeTutorial {
    int flag;
    int arrowTag;
};

// GoogleTest finds this by argument-dependent lookup and uses it to describe the parameter in
// failure messages, so it has to stay in the namespace of HomeTutorial.
void PrintTo(const HomeTutorial& tutorial, std::ostream* pOut)
{
    *pOut << "flag " << tutorial.flag << ", arrow " << tutorial.arrowTag;
}

constexpr HomeTutorial kHomeTutorials[] = {{62, jqv::TutorialPlayerEquip::kMenuTag},
                                           {76, jqv::TutorialPlayerDeviceCodeConfirm::kMenuTag}};

// The windows the game server opens by number, over both field HUDs and the real tutorial players.
class HudServerWindowsTest : public questgui::QuestEnchantFixture {
protected:
    // All files are gathered before startEnchants, which takes the package over. The parts factory
    // is set before the tutorial manager is initialized, and the window receiver starts last, when
    // what it opens windows into is in place.
    HudServerWindowsTest()
    {
        resourcetest::StorageContents package;
        addRoomSelectFiles(package);
        BackHudStage::addFiles(package, [](int width, int height, const engine::Color4B& color) {
            return png(width, height, color);
        });
        hudfiles::addFrontHud(package);
        package.file("gui/tutorial/tutorial_parts01.png", png(40, 60, engine::Color4B(250, 120, 30, 255)))
            .file("gui/tutorial/tutorial_parts02.png", png(40, 60, engine::Color4B(250, 200, 30, 255)))
            .file("gui/tutorial/tutorial_font04.png", png(90, 30, engine::Color4B(255, 255, 255, 255)));
        startEnchants(std::move(package));
        jqv::HUDLayoutManager::initialize();
        m_pHudRoot = onStage(jqv::gui::Window::create());
        jqv::HUDLayoutManager::linkToRender(m_pHudRoot);
        jqv::OwnManager::initialize();
        TutorialManager::setPartsFactory(&jqv::TutorialPlayerSet::makeParts);
        TutorialManager::initialize();
        jqv::WindowOpenReceiver::getInstance()->initialize();
    }

    // Takes things down largely in reverse: the receiver first so that no new window opens, then
    // the open windows, the two HUD layers, and the managers. The parts factory is a global
    // setting and is cleared for the next test.
    ~HudServerWindowsTest() override
    {
        jqv::WindowOpenReceiver::getInstance()->terminate();
        WindowManager::terminateAllWindowSync();
        jqv::LayoutLayerBackHUD::getInstance().terminate();
        jqv::LayoutLayerFrontHUD::getInstance().terminate();
        TutorialManager::terminate();
        TutorialManager::setPartsFactory(nullptr);
        jqv::OwnManager::terminate();
        jqv::HUDLayoutManager::terminate();
    }

    // Both HUDs in the HUD root, then the tutorial layers as the field scene adds them: the field's
    // under the HUD, the UI's above it. The UI layer; null when a HUD or a layer cannot be made.
    jqv::TutorialHUD* startHudsAndTutorial()
    {
        // The back HUD comes first; when it cannot be built the front HUD and the tutorial layers
        // are not started, and the null result stops the calling test at its assertion.
        if (!m_stage.build()) {
            return nullptr;
        }
        hudfiles::startFrontHud();
        return tutorialtest::addFieldTutorialLayers(scene());
    }

    // The tutorial is due and, as the field scene writes it, the own character is there.
    void tutorialDue(const HomeTutorial& tutorial)
    {
        // The flag is written twice, to the real own character and to the flag set held by the
        // back HUD's stage. Setting one without the other would let the two sides disagree on
        // whether the tutorial is due.
        jqv::OwnManager::getInstance()->locallyOnFlag(static_cast<jqv::e_EventFlagsType>(tutorial.flag));
        m_stage.m_pOwn->flags.insert(tutorial.flag);
        jqv::DefaultFrontHUD::getInstance()->m_isOwnCharacterOnField = true;
        BackHudStage::hud().m_isOwnCharacterOnField = true;
    }

    // Calls the session's handler directly, so no connection is needed and the session is built
    // with a null argument.
    void openWindow(int windowID) { m_session.S_GMCL_WINDOW_OPEN(GmClProto::t_ScriptUID(), windowID, {}); }

    // An arrow that is still in the layer but already closing counts as not shown, as does a
    // missing child or one of another type.
    static bool arrowShown(const jqv::TutorialHUD& layer, int tag)
    {
        const auto* pArrow = dynamic_cast<const jqv::TutorialArrow*>(layer.getChildByTag(tag));
        return pArrow && !pArrow->isClosing();
    }

    std::shared_ptr<jqv::gui::Window> m_pHudRoot;
    BackHudStage m_stage;
    testkit::ScopedPort<jqv::ServerWindowsPort> m_windows{std::make_unique<jqv::HudServerWindows>()};
    jqv::NetworkSession m_session{nullptr};
};

class GameServerWindowsHomeTutorialTest : public HudServerWindowsTest,
                                          public ::testing::WithParamInterface<HomeTutorial> {};

TEST_P(GameServerWindowsHomeTutorialTest, TheRoomSelectionOfWindowOneHundredHoldsTheTutorialBackUntilItCloses)
{
    jqv::TutorialHUD* pLayer = startHudsAndTutorial();
    ASSERT_NE(nullptr, pLayer);
    // The room selection is opened before the tutorial becomes due, so the arrow has no chance to
    // appear ahead of it.
    openWindow(100);
    harness().step();
    const std::shared_ptr<QuestRoomSelect> pRooms = WindowManager::searchWindow<QuestRoomSelect>();
    ASSERT_NE(nullptr, pRooms);
    EXPECT_TRUE(jqv::DefaultFrontHUD::getInstance()->m_isRoomSelectOpen);

    tutorialDue(GetParam());
    // Two seconds leave the tutorial time to start. The same span is enough for the arrow after
    // the window closes, which gives the absence here its meaning.
    harness().runFor(2.0);
    EXPECT_FALSE(arrowShown(*pLayer, GetParam().arrowTag));

    // Nothing else changes between the two checks, so closing the window is what lets the arrow
    // appear.
    WindowManager::closeWindow(pRooms);
    harness().runFor(2.0);
    EXPECT_FALSE(jqv::DefaultFrontHUD::getInstance()->m_isRoomSelectOpen);
    EXPECT_TRUE(arrowShown(*pLayer, GetParam().arrowTag));
}

// The package holds no layout for the hand-over code input window, so it cannot be made: two seconds of
// frames with flag 77 standing ask for it once.
TEST_F(HudServerWindowsTest, TheCodeInputWindowThatCannotBeMadeIsAskedForOnceWhileItsFlagStands)
{
    ASSERT_NE(nullptr, startHudsAndTutorial());
    // The lines counted below may be of different severities, so all are captured, and this has to
    // happen before the flag is set.
    log().captureEverySeverity();
    const auto asked = [this](const std::string& text) {
        // Held in a local so that begin and end belong to the same vector.
        const std::vector<std::string> lines = log().lines();
        return std::count_if(lines.begin(), lines.end(), [&text](const std::string& line) {
            return line.find(text) != std::string::npos;
        });
    };
    constexpr const char* kAsked = "createWindow<jqv::handover::InputWindow>";
    constexpr const char* kRefused = "the hand-over code input window cannot be made";

    // This test looks at no arrow, so the tag is just 0.
    tutorialDue({jqv::TutorialPlayerDeviceCodeInput::kFlagAsked, 0});
    harness().runFor(2.0);
    // A request repeated on each frame would give a count far above 1 after two seconds. The
    // refusal is counted separately, so a request that failed silently would show as well.
    EXPECT_EQ(asked(kAsked), 1);
    EXPECT_EQ(asked(kRefused), 1);
    EXPECT_EQ(WindowManager::searchWindow<jqv::handover::InputWindow>(), nullptr);
}

// Runs the room selection test once for each entry of kHomeTutorials, so a further home tutorial
// needs just a new entry there.
INSTANTIATE_TEST_SUITE_P(HomeTutorials, GameServerWindowsHomeTutorialTest,
                         ::testing::ValuesIn(kHomeTutorials));

} // namespace
