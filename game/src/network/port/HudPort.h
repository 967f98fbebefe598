#pragma once

#include "network/port/FeaturePorts.h"

#include <string>

namespace GmClProto {
class ObjectUID;
class t_arrLevelModifyExtendEffectID;
class t_GmDepositBonusRows;
} // namespace GmClProto

namespace jqv {

class QuestChapterOpenInfo;

// The HUD's and notices' receiving side: information notices, skits and level changes on the
// field effect controller, the quest chapter list and the voyage stay time.
class HudPort {
public:
    static constexpr const char* kName = "HudPort";

    virtual ~HudPort() = default;

    virtual void addMessage(const std::string& message, int notifyKind)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
    // A skit presentation task for the file, queued on the field effect controller; nothing runs
    // when it ends.
    virtual void addSkitEventSceneTask(const std::string& fileName)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
    // The presentation task that plays a level change's notice, queued at the priority given; without
    // the HUD the notice is never played.
    virtual void addCharacterModifyEffectTask(const GmClProto::ObjectUID& ouid, const std::string& name,
                                              int before, int after,
                                              const GmClProto::t_arrLevelModifyExtendEffectID& effects,
                                              int priority)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
    virtual void openQuestChapterList(QuestChapterOpenInfo* pInfo)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
    virtual void recvVoyageStayTime(int startTimeHigh, int startTimeLow, int endTimeHigh, int endTimeLow,
                                    bool isDuringTheStay)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
    // The deposit bonus table; without the HUD no tier is ever shown.
    virtual void setTable(const GmClProto::t_GmDepositBonusRows& rows)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
};

} // namespace jqv
