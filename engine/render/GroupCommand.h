#pragma once

#include "engine/render/RenderCommand.h"

#include <memory>
#include <vector>

namespace engine {

// Commands queued while the group is open in the renderer; they run together at the group's place
// in the frame, in their own ascending global z order (equal z in queue order).
class GroupCommand : public RenderCommand {
public:
    explicit GroupCommand(float globalZOrder) : RenderCommand(globalZOrder) {}

    void addCommand(std::unique_ptr<RenderCommand> command);
    std::vector<std::unique_ptr<RenderCommand>>& getCommands() { return m_commands; }
    const std::vector<std::unique_ptr<RenderCommand>>& getCommands() const { return m_commands; }

    void execute(gfx::Device& device) override;

private:
    std::vector<std::unique_ptr<RenderCommand>> m_commands;
};

} // namespace engine
