#pragma once

#include "item/ItemBoxType.h"
#include "item/status/BasicStatus.h"

#include "engine/base/RefPtr.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace jqv::gui {
class Group;
class LabelTTF;
} // namespace jqv::gui

namespace jqv {

class WorkingItemInventory;

// The status change a job's abilities bring: to the character, and to the weapons and protectors of
// the working inventory the job could equip. Fourteen frames show it field by field.
class JobAbilityDetailStatus {
public:
    using Selector = std::function<int(const common::gmcl::BasicStatus&)>;

    // The status change and how it is worked out.
    class StatusParam : public common::gmcl::BasicStatus {
    public:
        // The change the job's abilities bring; a job of -1 or one missing from the dictionary keeps
        // the previous value.
        void statusChangeCalculator(int job, const WorkingItemInventory* pInventory);
    };

    // One shown field: its frame, its value label and the field it shows.
    struct ValueFrame {
        engine::RefPtr<gui::Group> pFrame;
        gui::LabelTTF* pValue = nullptr;
        Selector selector;

        void setupParams(const common::gmcl::BasicStatus& change) const;
    };

    static std::shared_ptr<JobAbilityDetailStatus> create(gui::Group* pGroup, int job,
                                                          const WorkingItemInventory* pInventory);
    virtual ~JobAbilityDetailStatus() = default;

    bool init(gui::Group* pGroup, int job, const WorkingItemInventory* pInventory);
    void refresh(int job, const WorkingItemInventory* pInventory);
    void updateValue();
    // false, logged, when the frame or its value label is missing; an empty selector binds nothing.
    bool bindFrame(gui::Group* pGroup, const std::string& name, Selector selector);

    // What the box's items the job can equip gain from the job's abilities.
    static common::gmcl::BasicStatus WorkingBoxCalculator(const WorkingItemInventory* pInventory,
                                                          e_ItemBoxType boxType, int job);

    const StatusParam& getStatusChange() const { return m_change; }
    const std::vector<ValueFrame>& getFrames() const { return m_frames; }

private:
    engine::RefPtr<gui::Group> m_pGroup;
    StatusParam m_change;
    std::vector<ValueFrame> m_frames;
};

} // namespace jqv
