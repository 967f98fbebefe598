#include "system/scene/transition/ResourceLoadDelegate.h"

#include "system/scene/transition/TransitionEffectBattleIn.h"

#include "engine/pictures/Texture.h"

namespace jqv {

ResourceLoadDelegate* ResourceLoadDelegate::create()
{
    return engine::finishCreate(new ResourceLoadDelegate(), true);
}

void ResourceLoadDelegate::onLoadResource(engine::Texture* texture)
{
    if (texture) {
        TransitionEffectBattleIn::s_pTransitionTextureRes = texture;
    }
    release();
}

} // namespace jqv
