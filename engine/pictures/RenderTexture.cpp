/*
 * Redirects a stretch of the frame's commands into a texture. `begin` and `end` run while commands
 * are being queued: they push and pop a group on the director's renderer and add one custom
 * command at each edge of it. onBegin and onEnd run later, when those commands are executed with
 * the device, and switch the render target and projection there and back. Each `begin` needs its
 * `end`, or the group stays pushed.
 */
#include "engine/pictures/RenderTexture.h"

#include "engine/loop/Director.h"
#include "engine/render/CustomCommand.h"
#include "engine/render/GroupCommand.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

namespace engine {

namespace {

// Within the group, the target switch comes before and after everything drawn into it.
constexpr float kFirstInGroup = std::numeric_limits<float>::lowest();
constexpr float kLastInGroup = std::numeric_limits<float>::max();

bool isAllowedSide(float side)
{
    // NaN fails both comparisons and is refused, so the casts to int in initWithSize get a value
    // in range.
    return side >= 1.0f && side <= RenderTexture::kMaxSide;
}

} // namespace

RenderTexture* RenderTexture::create(const Size& size)
{
    auto* renderTexture = new RenderTexture;
    return finishCreate(renderTexture, renderTexture->initWithSize(size));
}

bool RenderTexture::initWithSize(const Size& size)
{
    if (!isAllowedSide(size.width) || !isAllowedSide(size.height)) {
        return false;
    }
    // Fractions are dropped: a side of 100.5 gives a texture 100 wide.
    const int width = static_cast<int>(size.width);
    const int height = static_cast<int>(size.height);
    // Four zero bytes per pixel make the texture start out fully transparent.
    const std::vector<std::uint8_t> transparent(static_cast<std::size_t>(width) *
                                                static_cast<std::size_t>(height) * 4);
    m_pTexture =
        Texture::createWithData(transparent.data(), transparent.size(), PixelFormat::RGBA8888, width, height,
                                Size(static_cast<float>(width), static_cast<float>(height)), true);
    if (!m_pTexture) {
        return false;
    }
    m_pTexture->setVolatile(true);
    return true;
}

Rect RenderTexture::getRect() const
{
    const Size size = m_pTexture->getContentSize();
    return Rect(0, 0, size.width, size.height);
}

void RenderTexture::begin(const Color4F& clearColor, float clearDepth, float globalZOrder)
{
    Renderer& renderer = Director::getInstance().getRenderer();
    renderer.pushGroup(std::make_unique<GroupCommand>(globalZOrder));
    // The command holds its own reference, so the object still exists when onBegin runs, even if
    // its other owners have let go by then.
    const RefPtr<RenderTexture> self(this);
    renderer.addCommand(
        std::make_unique<CustomCommand>(kFirstInGroup, [self, clearColor, clearDepth](gfx::Device& device) {
            self->onBegin(device, clearColor, clearDepth);
        }));
    m_drawing = true;
}

void RenderTexture::end()
{
    // Without this check a stray `end` would pop a group that this object never pushed.
    if (!m_drawing) {
        return;
    }
    Renderer& renderer = Director::getInstance().getRenderer();
    const RefPtr<RenderTexture> self(this);
    // Added before popGroup, so that it lands in the group being closed.
    renderer.addCommand(
        std::make_unique<CustomCommand>(kLastInGroup, [self](gfx::Device& device) { self->onEnd(device); }));
    renderer.popGroup();
    m_drawing = false;
}

void RenderTexture::onBegin(gfx::Device& device, const Color4F& clearColor, float clearDepth)
{
    // Read when the command runs, not in `begin`, because only then is the target in force known.
    // Nested render textures each go back to the one around them.
    m_previousTarget = device.getRenderTarget();
    device.setRenderTarget(m_pTexture->getName());
    Director& director = Director::getInstance();
    director.pushProjectionMatrix();
    director.loadProjectionMatrix(Mat4());
    // Cleared after the switch, so that this texture is wiped and not the previous target.
    device.clear(clearColor, clearDepth);
}

void RenderTexture::onEnd(gfx::Device& device)
{
    Director::getInstance().popProjectionMatrix();
    device.setRenderTarget(m_previousTarget);
}

} // namespace engine
