#pragma once

#include "flash/node/FlashInitParam.h"
#include "flash/node/FlashNode.h"
#include "flash/resource/FlashResourceFrame.h"

#include <memory>
#include <vector>

namespace jqv {

class FlashInstance;
class FlashLayer;

// One frame of a layer: shown only while the time lies in its span.
class FlashFrame final : public FlashNode {
public:
    FlashFrame(const FlashInitParam& param, const FlashResource::Frame* pFrame, FlashLayer* pLayer);
    ~FlashFrame() override;

    void play() override;
    void stop() override;
    void resumeAnimation() override;
    void pauseAnimation() override;
    void seek(float time) override;
    void draw(const Transform& parent, DrawFlags flags) override;
    void setVisible(bool visible) override;

    void prepare();
    void clearElements();
    // Whether the span is known in seconds: the frame has a time scale.
    bool isTimed() const { return m_timed; }
    float getStart() const { return m_start; }
    float getEnd() const { return m_end; }
    bool contains(float time) const;
    // A seek to a time outside the span changes nothing: the frame is stopped, or has left its span
    // and hidden itself already.
    bool isSettled() const;
    const FlashResource::Frame* getResourceFrame() const { return m_pResourceFrame; }
    FlashLayer* getLayer() const { return m_pLayer; }
    const std::vector<std::shared_ptr<FlashInstance>>& getElements() const { return m_elements; }

private:
    void readElements();
    void readSpan();
    void enterSpan(float localTime);
    void leaveSpan();
    bool isSequencerMine() const;

    const FlashResource::Frame* m_pResourceFrame = nullptr;
    FlashPlayer* m_pPlayer = nullptr;
    FlashMovieClip* m_pClip = nullptr;
    FlashLayer* m_pLayer = nullptr;
    std::vector<std::shared_ptr<FlashInstance>> m_elements;
    // The span in seconds, found once: every seek of the layer asks every frame.
    bool m_timed = false;
    float m_start = 0.0f;
    float m_end = 0.0f;
};

// Makes the node of an element: a symbol or an image instance, listed with the player; null, with
// a failed check, for any other kind.
std::shared_ptr<FlashInstance> createElementInFlashFrame(const FlashInitParam& param, FlashFrame* pFrame,
                                                         const FlashResource::Instance* pInstance);

} // namespace jqv
