#pragma once

#include "gui/Component.h"
#include "item/equipment/icon/ElementEffectSettings.h"

#include "engine/base/RefPtr.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class FiniteTimeAction;
}

namespace jqv {

class EquipmentIcon;
class EquipmentIconInfo;
namespace gui {
class Image;
}

// The one-shot burst on the icons of equipped items when three or more share an element.
class EquipmentIconElementEffect : public gui::Component {
public:
    using EndFunction = std::function<void(const std::shared_ptr<EquipmentIconElementEffect>&)>;

    // Attaches the bursts to equipped items' icons, element group after element group.
    class Animator {
    public:
        static void
        attachEffect(const std::map<ItemElementType, std::vector<std::shared_ptr<EquipmentIcon>>>& icons);
    };

    // Empty for level 0 or an element without settings.
    static std::shared_ptr<EquipmentIconElementEffect>
    create(const EquipmentIconInfo& info, item::element::effect::Level level, EndFunction onEnd);

    using gui::Component::init;

    // Starts every picture's animation after the delay.
    void beginAction(float delay);

    ItemElementType getElement() const { return m_element; }
    item::element::effect::Level getLevel() const { return m_level; }
    const std::map<std::string, engine::RefPtr<gui::Image>>& getImages() const { return m_images; }

protected:
    EquipmentIconElementEffect() = default;
    ~EquipmentIconElementEffect() override;

private:
    bool init(const EquipmentIconInfo& info, item::element::effect::Level level, EndFunction onEnd);
    engine::FiniteTimeAction*
    generateEffectAction(const std::vector<item::element::effect::AnimationSetting>& keys, float delay);
    void onEndEffect();

    EndFunction m_onEnd;
    ItemElementType m_element = ItemElementType::kNeutral;
    item::element::effect::Level m_level = item::element::effect::kLevelNone;
    std::map<std::string, engine::RefPtr<gui::Image>> m_images;
};

} // namespace jqv
