#pragma once

#include "battle/BoutObject.h"

#include "engine/base/RefPtr.h"
#include "engine/math/Vec2.h"

#include <string>

namespace engine {
class Node;
}

namespace jqv {

// A speech balloon with a chat message over a bout character, following it; it pops up, stays
// 1.5 s and folds away.
class BoutChatBalloon : public BoutObject<BoutChatBalloon> {
public:
    static constexpr int kDisplayPriority = 14;
    static constexpr int kBodyTag = 1000;
    static constexpr int kTailTag = 1001;
    static constexpr int kLabelTag = 1002;
    static constexpr int kCharactersPerLine = 12;
    static constexpr int kMaxCharacters = 36;

    // Autoreleased and put on the battle's bout field; `kind` picks the balloon pictures.
    static BoutChatBalloon* create(int kind, const std::string& text, engine::Node* pTarget,
                                   const engine::Vec2& offset);
    // The text cut into lines of 12 characters, at most 36 and then "..."; a byte that begins no
    // whole UTF-8 character counts as one character shown as U+FFFD.
    static std::string setupMessageStrings(const std::string& text);

    bool isActive() const override { return true; }

    float stateWaitLoadImage(float time);
    float stateSetupAnimation(float time);
    float stateActive(float time);

    void onEnter() override;
    void onExit() override;

    engine::Node* getBody() const { return m_pBody.get(); }
    const engine::Vec2& getOffset() const { return m_offset; }

protected:
    BoutChatBalloon() = default;
    ~BoutChatBalloon() override = default;

private:
    using BoutObject<BoutChatBalloon>::init;
    bool init(int kind, const std::string& text, engine::Node* pTarget, const engine::Vec2& offset);
    void setupMessageLabel();
    void directToRight();
    void adjustBalloonSize();
    void setupAnimation();
    void followTarget();

    engine::RefPtr<engine::Node> m_pBody;
    std::string m_text;
    engine::RefPtr<engine::Node> m_pTarget;
    engine::Vec2 m_offset;
    bool m_pointsRight = true;
};

} // namespace jqv
