/*
 * Plays a one-time animation over icons when enough of them share an element.
 * Animator::attachEffect picks the elements that have enough icons, creates an effect per icon and
 * starts it with a delay for its group. The effect builds one image per usable component in the
 * element's settings, and beginAction runs the key frames on each. A finished sequence calls the
 * end function, which the animator uses to take the effect off the icon.
 */
#include "item/equipment/icon/EquipmentIconElementEffect.h"

#include "base/object/CCMakeShared.h"
#include "gui/Image.h"
#include "item/equipment/icon/EquipmentIcon.h"
#include "item/equipment/icon/EquipmentIconInfo.h"
#include "sprite/Sprite.h"

#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/Hide.h"
#include "engine/actions/RotateTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "engine/actions/Spawn.h"
#include "engine/base/WeakRef.h"
#include "engine/gfx/BlendFunc.h"

namespace jqv {

namespace settings = item::element::effect;

namespace {

constexpr std::size_t kFewestIcons = 3;
constexpr int kEffectZOrder = 1;

const settings::Setting* findSetting(ItemElementType element)
{
    for (const settings::Setting& setting : settings::getSettings()) {
        if (setting.element == element) {
            return &setting;
        }
    }
    return nullptr;
}

// Clamps before the cast, since converting an out-of-range float to an 8-bit integer is undefined.
// The fraction is dropped: 0.5 gives 127.5 and so 127.
std::uint8_t opacityOf(float alpha)
{
    const float value = alpha * 255.0f;
    return static_cast<std::uint8_t>(value <= 0.0f ? 0.0f : (value >= 255.0f ? 255.0f : value));
}

// Three icons give level 1, four level 2, five or more level 3; attachEffect never asks with fewer
// than three.
settings::Level levelFor(std::size_t count)
{
    return count >= 5 ? settings::kLevel3 : (count == 4 ? settings::kLevel2 : settings::kLevel1);
}

} // namespace

std::shared_ptr<EquipmentIconElementEffect>
EquipmentIconElementEffect::create(const EquipmentIconInfo& info, settings::Level level, EndFunction onEnd)
{
    auto* pEffect = new EquipmentIconElementEffect();
    return cc_make_shared(engine::finishCreate(pEffect, pEffect->init(info, level, std::move(onEnd))));
}

EquipmentIconElementEffect::~EquipmentIconElementEffect() = default;

bool EquipmentIconElementEffect::init(const EquipmentIconInfo& info, settings::Level level, EndFunction onEnd)
{
    if (!gui::Component::init() || level == settings::kLevelNone) {
        return false;
    }
    m_onEnd = std::move(onEnd);
    const settings::Setting* pSetting = findSetting(info.getElement());
    if (!pSetting) {
        return false;
    }
    m_element = info.getElement();
    m_level = level;
    for (const settings::ImageSetting& component : pSetting->components) {
        // Components without an image or without key frames for this level are left out, and
        // beginAction skips them because m_images has no entry.
        const auto animation = component.levels.find(level);
        if (component.image.empty() || animation == component.levels.end()) {
            continue;
        }
        engine::RefPtr<gui::Image> pImage = gui::Image::create(component.image);
        if (!pImage) {
            continue;
        }
        if (!animation->second.empty()) {
            // The image starts in the pose of its first key, so the first spawn holds that pose
            // for its duration instead of moving into it.
            const settings::AnimationSetting& first = animation->second.front();
            pImage->setScale(first.scale);
            pImage->setRotation(first.rotation);
            pImage->setOpacity(opacityOf(first.alpha));
        }
        if (Sprite* pSprite = pImage->getSprite()) {
            // One and One add the image's colours to what lies behind, which can only brighten it.
            pSprite->setBlendFunc(
                component.blend == settings::kBlendAdd
                    ? engine::gfx::BlendFunc{engine::gfx::BlendFactor::One, engine::gfx::BlendFactor::One}
                    : engine::gfx::BlendFunc::kStraightAlpha);
        }
        addChildComponent(pImage.get());
        m_images[component.name] = pImage;
    }
    return true;
}

void EquipmentIconElementEffect::beginAction(float delay)
{
    const settings::Setting* pSetting = findSetting(m_element);
    if (!pSetting) {
        return;
    }
    for (const settings::ImageSetting& component : pSetting->components) {
        const auto animation = component.levels.find(m_level);
        const auto image = m_images.find(component.name);
        if (animation == component.levels.end() || image == m_images.end()) {
            continue;
        }
        // Hidden until the Show that follows the delay, so a waiting effect does not display its
        // first pose.
        image->second->setVisible(false);
        image->second->runAction(generateEffectAction(animation->second, delay));
    }
}

engine::FiniteTimeAction*
EquipmentIconElementEffect::generateEffectAction(const std::vector<settings::AnimationSetting>& keys,
                                                 float delay)
{
    std::vector<engine::FiniteTimeAction*> actions;
    if (delay >= 0.0f) {
        actions.push_back(engine::Delay::create(delay));
    }
    actions.push_back(engine::Show::create());
    // An empty key list only shows the image: it stays visible and never reports an end.
    if (!keys.empty()) {
        for (const settings::AnimationSetting& key : keys) {
            actions.push_back(
                engine::Spawn::create({engine::ScaleTo::create(key.duration, key.scale),
                                       engine::RotateTo::create(key.duration, key.rotation),
                                       engine::FadeTo::create(key.duration, opacityOf(key.alpha))}));
        }
        actions.push_back(
            engine::Call::create(engine::weakCallback(this, &EquipmentIconElementEffect::onEndEffect)));
        actions.push_back(engine::Hide::create());
    }
    return engine::Sequence::create(actions);
}

void EquipmentIconElementEffect::onEndEffect()
{
    if (m_onEnd) {
        m_onEnd(cc_make_shared(this));
    }
}

void EquipmentIconElementEffect::Animator::attachEffect(
    const std::map<ItemElementType, std::vector<std::shared_ptr<EquipmentIcon>>>& icons)
{
    int group = 0;
    for (const std::vector<ItemElementType>& elements : settings::getElementOrderDefine()) {
        bool complete = true;
        for (const ItemElementType element : elements) {
            const auto entry = icons.find(element);
            if (entry == icons.end() || entry->second.size() < kFewestIcons) {
                // A missing element marks the group incomplete, but the others in it still get
                // their effects.
                complete = false;
                continue;
            }
            const settings::Level level = levelFor(entry->second.size());
            for (const auto& pIcon : entry->second) {
                // Null entries count towards the level but get no effect.
                if (!pIcon) {
                    continue;
                }
                const auto pEffect = create(pIcon->getInfo(), level, [](const auto& pEnded) {
                    pEnded->removeFromParentAndCleanup(true);
                });
                gui::Component* pBase = pIcon->getEffectBase();
                if (!pEffect || !pBase) {
                    continue;
                }
                pEffect->setAnchor(gui::Anchor::kCenter);
                pBase->addChildComponent(pEffect.get(), kEffectZOrder);
                // Only complete groups move the start time on. With an interval of 2, if the first
                // and third groups are complete and the second is not, they start at 0 and 2
                // seconds; icons of the second that qualify also start at 2 and share the third's
                // turn.
                pEffect->beginAction(static_cast<float>(group) * settings::getHeader().interval);
            }
        }
        if (complete) {
            ++group;
        }
    }
}

} // namespace jqv
