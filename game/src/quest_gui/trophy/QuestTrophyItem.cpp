/*
 * Builds one trophy row from a layout file and switches its recovery cover on and off. The
 * constructor only stores the trophy and the view state; init loads the layout, has findParts
 * collect the parts, and then fills in pictures, name and cover. setViewState changes the state
 * later and shares applyViewState with init. The rule between them is that the recovery button
 * carries its touch handler only while the view state is 2.
 */
#include "quest_gui/trophy/QuestTrophyItem.h"

#include "base/logging/Log.h"
#include "base/object/CCMakeShared.h"
#include "gui/Button.h"
#include "gui/EventHandlerMacros.h"
#include "gui/GUIEvent.h"
#include "gui/Group.h"
#include "gui/Image.h"
#include "gui/Label.h"
#include "gui/WindowFactory.h"
#include "sprite/Sprite.h"

namespace jqv {

namespace {

// Swaps the image's picture, keeping where the layout placed it.
void reloadPicture(gui::Image& image, const char* pPath)
{
    Sprite* pSprite = Sprite::create(pPath);
    // If the picture cannot be made, the one from the layout stays.
    if (!pSprite) {
        return;
    }
    // These three must be read before setSprite, since they are the values written back after it.
    const engine::Vec2 anchorPoint = image.getAnchorPoint();
    const auto anchor = image.getAnchor();
    const auto anchorRect = image.getAnchorRect();
    image.setSprite(pSprite);
    image.setAnchorPoint(anchorPoint);
    image.setAnchor(anchor);
    image.setAnchorRect(anchorRect);
}

} // namespace

QuestTrophyItem* QuestTrophyItem::create(const QuestTrophyBaseItem& item, TrophyViewState viewState)
{
    auto* pItem = new QuestTrophyItem(item, viewState);
    return engine::finishCreate(pItem, pItem->init());
}

QuestTrophyItem::QuestTrophyItem(const QuestTrophyBaseItem& item, TrophyViewState viewState)
    : m_viewState(viewState), m_item(item)
{
}

const char* QuestTrophyItem::iconFramePath(unsigned rarity)
{
    // The file numbers run against the rarity: 0 takes 03, 1 takes 02, and the rest, 2 and
    // 0xFFFFFFFF included, take 01.
    switch (rarity) {
    case 0:
        return "gui/quest/trophy/result_itemicon03.png";
    case 1:
        return "gui/quest/trophy/result_itemicon02.png";
    default:
        return "gui/quest/trophy/result_itemicon01.png";
    }
}

const char* QuestTrophyItem::backgroundFramePath(unsigned rarity)
{
    // Uses the same mapping as iconFramePath, so a row's two frames match; change both together.
    switch (rarity) {
    case 0:
        return "gui/quest/trophy/result_itembase03.png";
    case 1:
        return "gui/quest/trophy/result_itembase02.png";
    default:
        return "gui/quest/trophy/result_itembase01.png";
    }
}

bool QuestTrophyItem::init()
{
    // Refuses a second run, which would replace the tree that the part pointers point into.
    if (m_pRoot) {
        return false;
    }
    m_pRoot = cc_make_shared(gui::WindowFactory::getInstance()->createWindowFromFile(kLayoutPath));
    // findParts reads through m_pRoot, so the null test has to come first.
    if (!m_pRoot || !findParts()) {
        return false;
    }
    reloadPicture(*m_pImageIcon, iconFramePath(m_item.rarity));
    // A trophy named "Herb" with a count of 3 reads "Herb x 3".
    m_pLabelName->setText(m_item.itemName + " x " + std::to_string(m_item.itemCount));
    // Needs the cover group and its button, so it can run only after findParts has succeeded.
    applyViewState();
    reloadPicture(*m_pImageFlame, backgroundFramePath(m_item.rarity));
    return true;
}

bool QuestTrophyItem::findParts()
{
    m_pImageIcon = m_pRoot->findChildComponentByName<gui::Image>("imageIcon");
    m_pLabelName = m_pRoot->findChildComponentByName<gui::Label>("labelName");
    m_pGroupRevocationCover = m_pRoot->findChildComponentByName<gui::Group>("groupRevocationCover");
    m_pImageRecovery = m_pRoot->findChildComponentByName<gui::Image>("imageRecovery");
    m_pImageOpen = m_pRoot->findChildComponentByName<gui::Image>("imageOpen");
    // The button is looked up inside the cover group, so the group has to be found first. A
    // missing group gives a null button, and the test below then fails.
    m_pBtnRecovery = m_pGroupRevocationCover
                         ? m_pGroupRevocationCover->findChildComponentByName<gui::Button>("btnRecovery")
                         : nullptr;
    m_pImageFlame = m_pRoot->findChildComponentByName<gui::Image>("imageFlame");
    return m_pImageIcon && m_pLabelName && m_pGroupRevocationCover && m_pImageRecovery && m_pImageOpen &&
           m_pBtnRecovery && m_pImageFlame;
}

void QuestTrophyItem::setViewState(TrophyViewState viewState)
{
    if (viewState == m_viewState) {
        return;
    }
    // applyViewState adds a handler each time it runs in state 2. Removing it first means that
    // going from 2 to 1 and back to 2 leaves one handler on the button, not two.
    JQV_GUI_REMOVE_EVENT_HANDLERS(QuestTrophyItem::onEventCallBackBtnTouchUp, m_pBtnRecovery,
                                  gui::kEvent_TouchUpInside);
    m_viewState = viewState;
    applyViewState();
}

void QuestTrophyItem::applyViewState()
{
    // Hiding first gives every state other than 2 a hidden cover, whatever the layout or the
    // previous state showed.
    m_pGroupRevocationCover->setVisible(false);
    if (m_viewState == kViewState_Recovery) {
        m_pGroupRevocationCover->setVisible(true);
        JQV_GUI_ADD_EVENT_HANDLERS(QuestTrophyItem::onEventCallBackBtnTouchUp, m_pBtnRecovery,
                                   gui::kEvent_TouchUpInside);
    }
}

void QuestTrophyItem::onEventCallBackBtnTouchUp(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    log::push(log::Quest, log::Debug, "QuestTrophyItem::onEventCallBackBtnTouchUp");
}

} // namespace jqv
