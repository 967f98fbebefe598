#pragma once

#include "gui/Group.h"
#include "item_fusion/option/FusionGrowOptionIcon.h"

#include "engine/base/RefPtr.h"

#include <memory>

namespace jqv {

class FlashPlayer;
class Resource;

// The option icon with the effect of a drawn option: the effect plays once and then loops its tail
// from its "[loopFrame]" label, or rests on its last picture without one. The effect is loaded and
// its player built, hidden, when the icon is made, so that its stage only has to start it.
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
    enum class Effect { Loading, Ready, Missing };

    void requestEffect();
    void onLoaded(const std::shared_ptr<Resource>& pResource);
    bool buildPlayer(const std::shared_ptr<Resource>& pResource);
    void playEffect();
    void onOptionEffextEnd(engine::Ref* pPlayer);

    engine::RefPtr<FlashPlayer> m_pPlayer;
    engine::RefPtr<gui::Group> m_pEffectGroup;
    Effect m_effect = Effect::Loading;
    bool m_started = false;
    float m_loopStartTime = 0.0F;
    // Lets a load that finishes after the icon is gone find nothing to call.
    std::shared_ptr<FusionGrowOptionIconAttach*> m_pAlive =
        std::make_shared<FusionGrowOptionIconAttach*>(this);
};

} // namespace jqv
