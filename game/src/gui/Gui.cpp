/*
 * Starts and stops the shared GUI services, holds the default design size, font and pressed scale,
 * and scales a node from a design size to the director's visible area. AdjustNodeSize reads the
 * visible area afresh on each call and gets one scale from CalcAdjustedScale, so a node has to be
 * adjusted again after that area changes. The overload without a design size passes on the default
 * one.
 */
#include "gui/Gui.h"

#include "gui/ActionFactory.h"
#include "gui/WindowFactory.h"
#include "gui/WindowManager.h"

#include "engine/loop/Director.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace jqv::gui {

namespace {

constexpr float kDefaultSelectedScale = 0.9f;

// Only the target side is checked. The design side is the divisor and must not be zero.
float ratio(float target, float design)
{
    return target > 0.0f ? target / design : 1.0f;
}

} // namespace

void initialize()
{
    ActionFactory::initialize();
    WindowManager::initialize();
}

// The window factory goes down first, then the window manager and the action factory in the
// reverse of their start order.
void terminate()
{
    WindowFactory::terminate();
    WindowManager::terminate();
    ActionFactory::terminate();
}

const engine::Size& GetDefaultDesignSize()
{
    // Built on the first call and kept until the program exits, so callers may hold on to the
    // returned reference.
    static const engine::Size s_designSize(720.0f, 1280.0f);
    return s_designSize;
}

const std::string& GetDefaultFontType()
{
    static const std::string s_fontType = "Arial";
    return s_fontType;
}

float GetDefaultSelectedScale()
{
    return kDefaultSelectedScale;
}

// Both axes share one factor, so proportions are kept. A 720 x 1280 design on a 1440 x 1920 target
// gives ratios 2 and 1.5: cover returns 2 and fit returns 1.5.
float CalcAdjustedScale(AdjustNodeSizeAspectType aspect, const engine::Size& design,
                        const engine::Size& target)
{
    const float scaleX = ratio(target.width, design.width);
    const float scaleY = ratio(target.height, design.height);
    switch (aspect) {
    case kAdjustNodeSizeAspectCover:
        return std::max(scaleX, scaleY);
    case kAdjustNodeSizeAspectFit:
        return std::min(scaleX, scaleY);
    }
    // Reached when the enum, which can hold any int, carries a value other than the two named
    // ones.
    return 1.0f;
}

void AdjustNodeSize(engine::Node* pNode, AdjustNodeSizeAspectType aspect, const engine::Size& design)
{
    // A null node is ignored, so callers need not check the result of a failed creation first.
    if (!pNode) {
        return;
    }
    const engine::Director& director = engine::Director::getInstance();
    const engine::Vec2 origin = director.getVisibleOrigin();
    const engine::Size visible = director.getVisibleSize();
    const float scale = CalcAdjustedScale(aspect, design, visible);
    pNode->setScale(scale);
    pNode->setPosition((origin.x + visible.width - design.width * scale) * 0.5f,
                       (origin.y + visible.height - design.height * scale) * 0.5f);
}

void AdjustNodeSize(engine::Node* pNode, AdjustNodeSizeAspectType aspect)
{
    AdjustNodeSize(pNode, aspect, GetDefaultDesignSize());
}

} // namespace jqv::gui
