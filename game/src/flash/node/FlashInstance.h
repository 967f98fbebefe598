#pragma once

#include "flash/engine/FlashColorBlending.h"
#include "flash/node/FlashActor.h"
#include "flash/node/FlashInitParam.h"
#include "flash/resource/FlashResourceInstance.h"

#include <string>

namespace jqv {

class FlashFrame;

// An element placed on a frame by the document's matrix.
class FlashInstance : public FlashActor {
public:
    FlashInstance(const FlashInitParam& param, FlashFrame* pFrame);

    void play() override;
    void stop() override;
    // The document's matrix, its translation moved by the position; recomputed at every draw.
    void transform() override;

    virtual int getInstanceType() const = 0;
    virtual std::string getLibraryItemName() const = 0;
    virtual void prepare();
    virtual void readElement(const FlashResource::Instance* pInstance);
    virtual const FlashResource::Instance* getInstanceResource() const = 0;

    FlashColorBlending& getBlending() { return m_blending; }
    FlashPlayer* getPlayer() const { return m_pPlayer; }
    FlashMovieClip* getClip() const { return m_pClip; }
    FlashFrame* getFrame() const { return m_pFrame; }

private:
    FlashPlayer* m_pPlayer = nullptr;
    FlashMovieClip* m_pClip = nullptr;
    FlashFrame* m_pFrame = nullptr;
    FlashColorBlending m_blending;
};

} // namespace jqv
