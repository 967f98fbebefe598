/*
 * Builds one cell from its layout file, then refills it in place whenever the row is reused.
 * Creation loads the layout and looks up the four parts by name, and only a complete set lets the
 * cell take its first info. updateRecord copies an info into the fields and pushes it to the
 * parts, while a tap on the button hands the stored text and icon path to the stored callback.
 */
#include "gui/DropDownListRecord.h"

#include "base/object/CCMakeShared.h"
#include "gui/Button.h"
#include "gui/Group.h"
#include "gui/Image.h"
#include "gui/LabelTTF.h"
#include "gui/WindowFactory.h"
#include "sprite/Sprite.h"

namespace jqv::gui {

DropDownListRecord::DropDownListRecord() = default;

DropDownListRecord::~DropDownListRecord() = default;

DropDownListRecord* DropDownListRecord::create(const Info& info)
{
    auto* pRecord = new DropDownListRecord();
    return engine::finishCreate(pRecord, pRecord->init(info));
}

bool DropDownListRecord::init(const Info& info)
{
    if (!Component::init()) {
        return false;
    }
    m_pLayout = cc_make_shared(WindowFactory::getInstance()->createWindowFromFile(kLayoutPath));
    if (!m_pLayout || !initComponent()) {
        return false;
    }
    setContentSize(m_pLayout->getContentSize());
    setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    addChildComponent(m_pLayout.get());
    updateRecord(info);
    return true;
}

// The parts are plain pointers into the tree that m_pLayout holds. Because creation fails when one
// is missing, the other methods use them without null checks.
bool DropDownListRecord::initComponent()
{
    m_pButton = m_pLayout->findChildComponentByName<Button>("button_bg");
    m_pSelectMark = m_pLayout->findChildComponentByName<Image>("image_select");
    m_pIcon = m_pLayout->findChildComponentByName<Image>("image_icon");
    m_pName = m_pLayout->findChildComponentByName<LabelTTF>("label_name");
    return m_pButton && m_pSelectMark && m_pIcon && m_pName;
}

// The tap handler is attached only while the cell is on stage; onExit removes it with the same
// target, method and event.
void DropDownListRecord::onEnter()
{
    Component::onEnter();
    m_pButton->addEventHandlers(this, static_cast<EventAction>(&DropDownListRecord::onButtonSelect),
                                kEvent_TouchUpInside, nullptr);
}

void DropDownListRecord::onExit()
{
    m_pButton->removeEventHandlers(this, static_cast<EventAction>(&DropDownListRecord::onButtonSelect),
                                   kEvent_TouchUpInside);
    Component::onExit();
}

void DropDownListRecord::updateRecord(const Info& info)
{
    // Undoes the hiding done by clearRecord, so a reused cell shows again.
    setVisible(true);
    m_iconPath = info.iconPath;
    m_text = info.text;
    m_selected = info.selected;
    m_callback = info.callback;
    m_pName->setText(m_text);
    updateIcon();
    m_pSelectMark->setVisible(m_selected);
    // Runs after the text and icon are updated, so the group aligns their new state.
    if (auto* pGroup = dynamic_cast<Group*>(m_pIcon->getParentComponent())) {
        pGroup->setupAlign();
    }
}

void DropDownListRecord::clearRecord()
{
    // The empty info also drops the old callback. Hiding comes last because updateRecord makes the
    // cell visible.
    updateRecord(Info());
    setVisible(false);
}

void DropDownListRecord::updateIcon()
{
    m_pIcon->setVisible(!m_iconPath.empty());
    if (m_iconPath.empty()) {
        return;
    }
    if (Sprite* pSprite = Sprite::create(m_iconPath)) {
        pSprite->setOpacity(m_pIcon->getOpacity());
        m_pIcon->setSprite(pSprite);
    }
}

void DropDownListRecord::onButtonSelect(Component* /*pComponent*/, EventArgs* /*pArgs*/)
{
    if (m_callback) {
        m_callback(m_text, m_iconPath);
    }
}

} // namespace jqv::gui
