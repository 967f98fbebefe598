/*
 * Sets up the quest detail windows for tests: it supplies their layouts, puts a quest into its
 * progress state without the server, and gives access to what the scripted server received after
 * the login. A test calls startDetails first, since that starts the game with the files, and then
 * login() or runQuest() as it needs. The tap and labels helpers work on whatever component tree
 * the test has opened.
 */
#pragma once

#include "QuestEnchantFixture.h"

#include "network/NetworkManager.h"
#include "network/port/LoginPort.h"
#include "network/port/PlatformPort.h"
#include "network/quest/QuestInfoStateProgressStart.h"

#include "game/testing/login/LoggedInGame.h"
#include "game/testing/login/SessionPorts.h"
#include "testing/peer/GameProcedureWriter.h"
#include "testing/peer/ScriptedPeer.h"

namespace questgui {

// The plain and the accepted window share the same parts. The accepted one also gets groupButtons,
// a horizontal row that holds btnRetire and btnBonus with a gap of 10.
inline std::string detailLayout(bool accepted)
{
    std::vector<std::string> parts = {
        button("btnRewardDetail"), group("groupContents"),    group("groupDetail"),     group("groupFailure"),
        group("groupClearText"),   group("groupQuestBanner"), group("groupDifficulty"), button("btnNo"),
        button("btnBG"),           label("labelTips"),        label("labelClearNum")};
    if (accepted) {
        parts.push_back(
            group("groupButtons", ", gap = 10, groupAlign = gui.Group.kAlignHorizontal, children = { " +
                                      button("btnRetire") + ", " + button("btnBonus") + " }"));
    }
    return layout(root(parts, 720, 1104));
}

// The quest windows of a running quest, with a scripted game server behind them.
class QuestDetailFixture : public QuestEnchantFixture {
protected:
    static constexpr int kActiveLow = 900;

    // The layouts must be in the package before startEnchants, which takes the package over and
    // starts the game with it.
    void startDetails(resourcetest::StorageContents package = resourcetest::StorageContents())
    {
        package.file("gui/quest/board/guiQuestDetail.lua", detailLayout(false))
            .file("gui/quest/board/guiQuestDetailAccepted.lua", detailLayout(true))
            .file("gui/quest/board/guiQuestBoardListItem.lua",
                  layouts().at("gui/quest/board/guiQuestBoardListItem.lua"));
        startEnchants(std::move(package));
    }

    void login() { m_game.login(); }

    // The procedures the server got after the login.
    std::vector<std::string> sent() const { return m_game.sentAfterLogin(); }

    bool serverGot(std::size_t count) { return m_game.awaitSentAfterLogin(count); }

    // The quest runs in its progress state with the progress lines and the attached enchants.
    static void runQuest(int questID, const std::vector<std::string>& progress, int usingBits = 0,
                         int usingFreeBits = 0)
    {
        jqv::QuestManager& manager = jqv::QuestManager::getInstance();
        // The order matters: the manager is initialized first, then learns the quest under
        // kActiveLow, and then receives a state that refers to the same kActiveLow.
        manager.initialize();
        manager.recvQuestInfoBase(questtest::base(kActiveLow, questID));
        // The cast is unchecked, so the state number given to stateMessage must be the one whose
        // message type is QuestInfoStateProgressStart. The same 3 goes to recvState below.
        auto* pState = static_cast<jqv::QuestInfoStateProgressStart*>(
            questtest::stateMessage(3, kActiveLow, kNow + 600));
        pState->progress = questtest::strings(progress);
        pState->using_enchant_bit = usingBits;
        pState->using_free_enchant_bit = usingFreeBits;
        manager.recvState(pState, 3);
    }

    // The named button must exist under root, because the search result is used directly.
    static void tap(const jqv::gui::Component& root, const char* name)
    {
        root.findChildComponentByName<jqv::gui::Button>(name)->notifyEventHandlers(
            jqv::gui::kEvent_TouchUpInside, nullptr);
    }

    // Reads the direct children and skips those that are not labels. A group without children
    // gives an empty list.
    static std::vector<std::string> labels(const jqv::gui::Component& group)
    {
        std::vector<std::string> texts;
        if (group.getChildComponents()) {
            for (const auto& pChild : *group.getChildComponents()) {
                if (auto* pLabel = dynamic_cast<jqv::gui::Label*>(pChild.get())) {
                    texts.push_back(pLabel->getText());
                }
            }
        }
        return texts;
    }

    // As a member of the derived fixture it is built after the base fixtures and destroyed before
    // their destructors run, so harness() is usable for its whole life.
    testkit::LoggedInGame m_game{harness()};
};

} // namespace questgui
