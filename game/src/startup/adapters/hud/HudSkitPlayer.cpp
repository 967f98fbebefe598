/*
 * Wraps a SkitEventPlayer as a child node and turns its member-function end callback into a
 * std::function. The inner player is made in init and used unchecked afterwards, so the other
 * calls rely on init having succeeded.
 */
#include "startup/adapters/hud/HudSkitPlayer.h"

#include "skit/SkitEventPlayer.h"

#include <utility>

namespace jqv {

HudSkitPlayer* HudSkitPlayer::create()
{
    auto* pNode = new HudSkitPlayer();
    return engine::finishCreate(pNode, pNode->init());
}

// Defined here because the header only forward-declares the type held by m_pPlayer.
HudSkitPlayer::~HudSkitPlayer() = default;

bool HudSkitPlayer::init()
{
    m_pPlayer = SkitEventPlayer::create();
    if (!m_pPlayer) {
        return false;
    }
    setContentSize(m_pPlayer->getContentSize());
    addChild(m_pPlayer.get());
    return true;
}

bool HudSkitPlayer::setSkitEvent(const std::string& script, std::function<void()> onFinish,
                                 const std::string& playerName, const MultiID& bgm)
{
    // Stored before the script is handed over, so onSkitEnd finds it whenever the end is reported.
    m_onFinish = std::move(onFinish);
    return m_pPlayer->setSkitEvent(
        script, this, static_cast<SkitEventPlayer::Callback>(&HudSkitPlayer::onSkitEnd), playerName, bgm);
}

void HudSkitPlayer::play()
{
    m_pPlayer->play();
}

bool HudSkitPlayer::isPlaying() const
{
    return m_pPlayer->isPlaying();
}

void HudSkitPlayer::skip()
{
    m_pPlayer->skip();
}

void HudSkitPlayer::onSkitEnd()
{
    // The scene's callback may drop this player.
    engine::RefPtr<HudSkitPlayer> pKept(this);
    // A copy is run because the callback may call setSkitEvent, which replaces m_onFinish during
    // the call.
    const std::function<void()> onFinish = m_onFinish;
    if (onFinish) {
        onFinish();
    }
}

} // namespace jqv
