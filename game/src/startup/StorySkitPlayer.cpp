/*
 * Wraps a skit event player in a node of the same size and passes the skit's end on to the
 * function given with the script. The other methods use the inner player unchecked, so they rely
 * on init having succeeded.
 */
#include "startup/StorySkitPlayer.h"

#include "skit/SkitEventPlayer.h"

#include <utility>

namespace jqv {

StorySkitPlayer* StorySkitPlayer::create()
{
    auto* pNode = new StorySkitPlayer();
    return engine::finishCreate(pNode, pNode->init());
}

StorySkitPlayer::~StorySkitPlayer() = default;

bool StorySkitPlayer::init()
{
    m_pPlayer = SkitEventPlayer::create();
    if (!m_pPlayer) {
        return false;
    }
    setContentSize(m_pPlayer->getContentSize());
    addChild(m_pPlayer.get());
    return true;
}

bool StorySkitPlayer::setSkitEvent(const std::string& script, std::function<void()> onFinish,
                                   const std::string& playerName, const MultiID& bgm)
{
    m_onFinish = std::move(onFinish);
    return m_pPlayer->setSkitEvent(
        script, this, static_cast<SkitEventPlayer::Callback>(&StorySkitPlayer::onSkitEnd), playerName, bgm);
}

void StorySkitPlayer::play()
{
    m_pPlayer->play();
}

bool StorySkitPlayer::isPlaying() const
{
    return m_pPlayer->isPlaying();
}

void StorySkitPlayer::skip()
{
    m_pPlayer->skip();
}

void StorySkitPlayer::onSkitEnd()
{
    // The scene's callback may drop this player.
    engine::RefPtr<StorySkitPlayer> pKept(this);
    // Runs a copy, since the callback may call setSkitEvent and so replace m_onFinish while it is
    // still executing.
    const std::function<void()> onFinish = m_onFinish;
    if (onFinish) {
        onFinish();
    }
}

} // namespace jqv
