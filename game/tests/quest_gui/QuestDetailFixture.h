#pragma once

#include "QuestEnchantFixture.h"

#include "network/NetworkManager.h"
#include "network/port/LoginPort.h"
#include "network/port/PlatformPort.h"
#include "network/quest/QuestInfoStateProgressStart.h"

#include "game/testing/login/SessionPorts.h"
#include "testing/peer/GameProcedureWriter.h"
#include "testing/peer/ScriptedPeer.h"

namespace questgui {

using testkit::FixedPlatform;
using testkit::StartedLogin;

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

    ~QuestDetailFixture() override { m_pNetwork->terminate(); }

    void startDetails(resourcetest::StorageContents package = resourcetest::StorageContents())
    {
        package.file("gui/quest/board/guiQuestDetail.lua", detailLayout(false))
            .file("gui/quest/board/guiQuestDetailAccepted.lua", detailLayout(true))
            .file("gui/quest/board/guiQuestBoardListItem.lua",
                  layouts().at("gui/quest/board/guiQuestBoardListItem.lua"));
        startEnchants(std::move(package));
        EXPECT_TRUE(m_pNetwork->initialize());
    }

    void login()
    {
        ASSERT_TRUE(m_pNetwork->accountLogin("127.0.0.1", m_peer.port(), "A1", "S1"));
        ASSERT_TRUE(harness().runUntil([] { return jqv::NetworkManager::getGmCl() != nullptr; }));
        ASSERT_TRUE(harness().runUntil([&] { return !m_peer.receivedGameProcedures().empty(); }));
    }

    // The procedures the server got after the login.
    std::vector<std::string> sent() const
    {
        std::vector<std::string> procedures = m_peer.receivedGameProcedures();
        procedures.erase(procedures.begin());
        return procedures;
    }

    bool serverGot(std::size_t count)
    {
        return harness().runUntil([&] { return m_peer.receivedGameProcedures().size() >= count + 1; });
    }

    // The quest runs in its progress state with the progress lines and the attached enchants.
    static void runQuest(int questID, const std::vector<std::string>& progress, int usingBits = 0,
                         int usingFreeBits = 0)
    {
        jqv::QuestManager& manager = jqv::QuestManager::getInstance();
        manager.initialize();
        manager.recvQuestInfoBase(questtest::base(kActiveLow, questID));
        auto* pState = static_cast<jqv::QuestInfoStateProgressStart*>(
            questtest::stateMessage(3, kActiveLow, kNow + 600));
        pState->progress = questtest::strings(progress);
        pState->using_enchant_bit = usingBits;
        pState->using_free_enchant_bit = usingFreeBits;
        manager.recvState(pState, 3);
    }

    static void tap(const jqv::gui::Component& root, const char* name)
    {
        root.findChildComponentByName<jqv::gui::Button>(name)->notifyEventHandlers(
            jqv::gui::kEvent_TouchUpInside, nullptr);
    }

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

    testkit::ScopedPort<jqv::PlatformPort> m_platform{std::make_unique<FixedPlatform>()};
    testkit::ScopedPort<jqv::LoginPort> m_login{std::make_unique<StartedLogin>()};
    testkit::ScriptedPeer m_peer;
    std::shared_ptr<jqv::NetworkManager> m_pNetwork = jqv::NetworkManager::getInstance();
};

} // namespace questgui
