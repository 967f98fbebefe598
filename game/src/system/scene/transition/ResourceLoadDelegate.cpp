/*
 * Takes the answer to the battle wipe's texture request: a texture goes into
 * TransitionEffectBattleIn's static pointer, anything else leaves that pointer as it was.
 */
#include "system/scene/transition/ResourceLoadDelegate.h"

#include "resource/ResourceCast.h"
#include "resource/resources/TextureResource.h"
#include "system/scene/transition/TransitionEffectBattleIn.h"

namespace jqv {

ResourceLoadDelegate* ResourceLoadDelegate::create()
{
    return engine::finishCreate(new ResourceLoadDelegate(), true);
}

void ResourceLoadDelegate::onLoadResource(const std::shared_ptr<Resource>& pResource)
{
    if (auto pTexture = resourceCast<TextureResource>(pResource)) {
        TransitionEffectBattleIn::s_pTransitionTextureRes = std::move(pTexture);
    }
    // Gives up the reference held for the answer, whatever came. It must stay last, since it may
    // destroy this object, and the method must run once only.
    release();
}

} // namespace jqv
