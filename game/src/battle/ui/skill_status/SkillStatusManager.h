#pragma once

#include "base/utility/MultiID.h"

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

#include <cstdint>
#include <vector>

namespace jqv {
class ItemSelectorView;
}

namespace jqv::skillStatus {

// The statuses active on the skills of the player's items, each until its end on the bout's
// sequence clock; the registered item bar shows them on the items' icons.
class SkillStatusManager : public engine::Ref {
public:
    struct Entry {
        std::uint64_t item = 0;
        std::uint64_t status = 0;
        MultiID picture;
        std::uint32_t value = 0;
        std::uint64_t endTime = 0;
    };

    static SkillStatusManager* create();

    // A null view is ignored.
    void registerUI(ItemSelectorView* pView);
    // Ignored for a zero item.
    void addSkillStatus(std::uint64_t status, std::uint64_t item, std::uint64_t endTime, std::uint32_t value,
                        const MultiID& picture);
    void removeSkillStatus(std::uint64_t status);
    void playSkillStatus(const MultiID& picture, std::uint64_t item);
    // Ends every status whose end time is not after `now`.
    void update(std::uint64_t now);
    void clearAllSkillInfos();
    // The view is dropped first, so it is not told of the statuses cleared.
    void terminate();

    const std::vector<Entry>& getStatuses() const { return m_statuses; }
    ItemSelectorView* getView() const { return m_pView.get(); }

protected:
    SkillStatusManager() = default;
    ~SkillStatusManager() override = default;

private:
    void removeAt(std::vector<Entry>::iterator at);

    std::vector<Entry> m_statuses;
    engine::RefPtr<ItemSelectorView> m_pView;
};

} // namespace jqv::skillStatus
