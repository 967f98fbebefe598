#pragma once

#include "network/port/HudPort.h"

#include <string>

namespace jqv {

// The HUD's answers to what the network receivers hand it.
class HudPortReceiver : public HudPort {
public:
    // An information message for the notify queue.
    void addMessage(const std::string& message, int notifyKind) override;
    // Skits and level changes become presentations of the field presentation queue.
    void addSkitEventSceneTask(const std::string& fileName) override;
    void addCharacterModifyEffectTask(const GmClProto::ObjectUID& ouid, const std::string& name, int before,
                                      int after, const GmClProto::t_arrLevelModifyExtendEffectID& effects,
                                      int priority) override;
    // The front HUD opens the quest chapter list.
    void openQuestChapterList(QuestChapterOpenInfo* pInfo) override;
    // The voyage stay times go to the voyage manager unchanged.
    void recvVoyageStayTime(int startTimeHigh, int startTimeLow, int endTimeHigh, int endTimeLow,
                            bool isDuringTheStay) override;
    // The deposit bonus table takes the rows.
    void setTable(const GmClProto::t_GmDepositBonusRows& rows) override;
};

} // namespace jqv
