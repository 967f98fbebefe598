#pragma once

#include "engine/math/Rect.h"
#include "engine/render/RenderCommand.h"
#include "engine/render/ScissorClip.h"

namespace engine {

// One end of a scissor clip at its place in the frame: the opening command narrows the scissor to
// its box (`ScissorClip::begin`), the closing one brings back what its opening command found.
class ClipCommand : public RenderCommand {
public:
    ClipCommand() : RenderCommand(0.0f) {}

    void setOpening(float globalZOrder, const Rect& box);
    // `opening` stays alive until this command has run.
    void setClosing(float globalZOrder, ClipCommand& opening);

    void execute(gfx::Device& device) override;

private:
    ScissorClip m_clip;
    Rect m_box;
    ClipCommand* m_pOpening = nullptr;
};

} // namespace engine
