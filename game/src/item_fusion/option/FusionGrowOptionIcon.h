#pragma once

#include "gui/Component.h"
#include "item/equipment/icon/EquipmentIcon.h"

#include "engine/base/RefPtr.h"

#include <functional>

namespace jqv {

class EquipmentIconInfo;
class FusionItemOne;

// The item's icon in the option result window; it reports the end of its animation once.
class FusionGrowOptionIcon : public gui::Component {
public:
    static constexpr float kSize = 90.0F;

    // The effect variant, drawn from the item after.
    static FusionGrowOptionIcon* createIcon(std::function<void()> endCallback, const FusionItemOne& before,
                                            const FusionItemOne& after);
    // The plain icon; null when the container or the equipment icon cannot be made.
    static FusionGrowOptionIcon* create(std::function<void()> endCallback, const EquipmentIconInfo& info);

    virtual void actionStart();
    virtual void actionEnd();
    virtual void actionSkip();
    bool isFinished() const { return m_finished; }
    void clearEndCallback() { m_endCallback = nullptr; }

protected:
    FusionGrowOptionIcon() = default;
    ~FusionGrowOptionIcon() override;

    using gui::Component::init;
    bool init(std::function<void()> endCallback, const EquipmentIconInfo& info);

private:
    bool m_finished = false;
    engine::RefPtr<EquipmentIcon> m_pIcon;
    engine::RefPtr<gui::Component> m_pContainer;
    std::function<void()> m_endCallback;
};

} // namespace jqv
