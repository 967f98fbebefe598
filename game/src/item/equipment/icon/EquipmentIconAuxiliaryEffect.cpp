/*
 * Loops a small sparkle over an icon by running one settings step after another on a single image.
 * Each step is a sequence whose last action calls actionEnd, which advances the index and starts
 * the next, so the loop sustains itself until stop or onExit clears the image's actions. The index
 * is also written to a static shared by all effects, and play begins there. The static play and
 * stop apply this to lists of icons, creating an effect on first need.
 */
#include "item/equipment/icon/EquipmentIconAuxiliaryEffect.h"

#include "base/object/CCMakeShared.h"
#include "gui/Image.h"
#include "item/equipment/icon/AuxiliaryEffectSettings.h"
#include "item/equipment/icon/EquipmentIcon.h"

#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/Hide.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"

#include <algorithm>

namespace jqv {

namespace settings = item::auxiliary::effect;

int EquipmentIconAuxiliaryEffect::s_actionIndex = 0;

std::shared_ptr<EquipmentIconAuxiliaryEffect> EquipmentIconAuxiliaryEffect::create()
{
    auto* pEffect = new EquipmentIconAuxiliaryEffect();
    return cc_make_shared(engine::finishCreate(pEffect, pEffect->init()));
}

EquipmentIconAuxiliaryEffect::~EquipmentIconAuxiliaryEffect() = default;

bool EquipmentIconAuxiliaryEffect::init()
{
    if (!gui::Component::init()) {
        return false;
    }
    setContentSize(engine::Size(90.0f, 90.0f));
    setAnchor(gui::Anchor::kCenter);
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    m_pImage = gui::Image::create(kImageFile);
    if (!m_pImage) {
        m_pImage = gui::Image::create();
    }
    m_pImage->setAnchor(static_cast<int>(gui::Anchor::kLeft) | static_cast<int>(gui::Anchor::kBottom));
    m_pImage->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    addChildComponent(m_pImage.get());
    return true;
}

bool EquipmentIconAuxiliaryEffect::isAuxiliaryEffect(const std::shared_ptr<EquipmentIcon>& pIcon)
{
    if (!pIcon || pIcon->isEmpty() || pIcon->isLocked()) {
        return false;
    }
    const std::vector<CoreDetail>& cores = pIcon->getInfo().getCoreDetails();
    return std::any_of(cores.begin(), cores.end(),
                       [](const CoreDetail& core) { return core.auxBonus > 0.0f; });
}

void EquipmentIconAuxiliaryEffect::play(const std::vector<std::shared_ptr<EquipmentIcon>>& icons)
{
    for (const auto& pIcon : icons) {
        if (!pIcon) {
            continue;
        }
        if (!isAuxiliaryEffect(pIcon)) {
            // An icon that lost its bonus, or became empty or locked, keeps its effect object but
            // has it stopped.
            if (pIcon->getAuxiliaryEffect()) {
                pIcon->getAuxiliaryEffect()->stop();
            }
            continue;
        }
        if (!pIcon->getAuxiliaryEffect()) {
            pIcon->setAuxiliaryEffect(create());
        }
        if (pIcon->getAuxiliaryEffect()) {
            pIcon->getAuxiliaryEffect()->play();
        }
    }
}

void EquipmentIconAuxiliaryEffect::stop(const std::vector<std::shared_ptr<EquipmentIcon>>& icons)
{
    for (const auto& pIcon : icons) {
        if (pIcon && pIcon->getAuxiliaryEffect()) {
            pIcon->getAuxiliaryEffect()->stop();
        }
    }
}

void EquipmentIconAuxiliaryEffect::play()
{
    // Stopping first prevents two running sequences from both advancing the index.
    stop();
    m_actionIndex = s_actionIndex;
    actionStart();
}

void EquipmentIconAuxiliaryEffect::stop()
{
    m_pImage->stopAllActions();
    m_pImage->setVisible(false);
}

void EquipmentIconAuxiliaryEffect::onExit()
{
    gui::Component::onExit();
    stop();
}

void EquipmentIconAuxiliaryEffect::actionStart()
{
    m_pImage->stopAllActions();
    const std::vector<settings::Setting>& steps = settings::getSettings();
    // Without a step there is nothing to play; a reload may leave fewer steps than the shared index.
    if (steps.empty()) {
        return;
    }
    // An index of 5 with 3 steps wraps to 2, and a negative one becomes 0.
    m_actionIndex = static_cast<int>(static_cast<std::size_t>(std::max(m_actionIndex, 0)) % steps.size());
    m_pImage->setVisible(true);
    // Each step starts from nothing, at scale 0 and opacity 0, and its effects bring the image up.
    m_pImage->setScale(0.0f);
    m_pImage->setOpacity(0);
    if (m_actions.size() > steps.size()) {
        m_actions.resize(steps.size());
    }
    // Sequences are built on demand up to the needed index and then kept: starting at index 2 with
    // none built creates steps 0, 1 and 2.
    while (m_actions.size() <= static_cast<std::size_t>(m_actionIndex)) {
        m_actions.emplace_back(createAction(steps[m_actions.size()]));
    }
    // The step runs as a copy: the one that ends may start the next step from inside itself.
    m_pImage->runAction(m_actions[static_cast<std::size_t>(m_actionIndex)]->clone());
}

void EquipmentIconAuxiliaryEffect::actionEnd()
{
    const std::size_t count = settings::getSettings().size();
    // With 3 steps, index 2 moves to 3 and wraps to 0. The result is published before the restart,
    // so an effect played next joins at the step this one is starting.
    ++m_actionIndex;
    if (count == 0 || static_cast<std::size_t>(m_actionIndex) >= count) {
        m_actionIndex = 0;
    }
    s_actionIndex = m_actionIndex;
    actionStart();
}

engine::Sequence* EquipmentIconAuxiliaryEffect::createAction(const settings::Setting& step)
{
    // A move of zero duration places the image at the step's position before the effects run one
    // after another; scale and fade within one effect run together.
    std::vector<engine::FiniteTimeAction*> actions{engine::MoveTo::create(0.0f, step.pos)};
    for (const settings::Setting::Effect& effect : step.effects) {
        actions.push_back(engine::Spawn::create(
            {engine::ScaleTo::create(effect.scale.duration, effect.scale.value),
             engine::FadeTo::create(effect.fade.duration,
                                    static_cast<std::uint8_t>(effect.fade.value & 0xFFU))}));
    }
    // Without an interval the next step follows directly. With one, the image is hidden for that
    // many seconds, and actionStart shows it again.
    if (step.intervalRandBegin > 0.0f) {
        actions.push_back(engine::Hide::create());
        actions.push_back(engine::Delay::create(step.intervalRandBegin));
    }
    actions.push_back(engine::Call::create([this] { actionEnd(); }));
    return engine::Sequence::create(actions);
}

} // namespace jqv
