#pragma once

#include <cstdint>

namespace GmClProto {
class e_JobAbilityStatusInfoDevideSendParam;
class t_arrJobAbilityItemStatusEnhancement;
class t_CUID;
class t_JobAbilityStatusEnhancement;
} // namespace GmClProto

namespace jqv {

// The session's job ability status procedures, into the job ability status table.
class JobAbilityStatusInfoReceiver {
public:
    static std::uint64_t toCUID(const GmClProto::t_CUID& cuid);

    static void receiveDevideSendInfo(const GmClProto::t_CUID& cuid,
                                      const GmClProto::e_JobAbilityStatusInfoDevideSendParam& param);
    static void receiveInfo(const GmClProto::t_CUID& cuid, int job,
                            const GmClProto::t_arrJobAbilityItemStatusEnhancement& items,
                            const GmClProto::t_JobAbilityStatusEnhancement& character);
};

} // namespace jqv
