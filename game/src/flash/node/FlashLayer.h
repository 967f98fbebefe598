#pragma once

#include "flash/action/FlashSequencer.h"
#include "flash/engine/FlashColorBlending.h"
#include "flash/node/FlashActor.h"
#include "flash/node/FlashInitParam.h"
#include "flash/resource/FlashResourceLayer.h"

#include <memory>
#include <vector>

namespace jqv {

class FlashFrame;

// One layer of a timeline: its frames in file order and the sequencer that tweens it.
class FlashLayer final : public FlashActor {
public:
    FlashLayer(const FlashInitParam& param, const FlashResource::Layer* pLayer, int& index);
    ~FlashLayer() override;

    void play() override;
    void stop() override;
    void resumeAnimation() override;
    void pauseAnimation() override;
    void seek(float time) override;
    void draw(const Transform& parent, DrawFlags flags) override;
    const Transform& getTransform() const override;
    std::uint8_t getOpacity() const override;
    void setOpacity(std::uint8_t opacity) override;

    void prepare();
    void clearFrames();
    // The layer's own transform, which its sequencer animates.
    const Transform& getAnimatedTransform() const { return FlashActor::getTransform(); }
    int getDuration() const { return m_pResourceLayer ? m_pResourceLayer->getDuration() : 0; }
    FlashColorBlending& getBlending() { return m_blending; }
    FlashSequencer& getSequencer() { return m_sequencer; }
    const std::vector<std::unique_ptr<FlashFrame>>& getFrames() const { return m_frames; }
    FlashMovieClip* getClip() const { return m_pClip; }

private:
    void resetSequencer();
    void findOrder();
    void collectUnsettled();
    bool isTracking() const { return m_ordered && getState() != kStateStopped; }
    // The one frame whose span holds the time, or the number of frames for none.
    std::size_t findFrame(float time) const;

    const FlashResource::Layer* m_pResourceLayer = nullptr;
    FlashPlayer* m_pPlayer = nullptr;
    FlashMovieClip* m_pClip = nullptr;
    FlashColorBlending m_blending;
    std::vector<std::unique_ptr<FlashFrame>> m_frames;
    FlashSequencer m_sequencer;
    // Frames one after another in time, their spans apart: a seek then need only visit the frame
    // that holds the time and those not yet settled, in file order, and a draw only the latter
    // (every other frame is hidden). Any other layer visits every frame.
    bool m_ordered = false;
    std::vector<std::size_t> m_unsettled;
    std::vector<std::size_t> m_scratch;
};

} // namespace jqv
