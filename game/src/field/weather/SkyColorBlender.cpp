/*
 * Splits a tint into the colours of two layers under one node, a multiplying one and an adding
 * one. create makes both layers and attaches them by tag; blendColor finds them again by those
 * tags and recolours them. Per component, the part up to 255 goes to the multiplying layer and the
 * excess over 255 to the adding one.
 */
#include "field/weather/SkyColorBlender.h"

#include "engine/gfx/BlendFunc.h"
#include "engine/math/Color3B.h"
#include "engine/math/Color4B.h"
#include "engine/scene/ColorLayer.h"

#include <algorithm>

namespace jqv {

namespace {

// The result is the destination times the layer's colour, so white leaves the scene unchanged and
// black blacks it out.
constexpr engine::gfx::BlendFunc kMultiply{engine::gfx::BlendFactor::Zero,
                                           engine::gfx::BlendFactor::SrcColor};
constexpr engine::gfx::BlendFunc kAdd{engine::gfx::BlendFactor::SrcAlpha, engine::gfx::BlendFactor::One};

engine::ColorLayer* makeLayer(const engine::Color4B& color, const engine::gfx::BlendFunc& blend)
{
    engine::ColorLayer* pLayer = engine::ColorLayer::create(color);
    if (pLayer) {
        pLayer->setBlendFunc(blend);
    }
    return pLayer;
}

std::uint8_t darkComponent(int component)
{
    return static_cast<std::uint8_t>(std::min(component, 255));
}

// A component of 300 gives 45 here and 255 in darkComponent; one of 200 gives 0 here and 200
// there, so a component never darkens and brightens at once.
std::uint8_t brightComponent(int component)
{
    return component <= 255 ? 0 : static_cast<std::uint8_t>((component - 255) & 0xFF);
}

} // namespace

SkyColorBlender::SkyColorBlender(engine::Node* pNode) : m_pNode(pNode)
{
}

std::unique_ptr<SkyColorBlender> SkyColorBlender::create(engine::Node* pNode)
{
    if (!pNode) {
        return nullptr;
    }
    // Both layers start neutral: black adds nothing and white multiplies by one.
    engine::ColorLayer* pBright = makeLayer(engine::Color4B(0, 0, 0, 255), kAdd);
    engine::ColorLayer* pDark = makeLayer(engine::Color4B(255, 255, 255, 255), kMultiply);
    if (!pBright || !pDark) {
        return nullptr;
    }
    // The adding layer has the higher z order, so the scene is darkened first and the added light
    // is not multiplied away.
    pNode->addChild(pBright, kBrightLayerZOrder, kBrightLayerTag);
    pNode->addChild(pDark, kDarkLayerZOrder, kDarkLayerTag);
    return std::unique_ptr<SkyColorBlender>(new SkyColorBlender(pNode));
}

void SkyColorBlender::blendColor(const SkyColor& color)
{
    // Server colours outside the documented range would wrap into unrelated tints.
    int r = std::clamp(color.r, 0, kMaximumComponent);
    int g = std::clamp(color.g, 0, kMaximumComponent);
    int b = std::clamp(color.b, 0, kMaximumComponent);
    // Only all three at 0 means neutral; without this the multiplying layer would turn the scene
    // black. A single 0 beside other values stays and removes that component.
    if (r == 0 && g == 0 && b == 0) {
        r = g = b = 255;
    }
    engine::Node* pBright = m_pNode->getChildByTag(kBrightLayerTag);
    engine::Node* pDark = m_pNode->getChildByTag(kDarkLayerTag);
    if (!pBright || !pDark) {
        return;
    }
    pDark->setColor(engine::Color3B(darkComponent(r), darkComponent(g), darkComponent(b)));
    pBright->setColor(engine::Color3B(brightComponent(r), brightComponent(g), brightComponent(b)));
}

} // namespace jqv
