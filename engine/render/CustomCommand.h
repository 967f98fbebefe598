#pragma once

#include "engine/render/RenderCommand.h"

#include <functional>

namespace engine {

// Runs a function on the device at its place in the frame.
class CustomCommand : public RenderCommand {
public:
    using Function = std::function<void(gfx::Device&)>;

    CustomCommand(float globalZOrder, Function function)
        : RenderCommand(globalZOrder), m_function(std::move(function))
    {
    }

    void execute(gfx::Device& device) override;

private:
    Function m_function;
};

} // namespace engine
