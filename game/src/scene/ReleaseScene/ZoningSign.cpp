/*
 * Builds the zoning picture when the node enters and slides it up from below the screen's bottom
 * edge, slowing towards the end. If the picture cannot be created, the node stays empty.
 */
#include "scene/ReleaseScene/ZoningSign.h"

#include "sprite/Sprite.h"

#include "engine/actions/Ease.h"
#include "engine/actions/MoveBy.h"
#include "engine/loop/Director.h"

namespace jqv {

namespace {

constexpr float kSpriteScale = 0.5f;
constexpr float kRightShare = 0.9f;
constexpr float kRiseShare = 0.35f;
constexpr float kRiseSeconds = 3.0f;
constexpr float kEaseRate = 2.5f;

} // namespace

ZoningSign* ZoningSign::create(const std::string&)
{
    return engine::finishCreate(new ZoningSign(), true);
}

void ZoningSign::onEnter()
{
    engine::Node::onEnter();
    scheduleUpdate();
    Sprite* pSprite = Sprite::create(kPicturePath);
    if (!pSprite) {
        return;
    }
    pSprite->setScale(kSpriteScale);
    // Anchored at the middle of its top edge and placed at y 0, the picture starts just out of
    // sight. At a window width of 720 it stands at x 648.
    pSprite->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
    pSprite->setPosition(
        engine::Vec2(kRightShare * engine::Director::getInstance().getWinSize().width, 0.0f));
    addChild(pSprite);
    // For a content height of 200 the rise is 70 units.
    const float rise = kRiseShare * pSprite->getContentSize().height;
    pSprite->runAction(engine::Ease::create(
        engine::EaseKind::Out, engine::MoveBy::create(kRiseSeconds, engine::Vec2(0.0f, rise)), kEaseRate));
}

} // namespace jqv
