#pragma once

#include "battle/BoutObject.h"

#include "engine/base/RefPtr.h"

#include <memory>

namespace jqv {

class BoutCharacter;
class Resource;
class Sprite;

// The dark patch under a character, drawn below every character and fitted to the character's
// shadow rectangle every frame; visible exactly while its character is.
class BoutCharacterShadow : public BoutObject<BoutCharacterShadow> {
public:
    static constexpr const char* kTexturePath = "battle/shadow.png";
    static constexpr std::uint8_t kOpacity = 128;

    static BoutCharacterShadow* create();

    void setTargetCharacter(BoutCharacter* pCharacter);
    BoutCharacter* getTargetCharacter() const { return m_pTarget.get(); }
    Sprite* getShadowSprite() const { return m_pSprite.get(); }
    bool isActive() const override { return m_active; }

    void onEnter() override;
    void onExit() override;

    float stateActive(float time);

protected:
    BoutCharacterShadow() = default;
    ~BoutCharacterShadow() override = default;

private:
    void startLoad();
    void onLoadTexture(const std::shared_ptr<Resource>& pResource);

    bool m_active = false;
    engine::RefPtr<BoutCharacter> m_pTarget;
    engine::RefPtr<Sprite> m_pSprite;
};

} // namespace jqv
