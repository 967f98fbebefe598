#include "startup/JobTableReceiver.h"

#include "item/job/JobInfoDictionary.h"

namespace jqv {

void JobTableReceiver::receiveTable(const GmClProto::t_arrJobChangeInfo& table)
{
    JobInfoDictionary::receiveTable(table);
}

} // namespace jqv
