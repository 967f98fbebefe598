/*
 * Builds a tappable enchant icon from a toggle button and forwards its taps to the owner. `init`
 * gives the toggle a picture for each state in a small table; after that the toggle itself holds
 * the enabled and selected state, and the methods here only read or change it. The tap handler is
 * attached between `onEnter` and `onExit`.
 */
#include "quest_gui/board/QuestAcceptEnchantIcon.h"

#include "gui/Anchor.h"
#include "gui/GUIComponentState.h"
#include "gui/GUIEvent.h"
#include "gui/Gui.h"
#include "gui/Image.h"
#include "gui/ToggleButton.h"

#include <cstdio>
#include <string>
#include <utility>

namespace jqv {

namespace {

struct IconLook {
    const char* suffix;
    int state;
    bool pressed;
};

// Five states share three pictures. A pressed state reuses the picture of its resting state and
// differs only in scale, so each iconID needs just an off, an on and a cover file.
constexpr IconLook kLooks[] = {
    {"off", gui::kComponentState_Normal, false},
    {"off", gui::kComponentState_Highlighted, true},
    {"on", gui::kComponentState_Selected | gui::kComponentState_Normal, false},
    {"on", gui::kComponentState_Selected | gui::kComponentState_Highlighted, true},
    {"cover", gui::kComponentState_Disabled, false},
};

// Icon 3 with `cover` gives `gui/quest/board/bufficon_03_cover.png`.
std::string iconPath(int iconID, const char* suffix)
{
    char path[96];
    std::snprintf(path, sizeof(path), "gui/quest/board/bufficon_%02d_%s.png", iconID, suffix);
    return path;
}

} // namespace

QuestAcceptEnchantIcon* QuestAcceptEnchantIcon::create(const QuestSrcEnchant& enchant, TapCallback callback)
{
    auto* pIcon = new QuestAcceptEnchantIcon();
    return engine::finishCreate(pIcon, pIcon->init(enchant, std::move(callback)));
}

QuestAcceptEnchantIcon::~QuestAcceptEnchantIcon() = default;

bool QuestAcceptEnchantIcon::init(const QuestSrcEnchant& enchant, TapCallback callback)
{
    if (!gui::Component::init()) {
        return false;
    }
    m_enchant = enchant;
    m_callback = std::move(callback);
    setContentSize(engine::Size(kWidth, kHeight));
    m_pToggle = gui::ToggleButton::create();
    // Without the toggle creation fails, because every other method uses it unchecked.
    if (!m_pToggle) {
        return false;
    }
    m_pToggle->setContentSize(engine::Size(kWidth, kHeight));
    m_pToggle->setEnabledContentSize(true);
    m_pToggle->setAnchor(static_cast<int>(gui::Anchor::kCenter));
    m_pToggle->setAnchorPoint(engine::Vec2(0.0f, 1.0f));
    addChildComponent(m_pToggle.get());
    for (const IconLook& look : kLooks) {
        gui::Image* pImage = gui::Image::create(iconPath(m_enchant.iconID, look.suffix));
        if (!pImage) {
            // A missing picture leaves only that state without an image; the icon is still
            // created.
            continue;
        }
        pImage->setAnchor(static_cast<int>(gui::Anchor::kHorizontalCenter));
        pImage->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
        pImage->setScale(look.pressed ? gui::GetDefaultSelectedScale() : 1.0f);
        m_pToggle->setComponent(gui::ToggleButton::StateFlags(static_cast<std::uint32_t>(look.state)),
                                pImage);
    }
    return true;
}

void QuestAcceptEnchantIcon::onEnter()
{
    gui::Component::onEnter();
    m_pToggle->addEventHandler(this, static_cast<EventAction>(&QuestAcceptEnchantIcon::onTap),
                               gui::kEvent_TouchUpInside, nullptr);
}

void QuestAcceptEnchantIcon::onExit()
{
    m_pToggle->removeEventHandler(this, static_cast<EventAction>(&QuestAcceptEnchantIcon::onTap),
                                  gui::kEvent_TouchUpInside);
    gui::Component::onExit();
}

// Asks the toggle directly, so no second copy of the state can get out of step.
bool QuestAcceptEnchantIcon::isEnabled() const
{
    return m_pToggle->isEnabled();
}

bool QuestAcceptEnchantIcon::isSelected() const
{
    return m_pToggle->isSelected();
}

// Hands over the icon itself, so one callback can serve several icons and tell them apart.
void QuestAcceptEnchantIcon::onTap(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    if (m_pToggle->isEnabled() && m_callback) {
        m_callback(this);
    }
}

// Changes the selection without calling `m_callback`, so an owner can clear icons from inside its
// own tap callback.
void QuestAcceptEnchantIcon::clearSelect()
{
    m_pToggle->setSelected(false);
}

// Switches off both the enabled state, which selects the cover picture, and touch input.
void QuestAcceptEnchantIcon::disabled()
{
    m_pToggle->setEnabled(false);
    m_pToggle->setTouchEnabled(false);
}

void QuestAcceptEnchantIcon::enabled()
{
    m_pToggle->setEnabled(true);
    m_pToggle->setTouchEnabled(true);
}

// Changes touch input alone. On an icon that is still disabled, taps go on being ignored, because
// `onTap` also checks the enabled state.
void QuestAcceptEnchantIcon::touchEnabled()
{
    m_pToggle->setTouchEnabled(true);
}

// Blocks taps but keeps the icon enabled, so it does not change to the cover picture as it does
// after `disabled`.
void QuestAcceptEnchantIcon::touchDisabled()
{
    m_pToggle->setTouchEnabled(false);
}

} // namespace jqv
