/*
 * Puts a chat balloon over the character who sent the message. The character is looked up in the
 * battle's active bout, not in the bout the event was queued for. If there is no active bout or
 * the character isn't in it, the message is dropped and the event still counts as done.
 */
#include "battle/BoutEventReceiveChatMessage.h"

#include "battle/BattleSystem.h"
#include "battle/BoutCharacter.h"
#include "battle/BoutCharacterManager.h"
#include "battle/BoutChatBalloon.h"
#include "battle/BoutSystem.h"

#include <utility>

namespace jqv {

BoutEventReceiveChatMessage::BoutEventReceiveChatMessage(BoutSystem& bout, std::uint64_t eventUid,
                                                         std::uint64_t parentEventUid, std::uint64_t time,
                                                         std::uint64_t character, std::string message,
                                                         unsigned chatType)
    : BoutEvent(bout, eventUid, parentEventUid, time), m_character(character), m_message(std::move(message)),
      m_chatType(chatType)
{
}

bool BoutEventReceiveChatMessage::execute(std::uint64_t, float)
{
    // This may be a different bout from getBout(), so the character has to be present in the
    // active one.
    BoutSystem* pBout = BattleSystem::getActiveBout();
    const BoutCharacterManager* pCharacters = pBout ? pBout->getCharacterManager() : nullptr;
    if (BoutCharacter* pCharacter = pCharacters ? pCharacters->getCharacterByCUID(m_character) : nullptr) {
        BoutChatBalloon::create(static_cast<int>(m_chatType), m_message, pCharacter,
                                engine::Vec2(kBalloonOffsetX, kBalloonOffsetY));
    }
    return true;
}

} // namespace jqv
