/*
 * Declares the instance type that wraps a FlashMovieClip as an element of a frame. It owns the
 * clip and only points at its resource, so that resource has to outlive it.
 */
#pragma once

#include "flash/node/FlashInstance.h"
#include "flash/resource/FlashResourceSymbolInstance.h"

#include <memory>

namespace jqv {

// A symbol placed on a frame: a nested timeline that runs from its frame's start and loops on its own.
class FlashSymbolInstance final : public FlashInstance {
public:
    FlashSymbolInstance(const FlashInitParam& param, FlashFrame* pFrame,
                        const FlashResource::SymbolInstance* pInstance);
    ~FlashSymbolInstance() override;

    void play() override;
    void stop() override;
    void resumeAnimation() override;
    void pauseAnimation() override;
    void seek(float time) override;
    void draw(const Transform& parent, DrawFlags flags) override;
    void transform() override;
    void prepare() override;
    int getInstanceType() const override { return FlashResource::kSymbolInstance; }
    std::string getLibraryItemName() const override;
    const FlashResource::Instance* getInstanceResource() const override { return m_pResourceInstance; }

    // Detaches and destroys the nested clip. Afterwards playback, seek and draw skip it, and
    // getDuration returns 0.
    void clearMovieClip();
    // Still owned by the instance; null once clearMovieClip has run.
    FlashMovieClip* getMovieClip() const { return m_pMovieClip.get(); }
    // In ticks of the document's time scale, taken from the nested clip.
    int getDuration() const;

private:
    const FlashResource::SymbolInstance* m_pResourceInstance = nullptr;
    std::unique_ptr<FlashMovieClip> m_pMovieClip;
};

} // namespace jqv
