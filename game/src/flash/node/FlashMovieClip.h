#pragma once

#include "flash/node/FlashActor.h"
#include "flash/node/FlashInitParam.h"
#include "flash/resource/FlashResourceMovieClip.h"

#include <memory>
#include <vector>

namespace jqv {

class FlashLayer;

// A timeline: its layers, drawn from the last of the file to the first.
class FlashMovieClip final : public FlashActor {
public:
    FlashMovieClip(const FlashInitParam& param, const FlashResource::MovieClip* pClip);
    ~FlashMovieClip() override;

    void play() override;
    void stop() override;
    void resumeAnimation() override;
    void pauseAnimation() override;
    // Wraps the time by the clip's length before the layers see it.
    void seek(float time) override;
    void draw(const Transform& parent, DrawFlags flags) override;

    void prepare();
    void clearLayers();
    // In ticks of the document's time scale: the longest layer, found once the layers are read
    // (every frame asks it at every seek).
    int getDuration() const { return m_duration; }
    float getLength() const;
    const std::vector<std::unique_ptr<FlashLayer>>& getLayers() const { return m_layers; }
    FlashPlayer* getPlayer() const { return m_pPlayer; }
    FlashMovieClip* getOwningClip() const { return m_pOwningClip; }
    const FlashResource::MovieClip* getResourceClip() const { return m_pResourceClip; }

private:
    void readMovieClip(const FlashResource::MovieClip* pClip);
    void readLayers();

    const FlashResource::MovieClip* m_pResourceClip = nullptr;
    FlashPlayer* m_pPlayer = nullptr;
    FlashMovieClip* m_pOwningClip = nullptr;
    std::vector<std::unique_ptr<FlashLayer>> m_layers;
    int m_duration = 0;
};

} // namespace jqv
