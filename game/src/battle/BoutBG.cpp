#include "battle/BoutBG.h"

#include "base/logging/Log.h"
#include "base/utility/MultiID.h"
#include "battle/BoutSystem.h"
#include "resource/ResourceCast.h"
#include "resource/ResourceManager.h"
#include "resource/resources/TextureResource.h"
#include "sprite/Sprite.h"

#include <cstdio>

namespace jqv {

BoutBG* BoutBG::create(std::uint32_t backgroundId)
{
    BoutBG* pBackground = engine::finishCreate(new BoutBG(backgroundId), true);
    if (pBackground) {
        pBackground->startLoad();
    }
    return pBackground;
}

std::string BoutBG::getFilePath(std::uint32_t backgroundId)
{
    const MultiID id(backgroundId);
    char path[64];
    std::snprintf(path, sizeof(path), "battle/field/bfd_%03d_%03d.png", id.getUpper(), id.getMiddle());
    return path;
}

// At creation, not on entering the stage: an upcoming bout loads off the stage, and it is put on the
// stage only once it has loaded.
void BoutBG::startLoad()
{
    m_active = false;
    const engine::RefPtr<BoutBG> pKeep(this);
    const bool started = ResourceManager::load<TextureResource>(
        getFilePath(m_backgroundId),
        [pKeep](const std::shared_ptr<Resource>& pResource) { pKeep->onLoadResource(pResource); });
    // The bout does not wait for a background it cannot have.
    if (!started) {
        m_active = true;
    }
}

void BoutBG::onEnter()
{
    BoutObject<BoutBG>::onEnter();
    scheduleUpdate();
}

void BoutBG::onExit()
{
    unscheduleUpdate();
    BoutObject<BoutBG>::onExit();
}

void BoutBG::onLoadResource(const std::shared_ptr<Resource>& pResource)
{
    m_active = true;
    const std::shared_ptr<TextureResource> pTexture = resourceCast<TextureResource>(pResource);
    Sprite* pSprite = pTexture ? Sprite::create(pTexture) : nullptr;
    if (!pSprite) {
        log::push(log::Battle, log::Error, "BoutBG: no background %s", getFilePath(m_backgroundId).c_str());
        return;
    }
    setPosition(BoutSystem::BOUT_RESOLUTION_X * 0.5f, BoutSystem::BOUT_RESOLUTION_Y * 0.5f);
    addChild(pSprite, 0, s_tagBoutBG);
}

} // namespace jqv
