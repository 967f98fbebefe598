/*
 * Adapts the category table and the job dictionary to the port's plain types.
 */
#include "startup/HudItemTables.h"

#include "item/category/CategoryTable.h"
#include "item/job/JobInfoDictionary.h"

namespace jqv {

void HudItemTables::waitForCategoryTable(const std::function<void(int status)>& callback)
{
    // The callback is copied into the lambda, so it stays valid if the table reports after this
    // call has returned.
    item::category::CategoryTable::waitForInitialize([callback](item::category::TableStatus status) {
        if (callback) {
            callback(static_cast<int>(status));
        }
    });
}

std::optional<int> HudItemTables::findJobLevel(int jobID) const
{
    const JobInfo* pJob = JobInfoDictionary::find(jobID);
    // An unknown job gives no value, not level 0.
    return pJob ? std::optional<int>(pJob->getLevel()) : std::nullopt;
}

} // namespace jqv
