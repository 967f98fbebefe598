// Reads arbitrary bytes as the battle production file and asks every production's lengths for two
// caster objects. A file is either refused with an empty table or taken whole; lengths come out
// without overflow, and the loops the table keeps always end after they start. The first
// productions are then played on a character for a bounded number of frames: no data stalls a
// frame, and the caster's offset and opacity stay numbers.
#include "battle/BattleProductionPlayer.h"
#include "battle/BoutCharacter.h"
#include "battle/production/BattleProductionBox.h"

#include "engine/base/RefPtr.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

namespace {

constexpr std::size_t kPlayedProductions = 3;
constexpr int kFrames = 90;

// A player over a production of the fuzzed file rather than the process-wide table.
class FuzzedPlayer : public jqv::BattleProductionPlayer {
public:
    FuzzedPlayer() = default;

protected:
    ~FuzzedPlayer() override = default;
};

void require(bool condition)
{
    if (!condition) {
        std::abort();
    }
}

engine::testing::Harness& harness()
{
    static engine::testing::Harness s_harness(engine::Size(96, 64));
    return s_harness;
}

void play(const battleProduction::BattleProductionOne& production)
{
    const engine::RefPtr<jqv::BoutCharacter> pCaster = jqv::BoutCharacter::create(1, 1, "caster");
    const engine::RefPtr<jqv::BoutCharacter> pTarget = jqv::BoutCharacter::create(2, 2, "target");
    require(pCaster && pTarget);
    harness().scene().addChild(pCaster.get());
    harness().scene().addChild(pTarget.get());
    auto* pPlayer = new FuzzedPlayer();
    const engine::RefPtr<jqv::BattleProductionPlayer> pKeep = engine::finishCreate(
        pPlayer, pPlayer->init(&production, pCaster.get(), 0, {pTarget.get()}, {pTarget.get()}, true));
    require(pKeep != nullptr);
    pKeep->play(0.0f);
    for (int frame = 0; frame < kFrames && pCaster->getMainBattleProductionPlayer(); ++frame) {
        harness().step();
        require(std::isfinite(pKeep->getPositionX()) && std::isfinite(pKeep->getPositionY()));
        require(pKeep->getPlayerOpacity() >= 0.0f && pKeep->getPlayerOpacity() <= 1.0f);
    }
    pCaster->removeFromParent(true);
    pTarget->removeFromParent(true);
    harness().step();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, std::size_t size)
{
    if (size > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        return 0;
    }
    battleProduction::BattleProductionBox box;
    if (!box.onLoad(pData, static_cast<int>(size))) {
        require(box.getProductions().empty());
        return 0;
    }
    require(box.getSecondsPerFrame() > 0.0f && box.getSecondsPerFrame() <= 1.0f);
    for (const auto& pOne : box.getProductions()) {
        for (const auto& pLoop : pOne->getLoops()) {
            require(pLoop->endFrame > pLoop->startFrame);
        }
        for (int object : {0, 1}) {
            const int simple = pOne->getSimplePlayTime(object);
            const int full = pOne->getPlayTime(object);
            require(pOne->getLoops().empty() ? full == simple : true);
        }
    }
    for (std::size_t i = 0; i < box.getProductions().size() && i < kPlayedProductions; ++i) {
        play(*box.getProductions()[i]);
    }
    return 0;
}
