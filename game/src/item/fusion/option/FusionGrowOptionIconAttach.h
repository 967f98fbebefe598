#pragma once

#include "item/fusion/option/FusionGrowOptionIcon.h"

#include "engine/base/RefPtr.h"

#include <memory>

namespace jqv {

class FlashPlayer;
class Resource;

// The option icon with the effect of a drawn option: the effect plays once and then loops its tail
// from its "[loopFrame]" label, or rests on its last picture without one.
class FusionGrowOptionIconAttach : public FusionGrowOptionIcon {
public:
    static constexpr const char* kEffectFile = "gui/fusion/grow/effect/option_efc.qxan";

    static FusionGrowOptionIconAttach* create(std::function<void()> endCallback,
                                              const EquipmentIconInfo& info);
    static void flashResourcePreload();

    void actionStart() override;
    void actionSkip() override;
    FlashPlayer* getPlayer() const { return m_pPlayer.get(); }
    float getLoopStartTime() const { return m_loopStartTime; }

protected:
    FusionGrowOptionIconAttach() = default;
    ~FusionGrowOptionIconAttach() override;

private:
    void onLoaded(const std::shared_ptr<Resource>& pResource);
    void onOptionEffextEnd(engine::Ref* pPlayer);

    engine::RefPtr<FlashPlayer> m_pPlayer;
    float m_loopStartTime = 0.0F;
    // Lets a load that finishes after the icon is gone find nothing to call.
    std::shared_ptr<FusionGrowOptionIconAttach*> m_pAlive =
        std::make_shared<FusionGrowOptionIconAttach*>(this);
};

} // namespace jqv
