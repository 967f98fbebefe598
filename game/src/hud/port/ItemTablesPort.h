#pragma once

#include "network/port/FeaturePorts.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace jqv {

// The item category table, the PvP equipment sets and the job dictionary, built above the HUD.
// Without them the tables count as ready: the category table is initialised at once (status 2),
// the set table is loaded (state 1) and replays its sets once; no job is known.
class ItemTablesPort {
public:
    static constexpr const char* kName = "ItemTablesPort";

    static constexpr int kCategoryStatusInitialized = 2;
    static constexpr int kSetLoadStateLoaded = 1;

    // A slot on the set table's change signal; `connectPvPSetChanged` answers the id that
    // `disconnectPvPSetChanged` takes.
    using SetChangedSlot = std::function<void()>;

    virtual ~ItemTablesPort() = default;

    // Calls back with the category table's status once it is initialised (maybe at once).
    virtual void waitForCategoryTable(const std::function<void(int status)>& callback)
    {
        FeaturePorts::logNotWired(kName, __func__);
        callback(kCategoryStatusInitialized);
    }
    virtual int connectPvPSetChanged(SetChangedSlot slot)
    {
        FeaturePorts::logNotWired(kName, __func__);
        const int id = ++m_lastSlotID;
        m_pendingSlots.emplace_back(id, std::move(slot));
        return id;
    }
    virtual void disconnectPvPSetChanged(int id)
    {
        FeaturePorts::logNotWired(kName, __func__);
        m_pendingSlots.erase(std::remove_if(m_pendingSlots.begin(), m_pendingSlots.end(),
                                            [id](const auto& entry) { return entry.first == id; }),
                             m_pendingSlots.end());
    }
    // Raises the change signal as the sets arrive; sets loaded before are replayed.
    virtual void loadPvPSetsFromServer()
    {
        FeaturePorts::logNotWired(kName, __func__);
        const auto slots = m_pendingSlots;
        for (const auto& entry : slots) {
            entry.second();
        }
    }
    virtual int getPvPSetLoadState() const
    {
        FeaturePorts::logNotWired(kName, __func__);
        return kSetLoadStateLoaded;
    }
    // The job's level, or none when the job is not in the dictionary.
    virtual std::optional<int> findJobLevel(int jobID) const
    {
        FeaturePorts::logNotWired(kName, __func__);
        return std::nullopt;
    }

private:
    int m_lastSlotID = 0;
    std::vector<std::pair<int, SetChangedSlot>> m_pendingSlots;
};

} // namespace jqv
