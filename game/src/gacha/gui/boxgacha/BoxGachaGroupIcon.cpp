/*
 * Shows one box category as an icon whose counts and shade come from an item group list passed in
 * by the creator. init finds the parts in the layout, keeps the category and the list, and fills
 * the view from them. The icon does not watch the list, so updateView has to be called again after
 * the counts change. A touch looks the category up in the same list and hands its groups to a new
 * list window.
 */
#include "gacha/gui/boxgacha/BoxGachaGroupIcon.h"

#include "base/logging/Log.h"
#include "gacha/BoxGachaGroupIconInfo.h"
#include "gacha/BoxGachaItemGroupList.h"
#include "gacha/GachaTexts.h"
#include "gacha/gui/GachaCost.h"
#include "gacha/gui/boxgacha/BoxGachaGroupItemListWindow.h"
#include "gacha/gui/boxgacha/BoxGachaLayout.h"
#include "gui/BMFontLabelNumber.h"
#include "gui/Button.h"
#include "gui/EventHandlerMacros.h"
#include "gui/GUIEvent.h"
#include "gui/Group.h"
#include "gui/Image.h"
#include "gui/WindowFactory.h"
#include "gui/WindowManager.h"
#include "sprite/Sprite.h"

namespace jqv {

BoxGachaGroupIcon* BoxGachaGroupIcon::create(const BoxGachaGroupIconInfo& info,
                                             std::shared_ptr<BoxGachaItemGroupList> pList)
{
    auto* pIcon = new BoxGachaGroupIcon();
    return engine::finishCreate(pIcon, pIcon->init(info, std::move(pList)));
}

BoxGachaGroupIcon::~BoxGachaGroupIcon() = default;

bool BoxGachaGroupIcon::init(const BoxGachaGroupIconInfo& info, std::shared_ptr<BoxGachaItemGroupList> pList)
{
    if (!gui::Component::init()) {
        return false;
    }
    m_pLayout = gacha::boxgacha::buildLayout(*this, kLayoutFile, "box gacha group icon");
    if (m_pLayout == nullptr) {
        return false;
    }
    m_pButtonIcon = m_pLayout->findChildComponentByName<gui::Button>("buttonIcon");
    m_pLabelRemain = m_pLayout->findChildComponentByName<gui::BMFontLabelNumber>("bmfontLabelRemainCount");
    m_pLabelMax = m_pLayout->findChildComponentByName<gui::BMFontLabelNumber>("bmfontLabelMaxCount");
    m_pGroupContent = m_pLayout->findChildComponentByName<gui::Group>("groupContent");
    m_pGroupCountInfo = m_pLayout->findChildComponentByName<gui::Group>("groupCountInfo");
    m_pImageAllAcquired = m_pLayout->findChildComponentByName<gui::Image>("imageAllItemAcquired");
    // A missing part makes init fail here, because the methods below use these pointers without a
    // null check.
    if (!m_pButtonIcon || !m_pLabelRemain || !m_pLabelMax || !m_pGroupContent || !m_pGroupCountInfo ||
        !m_pImageAllAcquired) {
        log::push(log::Gacha, log::Error, "Failed to get component [box gacha group icon].");
        return false;
    }
    // The path must be stored before setupIconImage runs, and the category and the list before
    // updateView, since both methods read the members.
    m_iconImagePath = gacha::boxgacha::getGroupIconImagePath(info.getImageName());
    setupIconImage();
    m_category = info.getCategory();
    m_pList = std::move(pList);
    updateView();
    return true;
}

void BoxGachaGroupIcon::setupIconImage()
{
    // Without a path the layout's own picture stays.
    if (m_iconImagePath.empty()) {
        return;
    }
    // Creates a separate sprite for the normal, highlighted and disabled state. The cast gives
    // null for a state that is absent or is no image, and that state is skipped.
    for (gui::Component* pState :
         {m_pButtonIcon->getNormalComponent(), m_pButtonIcon->getHighlightedComponent(),
          m_pButtonIcon->getDisabledComponent()}) {
        if (auto* pImage = dynamic_cast<gui::Image*>(pState)) {
            if (Sprite* pSprite = Sprite::create(m_iconImagePath)) {
                pImage->setSprite(pSprite);
            }
        }
    }
}

void BoxGachaGroupIcon::updateView()
{
    if (!m_pList) {
        return;
    }
    m_pLabelMax->setNumber(m_pList->getTotalCount(m_category), true);
    m_pLabelRemain->setNumber(m_pList->getRemainCount(m_category), true);
    // The alignment comes after both numbers, so that it works with the new counts.
    m_pGroupCountInfo->setupAlign();
    // The two uses of the flag are opposite: a category with nothing left passes false to shade
    // and shows the mark, another passes true and hides it.
    const bool empty = m_pList->isAllAcquired(m_category);
    gacha::boxgacha::shade(*m_pGroupContent, !empty);
    m_pImageAllAcquired->setVisible(empty);
}

void BoxGachaGroupIcon::onSelectButtonIcon(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    if (!m_pList) {
        return;
    }
    // A category without an entry in the list, or with an empty one, opens no window.
    const auto groups = m_pList->getItemGroupListByCategory(m_category);
    if (!groups || groups->get().empty()) {
        return;
    }
    gui::WindowManager::createWindow<BoxGachaGroupItemListWindow>(nullptr, gacha::targetRect(),
                                                                  m_iconImagePath, groups->get());
}

void BoxGachaGroupIcon::onEnter()
{
    gui::Component::onEnter();
    JQV_GUI_ADD_EVENT_HANDLERS(BoxGachaGroupIcon::onSelectButtonIcon, m_pButtonIcon,
                               gui::kEvent_TouchUpInside);
}

void BoxGachaGroupIcon::onExit()
{
    JQV_GUI_REMOVE_EVENT_HANDLERS(BoxGachaGroupIcon::onSelectButtonIcon, m_pButtonIcon,
                                  gui::kEvent_TouchUpInside);
    gui::Component::onExit();
}

} // namespace jqv
