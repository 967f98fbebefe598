// The one-battle run with the player running away: the back key opens the escape question, its
// confirm sends the escape request at once and again each second until the server's next charge of the
// player's character answers it.
#include "OneBattleFixture.h"

#include "battle/ui/CommandSkillSelector.h"
#include "battle/ui/EscapeButton.h"
#include "battle/ui/EscapeConfirmMenu.h"
#include "gui/Button.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace onebattle;
using jqv::EscapeConfirmMenu;
using jqv::gui::WindowManager;

TEST_F(OneBattleEndToEndTest, TheEscapeIsAskedOnceASecondUntilThePlayersNextCharge)
{
    ASSERT_NO_FATAL_FAILURE(enterBattle());
    ASSERT_NO_FATAL_FAILURE(enterCharacters());
    jqv::CommandSkillSelector& selector = *bout().getSkillSelectorManager()->getCommandSkillSelector();
    jqv::EscapeButton* pButton = selector.getEscapeButton();
    ASSERT_NE(pButton, nullptr);
    // On the screen, as the back HUD puts it there.
    m_pHudRoot->addChildComponent(pButton);
    ASSERT_TRUE(m_harness.runUntil([pButton] { return pButton->isUsable(); }, 120));

    // The battle scene's back key presses it.
    EXPECT_TRUE(jqv::FeaturePorts::get<jqv::BattleScenePort>().onTouchBackKeyInBattle());
    std::shared_ptr<EscapeConfirmMenu> pMenu;
    ASSERT_TRUE(m_harness.runUntil(
        [&pMenu] {
            pMenu = WindowManager::searchWindow<EscapeConfirmMenu>();
            return pMenu != nullptr;
        },
        30));
    EXPECT_FALSE(bout().isOperative()) << "the bout rests while the question is open";
    ASSERT_TRUE(m_harness.runUntil([&pMenu] { return pMenu->isOperating(); }, 60)) << "after 0.35 s";
    const jqv::gui::Button& confirm = *pMenu->getConfirmButton();
    const engine::Size size = confirm.getContentSize();
    m_harness.tap(confirm.convertToWorldSpace(engine::Vec2(size.width / 2.0f, size.height / 2.0f)));
    ASSERT_TRUE(m_server.awaitSent(Ids::FUNCTION_ID_C_GMCL_BATTLE_USE_ESCAPE_SKILL_REQ, 1));
    const std::uint64_t firstSent = clock();
    m_harness.runFor(0.5);
    EXPECT_EQ(requests(Ids::FUNCTION_ID_C_GMCL_BATTLE_USE_ESCAPE_SKILL_REQ), 1u) << "not before a second";
    ASSERT_TRUE(m_server.awaitSent(Ids::FUNCTION_ID_C_GMCL_BATTLE_USE_ESCAPE_SKILL_REQ, 2));
    EXPECT_NEAR(static_cast<double>(clock() - firstSent), 1000.0, 50.0) << "seen as late as the first";
    for (testkit::GameProcedureReader sent :
         m_server.sent(Ids::FUNCTION_ID_C_GMCL_BATTLE_USE_ESCAPE_SKILL_REQ)) {
        expectBoutHeader(sent);
        EXPECT_EQ(pairOf(sent), kPlayer);
        EXPECT_TRUE(sent.atEnd());
    }

    // The server's answer: the player's character charges its escape.
    const std::uint64_t start = clock();
    beginSequence(9);
    GmClProto::t_arrBoutCharUID none;
    send(procedure(Ids::FUNCTION_ID_S_GMCL_BATTLE_BOUT_EVENT_CHARGE_SKILL, header(60, start), 0u,
                   uid<GmClProto::t_BoutCharUID>(kPlayer), status(100, 100), GmClProto::arrCharShape(), 7u,
                   static_cast<unsigned>(avatartest::kHuman), none, uid<GmClProto::t_SequenceTime>(start),
                   uid<GmClProto::t_SequenceTime>(start + 5000)));
    endSequence();
    ASSERT_TRUE(m_harness.runUntil([&selector] { return !selector.isEscapeRequested(); }));
    const std::size_t sent = requests(Ids::FUNCTION_ID_C_GMCL_BATTLE_USE_ESCAPE_SKILL_REQ);
    m_harness.runFor(2.0);
    EXPECT_EQ(requests(Ids::FUNCTION_ID_C_GMCL_BATTLE_USE_ESCAPE_SKILL_REQ), sent)
        << "the charge ends the asking";
    EXPECT_EQ(requests(Ids::FUNCTION_ID_C_GMCL_BATTLE_USE_SKILL_REQ), 0u) << "no skill went out meanwhile";
}

} // namespace
