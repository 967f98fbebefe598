/*
 * Keeps a row's cells in step with a list of infos, pairing them by index. Both creation and reuse
 * go through updateInfo, which adds cells when the list is longer than before and never removes
 * any.
 */
#include "gui/DropDownListRecordGroup.h"

#include "base/object/CCMakeShared.h"

namespace jqv::gui {

DropDownListRecordGroup* DropDownListRecordGroup::create(const Infos& infos)
{
    auto* pGroup = new DropDownListRecordGroup();
    return engine::finishCreate(pGroup, pGroup->init(infos));
}

bool DropDownListRecordGroup::init(const Infos& infos)
{
    if (!Group::init()) {
        return false;
    }
    setGap(kGap);
    setAlign(kAlignHorizontal);
    updateInfo(infos);
    return true;
}

void DropDownListRecordGroup::updateInfo(const Infos& infos)
{
    // Refilling a row of two cells with one info creates nothing and clears the second cell; three
    // infos would add one cell.
    while (m_records.size() < infos.size()) {
        std::shared_ptr<DropDownListRecord> pRecord =
            cc_make_shared(DropDownListRecord::create(DropDownListRecord::Info()));
        if (pRecord) {
            addChildComponent(pRecord.get());
        }
        // A null is stored too, which keeps indexes matched to infos and lets the loop end when a
        // cell can't be built.
        m_records.push_back(std::move(pRecord));
    }
    for (std::size_t index = 0; index < m_records.size(); ++index) {
        DropDownListRecord* pRecord = m_records[index].get();
        if (!pRecord) {
            continue;
        }
        // A null info inside the list clears its cell just as a missing one does.
        if (index < infos.size() && infos[index]) {
            pRecord->updateRecord(*infos[index]);
        } else {
            pRecord->clearRecord();
        }
    }
}

} // namespace jqv::gui
