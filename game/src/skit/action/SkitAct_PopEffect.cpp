/*
 * Shows a flash effect as a picture. The node is created while the script is read, and execute is
 * retried until it has loaded; then it is placed, optionally faded in, and played.
 */
#include "skit/action/SkitAct_PopEffect.h"

#include "flash/player/FlashPlayer.h"
#include "skit/SkitEventPlayer.h"
#include "skit/node/SkitEffect.h"

namespace jqv {

SkitAct_PopEffect::~SkitAct_PopEffect()
{
    m_exitConnection.disconnect();
}

bool SkitAct_PopEffect::loadImage(const std::string& fileName)
{
    m_pNode = SkitEffect::create(fileName);
    if (!m_pNode) {
        return false;
    }
    m_pNode->reset();
    return true;
}

bool SkitAct_PopEffect::execute(SkitEventPlayer* pPlayer)
{
    // A missing or failed effect is skipped, so it cannot hold up the script.
    if (!isLoaded() || m_pNode->isFailed()) {
        return true;
    }
    if (m_pNode->isLoading()) {
        return false;
    }
    m_exitConnection.disconnect();
    // The test is met after one full repeat or once the seek time reaches the loop frame.
    m_pNode->setSyncTest([](SkitEffect* pEffect) {
        const FlashPlayer* pFlash = pEffect->getFlashPlayer();
        return pFlash->getRepeatCount() >= 1 || pFlash->getSeekTime() >= pEffect->getLoopFrameTime();
    });
    addToImages(pPlayer, m_pNode.get());
    if (!isNoFade()) {
        fadeIn(m_pNode.get(), true);
        m_exitConnection = m_pNode->addExitCallback([this] { commandEnd(); });
    }
    // Effects follow the pictures' mirror rule, so flip mode 0 becomes 1 or 2 here.
    m_pNode->play(static_cast<float>(getX()), static_cast<float>(getY()), isMirrored(pPlayer) ? 1 : 2);
    setRepeat();
    return true;
}

void SkitAct_PopEffect::setRepeat()
{
    // The node stores this callback, so a counted reference in it would keep the node alive for
    // ever.
    SkitEffect* pEffect = m_pNode.get();
    m_pNode->setRepeatCallback([pEffect](engine::Ref*) { pEffect->getFlashPlayer()->pauseAnimation(); });
}

void SkitAct_PopEffect::reset()
{
    // Disconnected first, so that resetting the node cannot report through the old callback.
    m_exitConnection.disconnect();
    if (m_pNode) {
        m_pNode->reset();
    }
    commandEnd();
}

} // namespace jqv
