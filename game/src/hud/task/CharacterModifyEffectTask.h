/*
 * Declares a queue task that carries one character's level change, with the name and the values
 * before and after, until its turn comes. The values are set at creation and the getters only read
 * them.
 */
#pragma once

#include "hud/task/FieldEffectTask.h"

#include "protocol/login_social_field.h"

#include <string>

namespace jqv {

// Plays the level-change notices parked with the field's character notice manager; it ends as
// soon as they have been started.
class CharacterModifyEffectTask : public FieldEffectTask {
public:
    // Waits behind QuestEndEventSceneTask at 13 and goes ahead of QuestIntermissionTask at 11.
    // create takes its priority from the caller and does not fall back on this value.
    static constexpr TaskPriority kPriority = 12;

    static CharacterModifyEffectTask* create(TaskPriority priority, const GmClProto::ObjectUID& ouid,
                                             const std::string& name, int before, int after,
                                             const GmClProto::t_arrLevelModifyExtendEffectID& effects);

    const std::string& getName() const { return m_name; }
    int getBefore() const { return m_before; }
    int getAfter() const { return m_after; }

protected:
    // Leaves the task in End, so a stop or resume of the queue afterwards does not touch it.
    bool begin() override;

private:
    CharacterModifyEffectTask(TaskPriority priority, const GmClProto::ObjectUID& ouid, std::string name,
                              int before, int after, GmClProto::t_arrLevelModifyExtendEffectID effects);

    GmClProto::ObjectUID m_ouid;
    std::string m_name;
    int m_before;
    int m_after;
    GmClProto::t_arrLevelModifyExtendEffectID m_effects;
};

} // namespace jqv
