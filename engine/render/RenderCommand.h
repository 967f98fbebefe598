#pragma once

namespace engine {

namespace gfx {
class Device;
}

// One piece of drawing queued during a visit and run on the device when the frame renders.
class RenderCommand {
public:
    explicit RenderCommand(float globalZOrder) : m_globalZOrder(globalZOrder) {}
    virtual ~RenderCommand();

    float getGlobalZOrder() const { return m_globalZOrder; }
    virtual void execute(gfx::Device& device) = 0;

protected:
    // For commands refilled for another frame.
    void setGlobalZOrder(float globalZOrder) { m_globalZOrder = globalZOrder; }

private:
    float m_globalZOrder;
};

} // namespace engine
