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

    const FlashResource::Layer* m_pResourceLayer = nullptr;
    FlashPlayer* m_pPlayer = nullptr;
    FlashMovieClip* m_pClip = nullptr;
    FlashColorBlending m_blending;
    std::vector<std::unique_ptr<FlashFrame>> m_frames;
    FlashSequencer m_sequencer;
};

} // namespace jqv
