#pragma once

#include "engine/render/RenderCommand.h"

#include <vector>

namespace engine {

// Commands queued while the group is open in the renderer; they run together at the group's place
// in the frame, in their own ascending global z order (equal z in queue order). The renderer owns
// them.
class GroupCommand : public RenderCommand {
public:
    explicit GroupCommand(float globalZOrder) : RenderCommand(globalZOrder) {}

    // `command` stays alive until the group has run.
    void addCommand(RenderCommand& command) { m_commands.push_back(&command); }
    std::vector<RenderCommand*>& getCommands() { return m_commands; }
    const std::vector<RenderCommand*>& getCommands() const { return m_commands; }

    void execute(gfx::Device& device) override;

private:
    std::vector<RenderCommand*> m_commands;
};

} // namespace engine
