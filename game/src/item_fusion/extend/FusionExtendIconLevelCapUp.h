#pragma once

#include "item_fusion/extend/FusionExtendIcon.h"

#include <cstdint>

namespace jqv {

// The icon of a raised level cap, and of a change nothing else shows: a glow flares over the icon
// and a badge stays at its corner.
class FusionExtendIconLevelCapUp : public FusionExtendIcon {
public:
    static constexpr const char* kUpImagePath = "gui/fusion/extend/evolution04_popup_parts02.png";
    static constexpr std::uint8_t kGlowOpacity = 125;
    static constexpr float kGlowScaleX = 2.0F;
    static constexpr float kGlowScaleY = 1.5F;
    static constexpr float kGlowSeconds = 0.3F;

    static FusionExtendIconLevelCapUp* create(gui::Component* pParent, std::function<void()> endCallback,
                                              const EquipmentIconInfo& info);

    void actionStart() override;
    void actionSkip() override;

    gui::Image* getGlow() const { return m_pGlow; }
    gui::Image* getBadge() const { return m_pBadge; }

protected:
    FusionExtendIconLevelCapUp() = default;
    ~FusionExtendIconLevelCapUp() override = default;

    using FusionExtendIcon::init;
    bool initUpImages(const char* path);
    // Flares the glow, shows the badge and ends the icon when the glow has faded.
    void runGlow();
    void finishGlow();

private:
    gui::Image* m_pGlow = nullptr;
    gui::Image* m_pBadge = nullptr;
};

} // namespace jqv
