/*
 * Fills one list cell from a GachaInfoOne and hangs it under the parent it is given. init does the
 * work in one pass: it picks a layout file, finds the named parts, and only with all of them in
 * hand attaches the layout and sets texts and visibility. The banner picture comes last and on its
 * own path, through a loader callback that ends in onLoadCompleteBannerImage. The view keeps plain
 * pointers into the layout; the cell's owner uses them to wire the touch button and run
 * animations.
 */
#include "gacha/gui/GachaInfoView.h"

#include "base/logging/Log.h"
#include "base/time/GameTimer.h"
#include "gacha/GachaInfoOne.h"
#include "gacha/GachaTexts.h"
#include "gui/Anchor.h"
#include "gui/Button.h"
#include "gui/Group.h"
#include "gui/Image.h"
#include "gui/Image9Slice.h"
#include "gui/LabelEdge.h"
#include "gui/LabelTTF.h"
#include "gui/WindowFactory.h"
#include "resource/ResourceManager.h"
#include "resource/resources/TextureResource.h"

#include "engine/actions/FadeIn.h"

namespace jqv {

GachaInfoView* GachaInfoView::create(gui::Component* pParent, const GachaInfoOne* pInfo)
{
    auto* pView = new GachaInfoView();
    return engine::finishCreate(pView, pView->init(pParent, pInfo));
}

bool GachaInfoView::init(gui::Component* pParent, const GachaInfoOne* pInfo)
{
    if (pParent == nullptr) {
        log::push(log::System, log::Critical, "Assert failed: %s", "gachaInfoView init parent is null");
        return false;
    }
    if (pInfo == nullptr) {
        return false;
    }
    // Both layouts go through the same lookups below, so each has to contain every part name
    // searched for there.
    const char* pLayoutFile = pInfo->isPaymentGacha() ? kPaymentLayoutFile : kMoneyLayoutFile;
    if (!gui::WindowFactory::getInstance()) {
        gui::WindowFactory::initialize();
    }
    gui::Component* pLayout = gui::WindowFactory::getInstance()->createWindowFromFile(pLayoutFile);
    if (pLayout == nullptr) {
        log::push(log::Gacha, log::Error, "Failed to load [gacha info view] file. %s", pLayoutFile);
        return false;
    }
    // An end time of 0 stands for a sale without an end: the other explain label is used and the
    // rest time stays hidden.
    const bool withEnd = pInfo->getSaleEndTime() != 0;
    auto* pRest = pLayout->findChildComponentByName<gui::LabelEdge>("labelSalesRestTime");
    auto* pExplain = pLayout->findChildComponentByName<gui::LabelTTF>(
        withEnd ? "labelPromotionTextWhenSalesPeriod" : "labelPromotionText");
    auto* pNodeBase = pLayout->findChildComponentByName<gui::Group>("groupNodeBase");
    m_pTouchButton = pLayout->findChildComponentByName<gui::Button>("buttonBackground");
    m_pBannerGroup = pLayout->findChildComponentByName<gui::Group>("groupBanner");
    m_pBannerCover = pLayout->findChildComponentByName<gui::Image>("imageBannerCover");
    m_pTitle = pLayout->findChildComponentByName<gui::Image9Slice>("image9CaptionBackground");
    // Checked before the layout joins the parent, so a failed init leaves no half-built cell in
    // the list.
    if (!pRest || !pExplain || !pNodeBase || !m_pTouchButton || !m_pBannerGroup || !m_pBannerCover ||
        !m_pTitle) {
        log::push(log::Gacha, log::Error, "Failed to getChildComponent [gacha info view]");
        return false;
    }
    pParent->addChildComponent(pLayout);
    m_pLayout = pLayout;
    pExplain->setVisible(true);
    pExplain->setText(pInfo->getGachaListExplainText());
    pRest->setVisible(false);
    if (withEnd) {
        // In 64 bits, so that an end beyond 2^31 s does not wrap into the past.
        const std::int64_t remaining =
            static_cast<std::int64_t>(pInfo->getSaleEndTime()) - GameTimer::getTime() / 1000;
        // The clock is divided by 1000 to match the end time in seconds: an end of 10000 with a
        // clock of 6400000 leaves 3600. The value is negative once the end has passed.
        pRest->setText(gacha::getSalesRestTimeString(remaining));
        pRest->setVisible(true);
    }
    m_pTouchButton->setTouchEnabled(pInfo->getEnable());
    m_pBannerCover->setVisible(!pInfo->getEnable());
    const std::string banner = gacha::getBannerImagePath(pInfo->getGachaImageName());
    if (!banner.empty()) {
        // The callback holds a counted reference, so the view itself lives on until the load has
        // answered, even if the list has dropped it.
        engine::RefPtr<GachaInfoView> pKept(this);
        ResourceManager::load<TextureResource>(banner, [pKept](const std::shared_ptr<Resource>& pLoaded) {
            pKept->onLoadCompleteBannerImage(pLoaded);
        });
    }
    return true;
}

void GachaInfoView::onLoadCompleteBannerImage(const std::shared_ptr<Resource>& pResource)
{
    if (m_pBannerGroup == nullptr || !pResource) {
        return;
    }
    gui::Image* pImage = gui::Image::create(pResource->getPath());
    if (pImage == nullptr) {
        return;
    }
    pImage->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
    pImage->setAnchor(static_cast<int>(gui::Anchor::kTop) | static_cast<int>(gui::Anchor::kHorizontalCenter));
    const engine::Size size = pImage->getContentSize();
    // Width and height scale separately, so the picture fills the banner area whatever its
    // proportions: 1120 x 140 gives 0.5 and 1.0. An empty size is left unscaled, as it would
    // divide by zero.
    if (size.width > 0.0f && size.height > 0.0f) {
        pImage->setScaleX(kBannerWidth / size.width);
        pImage->setScaleY(kBannerHeight / size.height);
    }
    m_pBannerGroup->addChildComponent(pImage);
    m_pBannerGroup->setOpacity(0);
    m_pBannerGroup->runAction(engine::FadeIn::create(kBannerFadeSeconds));
}

} // namespace jqv
