#pragma once

#include "battle/BoutObject.h"

#include "engine/base/RefPtr.h"

#include <memory>

namespace jqv {

class Resource;
class Sprite;

// The dark patch on the ground under a bouncing drop.
class DropEffectShadow : public BoutObject<DropEffectShadow> {
public:
    static constexpr int kDisplayPriority = 1;
    static constexpr const char* kTexturePath = "battle/shadow.png";
    static constexpr float kVerticalScale = 0.3f;

    // Autoreleased; its picture loads asynchronously.
    static DropEffectShadow* create();

    bool isActive() const override { return true; }
    using BoutObject<DropEffectShadow>::setOpacity;
    // From 0 to 1; nothing while there is no picture.
    void setOpacity(float alpha);
    Sprite* getShadowSprite() const { return m_pSprite.get(); }

protected:
    DropEffectShadow() = default;
    ~DropEffectShadow() override = default;

private:
    void startLoad();
    void onLoadTexture(const std::shared_ptr<Resource>& pResource);

    engine::RefPtr<Sprite> m_pSprite;
};

} // namespace jqv
