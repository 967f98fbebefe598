#pragma once

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

#include <cstdint>

namespace jqv {

class CharacterTapHint;

// The countdown after the characters' entry that picks the player's first target when the player
// does not tap one within five seconds.
class BoutAutoStartCounter : public engine::Ref {
public:
    static constexpr int kStatusCreated = 3;
    static constexpr int kStatusReady = 0;
    static constexpr int kStatusCounting = 1;
    static constexpr int kStatusFinished = 2;

    static BoutAutoStartCounter* create();

    bool init();
    // Only from the ready status.
    void startCountDown(std::uint64_t now);
    void update(std::uint64_t now);
    void endCountDown();
    bool isFinished() const { return m_status == kStatusFinished; }
    int getStatus() const { return m_status; }
    // The hint asking for a tap, shared with the PvP lobby; null once the countdown ended.
    const engine::RefPtr<CharacterTapHint>& getUI() const { return m_pHint; }

protected:
    BoutAutoStartCounter() = default;
    ~BoutAutoStartCounter() override;

private:
    std::uint64_t m_startTime = 0;
    int m_status = kStatusCreated;
    engine::RefPtr<CharacterTapHint> m_pHint;
};

} // namespace jqv
