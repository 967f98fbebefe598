// Reads arbitrary bytes as the battle production file and asks every production's lengths for two
// caster objects. A file is either refused with an empty table or taken whole; lengths come out
// without overflow, and the loops the table keeps always end after they start.
#include "battle/production/BattleProductionBox.h"

#include <cstdint>
#include <cstdlib>
#include <limits>

namespace {

void require(bool condition)
{
    if (!condition) {
        std::abort();
    }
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
    return 0;
}
