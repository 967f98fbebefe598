#include "hud/deposit/QuestEnchantIcon.h"

#include "flash/sprite/Sprite.h"
#include "gui/Anchor.h"
#include "gui/Button.h"
#include "gui/EventHandlerMacros.h"
#include "gui/Image.h"
#include "hud/port/FeatureWindowsPort.h"
#include "quest/QuestManager.h"
#include "quest/QuestOne.h"

#include "engine/actions/Ease.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Spawn.h"
#include "engine/gfx/BlendFunc.h"

#include <cstdio>

namespace jqv {
namespace {

constexpr int kProgressState = 3;
constexpr std::uint8_t kGlowOpacity = 180;
constexpr float kGlowScaleSeconds = 0.65f;
constexpr float kGlowFadeSeconds = 0.6f;
// Added on top at full strength, whatever the icon's own alpha.
constexpr engine::gfx::BlendFunc kGlowBlend{engine::gfx::BlendFactor::One, engine::gfx::BlendFactor::One};

} // namespace

QuestEnchantIcon* QuestEnchantIcon::create(int iconNo, bool lit)
{
    auto* pIcon = new QuestEnchantIcon();
    return engine::finishCreate(pIcon, pIcon->init(iconNo, lit));
}

std::string QuestEnchantIcon::imagePath(int iconNo, bool lit)
{
    char path[64];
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
    if (!m_pGlow) {
        m_pGlow = gui::Image::create(imagePath(m_iconNo, m_isLit));
        if (!m_pGlow) {
            return;
        }
        if (Sprite* pSprite = m_pGlow->getSprite()) {
            pSprite->setBlendFunc(kGlowBlend);
        }
        m_pGlow->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        m_pGlow->setAnchor(static_cast<int>(gui::Anchor::kCenter));
        addChildComponent(m_pGlow, kGlowZOrder);
    }
    m_pGlow->stopAllActions();
    m_pGlow->setOpacity(kGlowOpacity);
    m_pGlow->setScale(1.0f);
    m_pGlow->runAction(engine::Spawn::create(
        {engine::ScaleTo::create(kGlowScaleSeconds, 2.0f, 1.7f),
         engine::Ease::create(engine::EaseKind::SineInOut, engine::FadeOut::create(kGlowFadeSeconds))}));
}

} // namespace jqv
