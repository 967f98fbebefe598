/*
 * Holds what the picture commands share: reading the arguments, placing the node, choosing the
 * mirroring and running the fade-in. A derived class supplies the node through loadImage and calls
 * the helpers from its own execute.
 */
#include "skit/action/SkitAct_PopImage.h"

#include "gui/Group.h"
#include "skit/SkitEventPlayer.h"
#include "skit/node/SkitNode.h"

#include "engine/actions/Call.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/Sequence.h"

#include <algorithm>

namespace jqv {

float SkitAct_PopImage::s_imageFadeInDuration = 0.5F;

void SkitAct_PopImage::setImgaeFadeInTime(float seconds)
{
    s_imageFadeInDuration = std::max(seconds, 0.0F);
}

bool SkitAct_PopImage::initialize(SkitEventPlayer* pPlayer, const std::string& arguments)
{
    std::size_t position = 0;
    std::string fileName;
    if (!isPlayerReady(pPlayer) || !readArgument(arguments, position, fileName) ||
        !readInt(arguments, position, m_imageId) || !readInt(arguments, position, m_x) ||
        !readInt(arguments, position, m_y) || !readInt(arguments, position, m_noFade) ||
        !readInt(arguments, position, m_flipMode)) {
        return false;
    }
    // A failed load is only remembered: the command is still accepted and later passes without a
    // picture.
    m_loaded = loadImage(fileName);
    return true;
}

bool SkitAct_PopImage::execute(SkitEventPlayer* /*pPlayer*/)
{
    return true;
}

bool SkitAct_PopImage::loadImage(const std::string& /*fileName*/)
{
    return false;
}

bool SkitAct_PopImage::isMirrored(const SkitEventPlayer* pPlayer) const
{
    if (m_flipMode == 1) {
        return true;
    }
    // Mode 1 mirrors and modes above 1 do not; otherwise the position decides. In a player 960
    // wide, x 480 mirrors (960 >= 960) and x 479 does not (958).
    return m_flipMode <= 0 && 2.0F * static_cast<float>(m_x) >= pPlayer->getContentSize().width;
}

void SkitAct_PopImage::addToImages(SkitEventPlayer* pPlayer, SkitNode* pNode) const
{
    // The id as tag is what the move and delete commands search for.
    pPlayer->getUIParam().pImages->addChild(pNode, m_imageId, m_imageId);
    pNode->setPosition(static_cast<float>(m_x), static_cast<float>(m_y));
}

void SkitAct_PopImage::fadeIn(SkitNode* pNode, bool fromZero)
{
    if (fromZero) {
        pNode->setOpacity(0);
    }
    // Marked as running before the action starts, so that commandEnd has the last word.
    setEnded(false);
    pNode->runAction(engine::Sequence::create(
        {engine::FadeIn::create(s_imageFadeInDuration), engine::Call::create([this] { commandEnd(); })}));
}

} // namespace jqv
