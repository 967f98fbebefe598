#pragma once

#include "skit/node/SkitNode.h"

#include "engine/base/RefPtr.h"

namespace jqv {

class Sprite;

// A still picture of a skit, loaded from "skitevent/image/"; it stands on the middle of its bottom edge.
class SkitSprite : public SkitNode {
public:
    // Autoreleased; null when the load cannot be requested.
    static SkitSprite* create(const std::string& fileName);

    bool initialize(const std::string& fileName) override;
    void onLoadCallBack(const std::shared_ptr<Resource>& pResource) override;
    bool isLoading() const override { return !m_pSprite; }
    void setFlippedX(bool flipped);
    bool isFlippedX() const;
    void reset() override;

    // True once a completion came without a picture: the sprite will never show.
    bool isFailed() const { return m_failed; }
    Sprite* getSprite() const { return m_pSprite.get(); }

protected:
    SkitSprite() = default;
    ~SkitSprite() override = default;

private:
    engine::RefPtr<Sprite> m_pSprite;
    bool m_failed = false;
};

} // namespace jqv
