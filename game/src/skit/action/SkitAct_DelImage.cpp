/*
 * Takes one picture out of the images group of the player. The picture is looked up by its tag,
 * then either removed on the spot or given a tagged fade sequence that removes it at its end.
 * Execution returns true in each case, so the script runs on while the fade is still open as an
 * unended command.
 */
#include "skit/action/SkitAct_DelImage.h"

#include "gui/Group.h"
#include "skit/SkitEventPlayer.h"

#include "engine/actions/Call.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/Hide.h"
#include "engine/actions/Sequence.h"

#include <algorithm>

namespace jqv {

float SkitAct_DelImage::s_imageFadeOutDuration = 0.5F;

void SkitAct_DelImage::setImgaeFadeOutTime(float seconds)
{
    s_imageFadeOutDuration = std::max(seconds, 0.0F);
}

bool SkitAct_DelImage::initialize(SkitEventPlayer* pPlayer, const std::string& arguments)
{
    std::size_t position = 0;
    return isPlayerReady(pPlayer) && readInt(arguments, position, m_imageId) &&
           readInt(arguments, position, m_immediately);
}

bool SkitAct_DelImage::execute(SkitEventPlayer* pPlayer)
{
    const auto& children = pPlayer->getUIParam().pImages->getChildren();
    engine::Node* pFound = nullptr;
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        engine::Node* pNode = *child;
        // The fade's tag marks a picture as already taken. With two pictures of id 3, a second
        // delete of 3 during the first fade passes over the fading one and takes the other.
        if (pNode->getTag() == m_imageId && !pNode->getActionByTag(kFadeOutActionTag)) {
            pFound = pNode;
            break;
        }
    }
    if (!pFound) {
        return true;
    }
    const engine::RefPtr<engine::Node> pNode(pFound);
    skipAction(pNode.get());
    if (m_immediately != 0) {
        pNode->setVisible(false);
        pNode->removeFromParent();
        return true;
    }
    setEnded(false);
    // The fade-out starts from full opacity, whatever an earlier fade left.
    pNode->setOpacity(255);
    engine::Node* pRaw = pNode.get();
    engine::Sequence* pSequence =
        engine::Sequence::create({engine::FadeOut::create(s_imageFadeOutDuration), engine::Hide::create(),
                                  engine::Call::create([this, pRaw] {
                                      // Removal can drop the last other reference to the node, so
                                      // this one keeps it alive until commandEnd has run.
                                      engine::RefPtr<engine::Node> pKept(pRaw);
                                      pRaw->removeFromParent();
                                      commandEnd();
                                  })});
    pSequence->setTag(kFadeOutActionTag);
    pNode->runAction(pSequence);
    return true;
}

void SkitAct_DelImage::reset()
{
    // The repeat empties the pictures before the fade's end could report.
    commandEnd();
}

} // namespace jqv
