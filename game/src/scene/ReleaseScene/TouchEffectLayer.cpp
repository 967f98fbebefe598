/*
 * Marks the spot where a touch ends and can show the own character's position as debug text.
 * Entering registers a touch listener that forwards to this layer, and leaving removes it. The
 * mark itself is not a child of this layer: it hangs in the display-effect layer, which also
 * remembers it, so one effect is created on first use and then moved and restarted for later
 * touches. The label is handled separately by update, which checks the debug flag each frame.
 */
#include "scene/ReleaseScene/TouchEffectLayer.h"

#include "base/debug/DebugFlagState.h"
#include "base/utility/Formatting.h"
#include "field/background/FieldTouchEffect.h"
#include "field/input/IPlayerCharacter.h"
#include "gui/Component.h"
#include "hud/LayoutLayerDisplayEffect.h"
#include "scene/port/FieldSceneCharactersPort.h"

#include "engine/input/EventDispatcher.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchListener.h"
#include "engine/loop/Director.h"
#include "engine/text/TextLabel.h"

namespace jqv {

TouchEffectLayer* TouchEffectLayer::create()
{
    auto* pLayer = new TouchEffectLayer();
    return engine::finishCreate(pLayer, pLayer->init());
}

TouchEffectLayer::~TouchEffectLayer() = default;

void TouchEffectLayer::onEnter()
{
    engine::Layer::onEnter();
    m_pListener = engine::TouchListener::create();
    m_pListener->setSwallowTouches(false);
    // The handlers capture this layer as a plain pointer, which is why onExit has to remove the
    // listener.
    m_pListener->onTouchBegan = [this](engine::Touch* pTouch, engine::Event* pEvent) {
        return onTouchBegan(pTouch, pEvent);
    };
    m_pListener->onTouchMoved = [](engine::Touch*, engine::Event*) {};
    m_pListener->onTouchEnded = [this](engine::Touch* pTouch, engine::Event* pEvent) {
        onTouchEnded(pTouch, pEvent);
    };
    m_pListener->onTouchCancelled = [](engine::Touch*, engine::Event*) {};
    engine::Director::getInstance().getEventDispatcher().addListenerWithFixedPriority(m_pListener.get(),
                                                                                      kListenerPriority);
    // The label outlives onExit, so entering again reuses it and only hides it until update shows
    // it.
    if (!m_pDebugLabel) {
        m_pDebugLabel =
            engine::TextLabel::create("", engine::TextLabel::kDefaultFontName, kDebugLabelFontSize,
                                      engine::Size(kDebugLabelSide, kDebugLabelSide));
        addChild(m_pDebugLabel.get(), 0, kDebugLabelTag);
    }
    m_pDebugLabel->setVisible(false);
    scheduleUpdate();
}

void TouchEffectLayer::onExit()
{
    if (m_pListener) {
        engine::Director::getInstance().getEventDispatcher().removeListener(m_pListener.get());
        m_pListener = nullptr;
    }
    engine::Layer::onExit();
}

// Claiming the touch is what makes the listener receive its end, where the mark is drawn.
bool TouchEffectLayer::onTouchBegan(engine::Touch*, engine::Event*)
{
    return true;
}

void TouchEffectLayer::onTouchEnded(engine::Touch* pTouch, engine::Event*)
{
    LayoutLayerDisplayEffect& layer = LayoutLayerDisplayEffect::getInstance();
    gui::Component* pTarget = layer.getTarget();
    // The effect lives in the display-effect layer; without the layer there is nowhere to draw it.
    if (!pTarget || !pTouch) {
        return;
    }
    FieldTouchEffect* pEffect = layer.getTouchEffect();
    // Created only when the display-effect layer has none yet. It is registered there after being
    // attached, so the next touch finds it.
    if (!pEffect) {
        pEffect = FieldTouchEffect::create();
        if (!pEffect) {
            return;
        }
        pTarget->addChild(pEffect);
        layer.setTouchEffect(pEffect);
    }
    // The touch location is converted into the target's own space, because the effect is the
    // target's child and not this layer's.
    pEffect->setPosition(pTarget->convertToNodeSpace(pTouch->getLocation()));
    pEffect->setupAction();
}

void TouchEffectLayer::update(float)
{
    if (!m_pDebugLabel) {
        return;
    }
    if (!debug::DebugFlagState::isEnabled(debug::DebugFlag::PlayerPosInfo)) {
        m_pDebugLabel->setVisible(false);
        return;
    }
    const std::shared_ptr<field::IPlayerCharacter> pOwn =
        FeaturePorts::get<FieldSceneCharactersPort>().getOwnPlayer();
    engine::Node* pNode = pOwn ? pOwn->getNode() : nullptr;
    // Without a character node the label keeps its last text and visibility; it is not hidden
    // here.
    if (!pNode) {
        return;
    }
    // The node's own origin converted to world space gives the screen position, while getPosition
    // gives the position on the map.
    const engine::Vec2 screen = pNode->convertToWorldSpace(engine::Vec2());
    const engine::Vec2 map = pOwn->getPosition();
    m_pDebugLabel->setString(formatting::Format("Player ScreenPos\n %f \n %f \n\nPlayer MapPos\n %f \n %f",
                                                static_cast<double>(screen.x), static_cast<double>(screen.y),
                                                static_cast<double>(map.x), static_cast<double>(map.y)));
    const engine::Size window = engine::Director::getInstance().getWinSize();
    // Placed by shares of the window: at 720 by 1280 the label sits at x 396 and y 256.
    m_pDebugLabel->setPosition(
        engine::Vec2(window.width * kDebugLabelWidthShare, window.height * kDebugLabelHeightShare));
    m_pDebugLabel->setVisible(true);
}

} // namespace jqv
