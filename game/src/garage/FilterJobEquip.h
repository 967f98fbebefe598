#pragma once

#include "garage/FilterBase.h"

namespace jqv::garage {

// Keeps the items that job may equip: of the job id only the low 8 bits count, and a job of 32 or
// more keeps nothing.
class FilterJobEquip : public FilterBase {
public:
    explicit FilterJobEquip(int jobId) : m_jobId(jobId) {}

protected:
    bool keeps(const GarageListValues& values) const override;

private:
    int m_jobId;
};

} // namespace jqv::garage
