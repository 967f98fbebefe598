#pragma once

#include "sixth_sense/ui/layout/SixthSenseRewardIcon.h"

#include <functional>
#include <memory>

namespace jqv {
class FlashPlayer;
class Resource;
} // namespace jqv

namespace jqv::sixth_sense {

// The reward icon of the quest result screen: the picture with either a result badge or a coin get
// animation, whose start and ends drive the result screen through two callbacks.
class SixthSenseRewardIconResult : public SixthSenseRewardIcon {
public:
    struct SixthSenseRewardIconResultInfo {
        std::function<void()> endCallback;
        std::function<void()> noticeCallback;
        bool playGetAnimation = false;
        bool showResultBadge = false;
    };

    static constexpr const char* kResultBadgePath = "gui/quest/result/result_parts10.png";
    static constexpr const char* kGetEffectPath = "gui/quest/effect/result/sixth_coin.qxan";
    static constexpr const char* kLoopFrameLabel = "[loopFrame]";
    static constexpr float kNoticeDelay = 0.3f;

    static SixthSenseRewardIconResult* create(const SixthSenseRewardIconInfo& info,
                                              const SixthSenseRewardIconResultInfo& resultInfo);

    using SixthSenseRewardIcon::init;
    bool init(const SixthSenseRewardIconInfo& info, const SixthSenseRewardIconResultInfo& resultInfo);
    using SixthSenseRewardIcon::updateInfo;
    void updateInfo(const SixthSenseRewardIconInfo& info, const SixthSenseRewardIconResultInfo& resultInfo);
    // Plays the get animation from the start; before it has loaded, it plays once it arrives.
    void startFlashGetEffect();
    // The start in seconds of the first frame labelled "[loopFrame]"; 0 without one.
    float getGetEffectRepeatStartTime() const;
    void scheduleCallback(float delta);
    void onFlashGetEffectEnd(engine::Ref* pPlayer);
    void onLoadCompleteResource(const std::shared_ptr<Resource>& pResource);

    gui::Image* getResultBadge() const { return m_pResultBadge.get(); }
    FlashPlayer* getGetEffect() const { return m_pGetEffect.get(); }
    float getLoopStart() const { return m_loopStart; }

protected:
    SixthSenseRewardIconResult() = default;
    ~SixthSenseRewardIconResult() override;

private:
    bool m_playRequested = false;
    std::shared_ptr<gui::Image> m_pResultBadge;
    std::shared_ptr<FlashPlayer> m_pGetEffect;
    float m_loopStart = 0.0f;
    std::function<void()> m_endCallback;
    std::function<void()> m_noticeCallback;
    bool m_playGetAnimation = false;
    bool m_showResultBadge = false;
};

} // namespace jqv::sixth_sense
