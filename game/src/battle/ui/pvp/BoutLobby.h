#pragma once

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/math/Rect.h"

#include <cstdint>

namespace jqv {

class BoutSystem;
class CharacterTapHint;
class ShapeInfo;

namespace battlePvP {

class PvPLobbyScreen;

enum LobbyStatus : std::int32_t {
    kLobbyInitialize = 0,
    kLobbyStandBy = 1,
    kLobbyCountdown = 2,
    kLobbyStarted = 3,
    kLobbyConstructed = 4,
};

// The phases before a PvP bout on its sequence clock: a black screen for 2 s, the fighters' plates
// with the stand-by seconds, the start countdown, and the plates sliding away at the start.
class BoutLobby : public engine::Ref {
public:
    static constexpr std::uint64_t kInitializeTime = 2000;
    static constexpr int kScreenPriority = 21;
    static constexpr float kFadeInDuration = 2.0f;

    static BoutLobby* create(std::uint64_t phaseEnd, BoutSystem& bout);
    static std::uint64_t getRemainingTimeInSecond(std::uint64_t now, std::uint64_t end);

    void setupLayout(const engine::Rect& rectangle, float scale);
    void registerCharacterTapHint(const engine::RefPtr<CharacterTapHint>& pHint);
    void setStatus(LobbyStatus status, std::uint64_t phaseEnd);
    void update(std::uint64_t now);
    void enterCharacter(int jobId, const ShapeInfo* pShape, int element, bool blue,
                        const engine::Vec2& position);
    // True past the initialise phase.
    bool isInitialized() const { return m_status != kLobbyInitialize && m_status != kLobbyConstructed; }
    void terminate();

    LobbyStatus getStatus() const { return m_status; }
    std::uint64_t getPhaseEnd() const { return m_phaseEnd; }
    PvPLobbyScreen* getScreen() const { return m_pScreen.get(); }
    CharacterTapHint* getHint() const { return m_pHint.get(); }

protected:
    BoutLobby() = default;
    ~BoutLobby() override;

private:
    bool init(std::uint64_t phaseEnd, BoutSystem& bout);
    void enterEveryCharacter();
    void showRemainingTime(std::uint64_t now) const;

    LobbyStatus m_status = kLobbyConstructed;
    std::uint64_t m_initializeEnd = 0;
    std::uint64_t m_phaseEnd = 0;
    engine::RefPtr<PvPLobbyScreen> m_pScreen;
    engine::RefPtr<CharacterTapHint> m_pHint;
};

} // namespace battlePvP
} // namespace jqv
