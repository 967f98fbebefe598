/*
 * Moves a picture that an earlier command put into the images group. The node is looked up when
 * the command runs, not when the script is read, since it need not exist before then. A timed move
 * ends through its sequence or through the node's exit, whichever comes first.
 */
#include "skit/action/SkitAct_MovImage.h"

#include "gui/Group.h"
#include "skit/SkitEventPlayer.h"
#include "skit/node/SkitNode.h"

#include "engine/actions/Call.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"

namespace jqv {

SkitAct_MovImage::~SkitAct_MovImage()
{
    release();
}

void SkitAct_MovImage::release()
{
    m_exitConnection.disconnect();
    m_pNode = nullptr;
}

bool SkitAct_MovImage::initialize(SkitEventPlayer* pPlayer, const std::string& arguments)
{
    std::size_t position = 0;
    return isPlayerReady(pPlayer) && readInt(arguments, position, m_imageId) &&
           readInt(arguments, position, m_x) && readInt(arguments, position, m_y) &&
           readInt(arguments, position, m_duration);
}

bool SkitAct_MovImage::execute(SkitEventPlayer* pPlayer)
{
    // A repeated run must not keep the connection to the node of the run before.
    release();
    m_pNode = dynamic_cast<SkitNode*>(pPlayer->getUIParam().pImages->getChildByTag(m_imageId));
    // No picture with this id, or a node of another type, counts as done.
    if (!m_pNode) {
        return true;
    }
    const engine::Vec2 target(static_cast<float>(m_x), static_cast<float>(m_y));
    // A duration of 0 or less (a script may say so) moves at once.
    if (m_duration <= 0) {
        m_pNode->setPosition(target);
        return true;
    }
    setEnded(false);
    m_exitConnection = m_pNode->addExitCallback([this] { commandEnd(); });
    // The script gives milliseconds: 1500 becomes 1.5 seconds.
    m_pNode->runAction(
        engine::Sequence::create({engine::MoveTo::create(static_cast<float>(m_duration) / 1000.0F, target),
                                  engine::Call::create([this] { commandEnd(); })}));
    return true;
}

void SkitAct_MovImage::reset()
{
    release();
    commandEnd();
}

} // namespace jqv
