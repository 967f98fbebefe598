#pragma once

#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

#include <memory>

namespace jqv {

class Resource;
class Sprite;

// The soft shadow under a player: it darkens what lies beneath, loaded each time it enters the scene.
class CharacterShadow : public engine::Node {
public:
    static constexpr const char* kSpritePath = "map/common/shadow.png";

    static CharacterShadow* create();

    void onEnter() override;
    void onExit() override;

    // Null until the sprite has arrived.
    Sprite* getShadowSprite() const { return m_pSprite.get(); }

protected:
    CharacterShadow() = default;

private:
    void onLoadSprite(Sprite* pSprite, std::shared_ptr<Resource> pResource);

    engine::RefPtr<Sprite> m_pLoading;
    engine::RefPtr<Sprite> m_pSprite;
};

} // namespace jqv
