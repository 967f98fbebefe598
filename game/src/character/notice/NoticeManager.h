#pragma once

#include "character/notice/NoticeContainerBase.h"

#include "engine/base/RefPtr.h"

#include <map>
#include <string>

namespace GmClProto {
class ObjectUID;
class t_arrLevelModifyExtendEffectID;
} // namespace GmClProto

namespace jqv::character {

// Parks the characters' notices until the field's presentation queue plays them, so that they never
// overlap a quest's presentations. It lives from start-up to process exit.
class NoticeManager {
public:
    using NoticeType = int;
    static constexpr NoticeType kNoticeType_LevelModify = 0;

    static NoticeManager& getInstance();

    // Makes the container of level changes.
    void initialize();
    void terminate();
    // Parks a level change; nothing before `initialize`.
    void recv(const GmClProto::ObjectUID& ouid, const std::string& name, int before, int after,
              const GmClProto::t_arrLevelModifyExtendEffectID& extendEffects);
    void execute();
    // Drops the parked notices of the type; other types are ignored.
    void clearNotice(NoticeType type);
    // Null before `initialize` and after `terminate`.
    NoticeContainerBase* getContainer(NoticeType type) const;

private:
    NoticeManager() = default;

    std::map<NoticeType, engine::RefPtr<NoticeContainerBase>> m_containers;
};

} // namespace jqv::character
