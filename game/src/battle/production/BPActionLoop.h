#pragma once

#include "battle/production/BPRecords.h"

#include "engine/actions/IntervalAction.h"
#include "engine/base/RefPtr.h"

#include <memory>
#include <vector>

namespace jqv {

// Repeats stretches of a production: inside a finite stretch it pins the inner action to the
// repeated window on every frame; an endless stretch winds its own time back at each end.
class BPActionLoop : public engine::IntervalAction {
public:
    struct Entry {
        float start;
        float end;
        int count;
    };

    static BPActionLoop* create(const std::vector<std::unique_ptr<battleProduction::BPLoopSrc>>& loops,
                                engine::FiniteTimeAction* pInner, float totalTime, float secondsPerFrame);

    bool init(const std::vector<std::unique_ptr<battleProduction::BPLoopSrc>>& loops,
              engine::FiniteTimeAction* pInner, float secondsPerFrame);
    BPActionLoop* clone() const override { return nullptr; }
    BPActionLoop* reverse() const override { return nullptr; }
    void update(float u) override;

    const std::vector<Entry>& getEntries() const { return m_entries; }

protected:
    explicit BPActionLoop(float duration) : engine::IntervalAction(duration) {}
    ~BPActionLoop() override = default;

private:
    void seekInner(float time);

    std::vector<Entry> m_entries;
    engine::RefPtr<engine::FiniteTimeAction> m_pInner;
};

} // namespace jqv
