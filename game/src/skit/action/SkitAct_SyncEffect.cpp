/*
 * Finds an effect by its tag among the skit's images and passes on the answer of its sync test, so
 * the wait lasts until that test returns true.
 */
#include "skit/action/SkitAct_SyncEffect.h"

#include "base/logging/Log.h"
#include "gui/Group.h"
#include "skit/SkitEventPlayer.h"
#include "skit/node/SkitEffect.h"

namespace jqv {

bool SkitAct_SyncEffect::initialize(SkitEventPlayer* pPlayer, const std::string& arguments)
{
    std::size_t position = 0;
    return isPlayerReady(pPlayer) && readInt(arguments, position, m_imageId);
}

bool SkitAct_SyncEffect::execute(SkitEventPlayer* pPlayer)
{
    auto* pEffect = dynamic_cast<SkitEffect*>(pPlayer->getUIParam().pImages->getChildByTag(m_imageId));
    if (!pEffect) {
        log::push(log::Skit, log::Error, "[SkitAction][SYNC_EFFECT] not found View by EffectID(%d) ",
                  m_imageId);
        // A missing effect ends the wait, since nothing could ever answer it.
        return true;
    }
    return pEffect->syncEffect();
}

} // namespace jqv
