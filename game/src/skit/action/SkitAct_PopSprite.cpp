/*
 * Shows a still picture: the node is created while the script is read, and execute waits for it to
 * load before placing it.
 */
#include "skit/action/SkitAct_PopSprite.h"

#include "skit/SkitEventPlayer.h"
#include "skit/node/SkitSprite.h"

namespace jqv {

SkitAct_PopSprite::~SkitAct_PopSprite()
{
    m_exitConnection.disconnect();
}

bool SkitAct_PopSprite::loadImage(const std::string& fileName)
{
    m_pNode = SkitSprite::create(fileName);
    if (!m_pNode) {
        return false;
    }
    m_pNode->reset();
    return true;
}

bool SkitAct_PopSprite::execute(SkitEventPlayer* pPlayer)
{
    // The loaded flag is tested first because the node is null when creation failed.
    if (!isLoaded() || m_pNode->isFailed()) {
        return true;
    }
    if (m_pNode->isLoading()) {
        return false;
    }
    // The old exit callback goes before the reset, so a repeated run cannot end the new command
    // early.
    m_exitConnection.disconnect();
    m_pNode->reset();
    addToImages(pPlayer, m_pNode.get());
    m_pNode->setFlippedX(isMirrored(pPlayer));
    if (isNoFade()) {
        m_pNode->setOpacity(255);
    } else {
        fadeIn(m_pNode.get(), false);
        m_exitConnection = m_pNode->addExitCallback([this] { commandEnd(); });
    }
    // Shown last, once position, mirroring and starting opacity are set.
    m_pNode->setVisible(true);
    return true;
}

void SkitAct_PopSprite::reset()
{
    m_exitConnection.disconnect();
    if (m_pNode) {
        m_pNode->reset();
    }
    commandEnd();
}

} // namespace jqv
