/*
 * Shows either a stock number or a loading animation, by switching the visibility of two groups
 * from one layout. setLoading starts the animation's resource load the first time it is needed,
 * and onLoadCompleteLoadingFlashResource attaches the player when the answer arrives. The view may
 * have changed state or been destroyed in between, so m_loading is read again and m_pAlive is
 * checked.
 */
#include "garage/gui/GarageStockCountView.h"

#include "base/logging/Log.h"
#include "flash/player/FlashPlayer.h"
#include "flash/resource/FlashResource.h"
#include "gui/BMFontLabelNumber.h"
#include "gui/Group.h"
#include "gui/WindowFactory.h"
#include "resource/ResourceCast.h"
#include "resource/ResourceManager.h"

namespace jqv::garage {

GarageStockCountView* GarageStockCountView::create(unsigned stockCount, bool loading)
{
    auto* pView = new GarageStockCountView();
    return engine::finishCreate(pView, pView->init(stockCount, loading));
}

GarageStockCountView::~GarageStockCountView() = default;

bool GarageStockCountView::init(unsigned stockCount, bool loading)
{
    if (!gui::Component::init()) {
        return false;
    }
    m_pRoot = gui::WindowFactory::getInstance()->createWindowFromFile(kLayoutFile);
    if (!m_pRoot) {
        log::push(log::Garage, log::Error, "Failed to load [garage stock count] file. %s", kLayoutFile);
        return false;
    }
    m_pGroupLoading = m_pRoot->findChildComponentByName<gui::Group>("groupLoading");
    m_pGroupStockCount = m_pRoot->findChildComponentByName<gui::Group>("groupGarageStockCount");
    m_pLabelStockCount =
        m_pRoot->findChildComponentByName<gui::BMFontLabelNumber>("bmFontLabelGarageStockCount");
    if (!m_pGroupLoading || !m_pGroupStockCount || !m_pLabelStockCount) {
        log::push(log::Garage, log::Error, "Failed to get component [garage stock count] file. %s",
                  kLayoutFile);
        return false;
    }
    addChildComponent(m_pRoot.get());
    // The view takes over the anchor settings of the layout's root, so a parent places it as the
    // layout asks.
    setAnchor(m_pRoot->getAnchor());
    setAnchorPoint(m_pRoot->getAnchorPoint());
    // Both setters use the parts found above, so they may run only after the null check.
    setStockCount(stockCount);
    setLoading(loading);
    return true;
}

void GarageStockCountView::setStockCount(unsigned count)
{
    m_stockCount = count;
    m_pLabelStockCount->setNumber(static_cast<int>(count), true);
}

void GarageStockCountView::setLoading(bool loading)
{
    m_loading = loading;
    // Loads only without a player and without a load under way. After a failed load both
    // conditions hold again, so the next switch to loading retries.
    if (loading && !m_pLoadingPlayer && !m_loadPending) {
        // The callback holds only a weak pointer. m_pAlive dies with the view, so lock() then
        // yields null and the late answer is ignored.
        const std::weak_ptr<GarageStockCountView*> pAlive = m_pAlive;
        m_loadPending = ResourceManager::load<FlashResource>(
            kLoadingAnimation, [pAlive](const std::shared_ptr<Resource>& pLoaded) {
                if (const auto pView = pAlive.lock()) {
                    (*pView)->onLoadCompleteLoadingFlashResource(pLoaded);
                }
            });
    }
    if (m_pLoadingPlayer) {
        if (loading) {
            m_pLoadingPlayer->play();
        } else {
            m_pLoadingPlayer->stop();
        }
    }
    m_pGroupLoading->setVisible(loading);
    m_pGroupStockCount->setVisible(!loading);
}

void GarageStockCountView::onLoadCompleteLoadingFlashResource(const std::shared_ptr<Resource>& pResource)
{
    // Cleared before the early returns, otherwise a failed load would block later attempts.
    m_loadPending = false;
    const std::shared_ptr<FlashResource> pFlash = resourceCast<FlashResource>(pResource);
    if (!pFlash) {
        return;
    }
    m_pLoadingPlayer = FlashPlayer::create(pFlash);
    if (!m_pLoadingPlayer) {
        return;
    }
    m_pGroupLoading->addChild(m_pLoadingPlayer.get());
    // Loading may have been switched off while the resource was on its way; the player is then
    // kept in the hidden group and starts at the next setLoading(true).
    if (m_loading) {
        m_pLoadingPlayer->play();
    }
}

} // namespace jqv::garage
