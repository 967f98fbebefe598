#pragma once

#include "battle/BoutObject.h"

#include <cstdint>
#include <string>

namespace engine {
class Node;
}

namespace jqv {

// What a defeated enemy yields, popping up over the field: a name picture and a bouncing number.
// It lives about 3.7 s once its pictures are loaded and then removes itself.
class GainEffect : public BoutObject<GainEffect> {
public:
    enum Type : int { Exp = 0, Poro = 1, Bp = 2 };

    struct Info {
        Type type = Exp;
        std::int32_t value = 0;
    };

    static constexpr int kDisplayPriority = 11;
    static constexpr int kNameTag = 2000;
    static constexpr int kNumberTag = 1000;

    // Autoreleased and put on the battle's bout field.
    static GainEffect* create(Type type, std::int32_t value, float x, float y, float delay);
    // The name picture and the number font of a type; a type outside 1 and 2 takes the word "exp".
    static std::string getNamePath(Type type);
    static std::string getFontPath(Type type);

    bool isActive() const override { return true; }

    float stateWaitLoadImage(float time);
    float stateSetupAnimation(float time);
    float stateActive(float time);

    void onEnter() override;
    void onExit() override;

protected:
    GainEffect() = default;
    ~GainEffect() override = default;

private:
    using BoutObject<GainEffect>::init;
    bool init(Type type, std::int32_t value, float x, float y, float delay);
    void initPosition(Type type);
    void initAnimation();
    static void setupParamAnimation(engine::Node& node, float delay, float scale, float duration,
                                    float height);
    void setupSelfAnimation();
    void onFinishAnimation();
    void onFinishFadeOut();

    Type m_type = Exp;
    float m_delay = 0.0f;
};

} // namespace jqv
