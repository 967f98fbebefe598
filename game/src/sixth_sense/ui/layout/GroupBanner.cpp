/*
 * Loads the banner picture of a group and shows it once it has arrived. refresh hides the image
 * and starts a load, and onLoadSprite shows the sprite if it is still the awaited one. init must
 * succeed before refresh, which uses the image without a check.
 */
#include "sixth_sense/ui/layout/GroupBanner.h"

#include "sixth_sense/Group.h"
#include "sixth_sense/ui/ui_common.h"

#include "gui/Image.h"
#include "sprite/Sprite.h"

namespace jqv::sixth_sense {

GroupBanner::~GroupBanner() = default;

GroupBanner* GroupBanner::create()
{
    auto* pBanner = new GroupBanner();
    return engine::finishCreate(pBanner, pBanner->init());
}

bool GroupBanner::init()
{
    if (!gui::Component::init()) {
        return false;
    }
    const ui_common::GroupBannerSetting& setting = ui_common::getGroupBannerSetting();
    setContentSize(setting.size);
    m_pImage = gui::Image::create();
    m_pImage->setScale(setting.scale);
    m_pImage->setAnchor(static_cast<int>(gui::Anchor::kCenter));
    addChildComponent(m_pImage.get());
    return true;
}

void GroupBanner::refresh(const Group& group)
{
    // Hiding comes before the path check, so a group without a banner shows nothing instead of the
    // previous group's picture.
    m_pImage->setVisible(false);
    m_pPending = nullptr;
    const std::string path = ui_common::getGroupBannerPath(group.getIcon());
    if (path.empty()) {
        return;
    }
    m_pPending = Sprite::create(path, this, static_cast<Sprite::LoadCallback>(&GroupBanner::onLoadSprite));
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the sprite's completion signature passes it by value.
void GroupBanner::onLoadSprite(Sprite* pSprite, std::shared_ptr<Resource> pResource)
{
    // If group B is requested while A is loading, A's sprite no longer equals the pending one and
    // is ignored.
    if (!pSprite || pSprite != m_pPending || !pResource) {
        return;
    }
    m_pPending = nullptr;
    m_pImage->setSprite(pSprite);
    m_pImage->setVisible(true);
}

} // namespace jqv::sixth_sense
