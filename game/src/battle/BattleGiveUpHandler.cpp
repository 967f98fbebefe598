/*
 * Controls when the own character's give-up window opens and closes, and sends the answer. An
 * offer opens the window at once or, while the scene hub is not stitched, is remembered in
 * m_pending until pullGiveUpWindow is called. Closing drops the remembered offer together with the
 * window.
 */
#include "battle/BattleGiveUpHandler.h"

#include "battle/BattleSystem.h"
#include "battle/BoutSystem.h"
#include "battle/ui/GiveUpWindow.h"
#include "gui/Button.h"
#include "gui/Component.h"
#include "gui/WindowManager.h"
#include "network/GmClContractOperations.h"
#include "network/NetworkManager.h"
#include "network/port/OwnPort.h"

#include "protocol/battle_quest.h"
#include "protocol/runtime/PairValue.h"

namespace jqv {

BattleGiveUpHandler* BattleGiveUpHandler::create()
{
    auto* pHandler = new BattleGiveUpHandler();
    return engine::finishCreate(pHandler, pHandler->init());
}

bool BattleGiveUpHandler::init()
{
    // Read once here and compared with the uid in later calls, so a login uid that changes
    // afterwards is not picked up.
    m_ownCharacter = FeaturePorts::get<OwnPort>().getLoginCUID();
    return true;
}

void BattleGiveUpHandler::popUpGiveUpWindow(std::uint64_t character, std::uint64_t time)
{
    if (character != m_ownCharacter) {
        return;
    }
    // Drops an earlier offer and its window first. It also zeroes the stored character and time,
    // so the new values must be set after this call.
    closeGiveUpWindow(character);
    m_pending = false;
    m_giveUpCharacter = character;
    m_giveUpTime = time;
    if (BattleSystem::isSceneHubStitched()) {
        requestWindow();
    } else {
        m_pending = true;
    }
}

void BattleGiveUpHandler::pullGiveUpWindow()
{
    if (m_pending) {
        requestWindow();
        m_pending = false;
    }
}

void BattleGiveUpHandler::requestWindow()
{
    if (gui::WindowManager::isInitialized()) {
        gui::WindowManager::createWindow<GiveUpWindow>(
            {}, static_cast<engine::Ref*>(this),
            static_cast<gui::Component::EventAction>(&BattleGiveUpHandler::callbackConfirmGiveUp),
            m_giveUpTime);
    }
}

void BattleGiveUpHandler::closeGiveUpWindow(std::uint64_t character)
{
    if (character != m_ownCharacter) {
        return;
    }
    m_pending = false;
    m_giveUpCharacter = 0;
    m_giveUpTime = 0;
    if (gui::WindowManager::isInitialized()) {
        gui::WindowManager::executeCloseWindow<GiveUpWindow>();
    }
}

void BattleGiveUpHandler::terminateGiveUpWindow()
{
    closeGiveUpWindow(m_ownCharacter);
}

void BattleGiveUpHandler::callbackConfirmGiveUp(gui::Component* pComponent, gui::EventArgs*)
{
    // The pressed component is disabled and greyed before the request goes out, so that a second
    // tap does not send it again.
    if (pComponent) {
        pComponent->setTouchEnabled(false);
        if (auto* pButton = dynamic_cast<gui::Button*>(pComponent)) {
            if (gui::Component* pNormal = pButton->getNormalComponent()) {
                pNormal->setColor(175, 175, 175);
            }
        }
    }
    const BoutSystem* pBout = BattleSystem::getActiveBout();
    // Between bouts the request still goes out, with 0 as the bout uid.
    const std::uint64_t bout = pBout ? pBout->getUID() : 0;
    if (auto* pContract = NetworkManager::getGmCl()) {
        pContract->C_GMCL_BATTLE_USE_GIVE_UP_REQ(
            GmClProto::t_BattleRequestHeader(
                GmClProto::pairFromUInt64<GmClProto::t_BattleSystemUID>(BattleSystem::getBattleUID()),
                GmClProto::pairFromUInt64<GmClProto::t_BoutSystemUID>(bout)),
            GmClProto::pairFromUInt64<GmClProto::t_BoutCharUID>(m_ownCharacter), 0);
    }
}

} // namespace jqv
