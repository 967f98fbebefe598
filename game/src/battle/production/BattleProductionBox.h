#pragma once

#include "battle/production/BattleProductionOne.h"

#include <memory>
#include <vector>

namespace battleProduction {

// The process-wide table of battle productions read from root + "system/battleproduction.bin" at
// start-up and after a patch. Rebuilding it invalidates every production handed out, so it is
// rebuilt only outside battles. Main thread only.
class BattleProductionBox {
public:
    static constexpr int kLoadFailed = -100;

    // Replaces the table with one read from root; 0 on success, kLoadFailed when the file is missing,
    // empty or has no usable time or value scale.
    static int initialize(const char* root);
    static void terminate();
    // False without a table or when its last load failed.
    static bool isInitialized();
    static int loadBattleProduction(const char* root);
    // The first production of that id, loading the file first while the table is not initialised;
    // null when there is none.
    static const BattleProductionOne* getBattleProductionOne(int id);
    // Null before initialize and after terminate.
    static BattleProductionBox* getInstance() { return s_pInst.get(); }

    // Rebuilds the table from the bytes of a production file: true when they were taken, false
    // when the file's scales are unusable and the table stays empty and not initialised.
    bool onLoad(const void* pData, int size);

    float getSecondsPerFrame() const { return m_secondsPerFrame; }
    float getUnitScale() const { return m_unitScale; }
    const std::vector<std::unique_ptr<BattleProductionOne>>& getProductions() const { return m_productions; }

private:
    static std::unique_ptr<BattleProductionBox> s_pInst;

    bool m_initialized = false;
    float m_secondsPerFrame = 0.0f;
    float m_unitScale = 0.0f;
    std::vector<std::unique_ptr<BattleProductionOne>> m_productions;
};

} // namespace battleProduction
