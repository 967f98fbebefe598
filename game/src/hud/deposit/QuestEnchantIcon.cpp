/*
 * Shows one enchant as a picture over a button of the same size, in its lit or unlit version. The
 * state is fixed at init; a tap asks for the bonus window, and actionOn plays a glow made from the
 * same picture.
 */
#include "hud/deposit/QuestEnchantIcon.h"

#include "gui/Anchor.h"
#include "gui/Button.h"
#include "gui/EventHandlerMacros.h"
#include "gui/Image.h"
#include "hud/deposit/IconGlow.h"
#include "hud/port/FeatureWindowsPort.h"
#include "quest/QuestManager.h"
#include "quest/QuestOne.h"

#include <cstdio>

namespace jqv {
namespace {

constexpr int kProgressState = 3;

} // namespace

QuestEnchantIcon* QuestEnchantIcon::create(int iconNo, bool lit)
{
    auto* pIcon = new QuestEnchantIcon();
    return engine::finishCreate(pIcon, pIcon->init(iconNo, lit));
}

std::string QuestEnchantIcon::imagePath(int iconNo, bool lit)
{
    char path[64];
    // Icon 7 when lit gives bufficon_007_on.png. The longest int takes 11 characters, so with 35
    // before it and 8 after, the path needs 54 of the 64 and is not cut.
    std::snprintf(path, sizeof(path), "gui/common_base/icon/buff/bufficon_%03d_%s.png", iconNo,
                  lit ? "on" : "off");
    return path;
}

bool QuestEnchantIcon::init(int iconNo, bool lit)
{
    if (!gui::Component::init()) {
        return false;
    }
    m_iconNo = iconNo;
    m_isLit = lit;
    m_pImage = gui::Image::create(imagePath(iconNo, lit));
    m_pButton = gui::Button::create();
    if (!m_pImage || !m_pButton) {
        return false;
    }
    // The picture decides the size, so the tap area and the icon's own box match it.
    const engine::Size size = m_pImage->getContentSize();
    for (gui::Component* pPart :
         {static_cast<gui::Component*>(m_pButton), static_cast<gui::Component*>(m_pImage)}) {
        pPart->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        pPart->setAnchor(static_cast<int>(gui::Anchor::kCenter));
    }
    m_pButton->setContentSize(size);
    addChildComponent(m_pButton);
    addChildComponent(m_pImage);
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    setContentSize(size);
    return true;
}

void QuestEnchantIcon::onEnter()
{
    gui::Component::onEnter();
    JQV_GUI_ADD_EVENT_HANDLERS(QuestEnchantIcon::onTapBonus, m_pButton, gui::kEvent_TouchUpInside);
}

void QuestEnchantIcon::onExit()
{
    JQV_GUI_REMOVE_EVENT_HANDLERS(QuestEnchantIcon::onTapBonus, m_pButton, gui::kEvent_TouchUpInside);
    gui::Component::onExit();
}

void QuestEnchantIcon::onTapBonus(gui::Component* pSender, gui::EventArgs* pArgs)
{
    const QuestOne* pQuest = QuestManager::getInstance().getActiveQuestOne();
    // The quest is looked up at the tap, not at creation, so a tap after the quest has gone or
    // left this state does nothing.
    if (!pQuest || pQuest->getState() != kProgressState) {
        return;
    }
    FeaturePorts::get<FeatureWindowsPort>().createWindow(FeatureWindow::QuestEnchantAddSelectBonus,
                                                         engine::Rect(), nullptr);
}

void QuestEnchantIcon::actionOn()
{
    if (!m_isLit) {
        return;
    }
    // The glow is made on first use and reused after that; if its picture does not load, the next
    // call tries again.
    if (!m_pGlow) {
        m_pGlow = IconGlow::attach(*this, imagePath(m_iconNo, m_isLit), kGlowZOrder);
        if (!m_pGlow) {
            return;
        }
    }
    IconGlow::play(*m_pGlow);
}

} // namespace jqv
