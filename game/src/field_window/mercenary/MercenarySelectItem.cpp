/*
 * Builds one list row from a mercenary body and reports taps on it. create loads the layout, finds
 * its parts, attaches it to the parent and fills it in; the owner then sets the callback and later
 * calls remove to cut the row off from its button.
 */
#include "field_window/mercenary/MercenarySelectItem.h"

#include "field_window/mercenary/port/JobNamePort.h"
#include "gui/Button.h"
#include "gui/EventHandlerMacros.h"
#include "gui/FaceIcon.h"
#include "gui/GUIEvent.h"
#include "gui/Group.h"
#include "gui/LabelTTF.h"
#include "gui/WindowFactory.h"

#include <string>

namespace jqv {

MercenarySelectItem* MercenarySelectItem::create(gui::Component* pParent, const MercenaryListBody& body)
{
    auto* pItem = new MercenarySelectItem();
    return engine::finishCreate(pItem, pItem->init(pParent, body));
}

bool MercenarySelectItem::init(gui::Component* pParent, const MercenaryListBody& body)
{
    m_pParent = pParent;
    // Copied because MercenaryList::updateInfo clears the window's bodies before removeList drops
    // the old rows.
    m_body = body;
    m_pLayout = gui::WindowFactory::getInstance()->createWindowFromFile(kLayoutPath);
    if (!m_pLayout || !m_pParent) {
        return false;
    }
    m_pGroupIcon = m_pLayout->findChildComponentByName<gui::Group>("groupIcon");
    m_pButton = m_pLayout->findChildComponentByName<gui::Button>("btnBG");
    m_pLabelName = m_pLayout->findChildComponentByName<gui::LabelTTF>("labelName");
    m_pLabelOverallPower = m_pLayout->findChildComponentByName<gui::LabelTTF>("labelOverallPower");
    m_pLabelJobName = m_pLayout->findChildComponentByName<gui::LabelTTF>("labelJobName");
    m_pLabelJobLevel = m_pLayout->findChildComponentByName<gui::LabelTTF>("labelJobLevel");
    if (!m_pGroupIcon || !m_pButton || !m_pLabelName || !m_pLabelOverallPower || !m_pLabelJobName ||
        !m_pLabelJobLevel) {
        return false;
    }
    // Handler and parent come after the checks, so a row that fails init leaves nothing behind in
    // the list.
    JQV_GUI_ADD_EVENT_HANDLERS(MercenarySelectItem::onTapBG, m_pButton, gui::kEvent_TouchUpInside);
    m_pParent->addChildComponent(m_pLayout.get());
    fill();
    return true;
}

void MercenarySelectItem::fill()
{
    m_pLabelName->setText(m_body.getName());
    m_pLabelOverallPower->setText(std::to_string(m_body.getOverPower()));
    std::string jobName;
    if (FeaturePorts::get<JobNamePort>().findJobName(m_body.getJobID(), jobName)) {
        m_pLabelJobName->setText(jobName);
    }
    m_pLabelJobLevel->setText(std::to_string(m_body.getLevel()));
    // The face is created once, so filling again would not add a second one; without it the row
    // still shows its texts.
    if (!m_pFaceIcon) {
        m_pFaceIcon = gui::FaceIcon::create(m_body.getShapeInfo(), kFaceSize, 0);
        if (m_pFaceIcon) {
            m_pGroupIcon->addChildComponent(m_pFaceIcon);
        }
    }
}

void MercenarySelectItem::onTapBG(gui::Component*, gui::EventArgs*)
{
    // Empty until the owner sets it and again after remove; a tap then does nothing.
    if (m_onSelect) {
        m_onSelect(m_body);
    }
}

void MercenarySelectItem::remove()
{
    if (m_pButton) {
        JQV_GUI_REMOVE_EVENT_HANDLERS(MercenarySelectItem::onTapBG, m_pButton, gui::kEvent_TouchUpInside);
    }
    // Releases whatever the callback captured, here the window's pointer.
    m_onSelect = nullptr;
}

} // namespace jqv
