#pragma once

#include "battle/BoutObject.h"

#include "engine/base/RefPtr.h"

#include <cstdint>
#include <memory>
#include <string>

namespace jqv {

class BoutField;
class FlashPlayer;
class Resource;

namespace gui {
class Image;
class SolidColorRectangle;
} // namespace gui

// The opening of a bout: a black curtain over the field that flashes white and fades while the
// bout's opening animation plays, then the opening's emblem pulsing in the upper right for the
// rest of the bout. Without an opening the curtain still fades, so the bout is never left black.
class BoutStartCurtain : public BoutObject<BoutStartCurtain> {
public:
    static constexpr int kDisplayPriority = 22;
    static constexpr int kPlayerZOrder = 5;
    static constexpr int kGlowTag = 1;
    static constexpr int kPulseTag = 0;

    // Autoreleased; put on the battle's bout field unless the id is 0.
    static BoutStartCurtain* create(std::uint32_t startProductionId);
    // The same on the field of the bout that starts.
    static BoutStartCurtain* create(std::uint32_t startProductionId, BoutField* pField);
    // "motion/battle/battlestart_NN/battlestart_NN", without an extension.
    static std::string getFilePathFromID(std::uint32_t startProductionId);

    bool isActive() const override { return true; }

    gui::SolidColorRectangle* getCurtain() const { return m_pCurtain.get(); }
    engine::Node* getEmblem() const { return m_pEmblem.get(); }
    FlashPlayer* getPlayer() const { return m_pPlayer.get(); }

    float stateLoadWait(float time);
    float stateInitAnimate(float time);
    float stateAnimating(float time);
    float stateWaitForFadeOut(float time);
    float stateAnimateReverberation(float time);
    float stateAnimateLoop(float time);

    void onEnter() override;
    void onExit() override;

protected:
    explicit BoutStartCurtain(std::uint32_t startProductionId);
    ~BoutStartCurtain() override;

private:
    using BoutObject<BoutStartCurtain>::init;
    bool init(BoutField* pField);
    void onLoadOpening(const std::shared_ptr<Resource>& pResource);
    void playAnimation();
    void runCurtainFade();
    void onOpeningEnd(engine::Ref* pSender);
    void onLoopOnceReverberation();

    std::uint32_t m_startProductionId;
    bool m_hasOpening = false;
    engine::RefPtr<FlashPlayer> m_pPlayer;
    engine::RefPtr<gui::SolidColorRectangle> m_pCurtain;
    engine::RefPtr<engine::Node> m_pEmblem;
    engine::RefPtr<gui::Image> m_pGlow;
    engine::RefPtr<gui::Image> m_pPulse;
};

} // namespace jqv
