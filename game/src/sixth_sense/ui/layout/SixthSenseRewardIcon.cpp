/*
 * Builds a square icon component and keeps its picture in step with an item id. create() runs
 * init(), which sizes the icon and calls updateInfo(). The first update creates the picture and
 * later ones only swap its sprite, so the child component stays the same object.
 */
#include "sixth_sense/ui/layout/SixthSenseRewardIcon.h"

#include "base/object/CCMakeShared.h"
#include "gui/Image.h"
#include "item/ItemPaths.h"
#include "sprite/Sprite.h"

namespace jqv::sixth_sense {

SixthSenseRewardIcon* SixthSenseRewardIcon::create(const SixthSenseRewardIconInfo& info)
{
    auto* pIcon = new SixthSenseRewardIcon();
    return engine::finishCreate(pIcon, pIcon->init(info));
}

bool SixthSenseRewardIcon::init(const SixthSenseRewardIconInfo& info)
{
    if (!gui::Component::init()) {
        return false;
    }
    setContentSize(engine::Size(kSize, kSize));
    setAnchor(static_cast<int>(gui::Anchor::kCenter));
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    updateInfo(info);
    return true;
}

void SixthSenseRewardIcon::updateInfo(const SixthSenseRewardIconInfo& info)
{
    m_id = info.id;
    const std::string path = item::createLotItemResourcePathIcon(0, static_cast<int>(info.id));
    if (!m_pPicture) {
        // When the path yields no image, an empty one takes its place, so the icon still has a
        // picture component that a later update can fill.
        gui::Image* pImage = gui::Image::create(path);
        m_pPicture = cc_make_shared(pImage ? pImage : gui::Image::create());
        m_pPicture->setAnchor(static_cast<int>(gui::Anchor::kCenter));
        m_pPicture->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        addChildComponent(m_pPicture.get());
        return;
    }
    if (m_pPicture->getResourcePath() == path) {
        return;
    }
    if (Sprite* pSprite = Sprite::create(path)) {
        m_pPicture->setSprite(pSprite);
    }
}

} // namespace jqv::sixth_sense
