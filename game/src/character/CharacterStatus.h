#pragma once

#include "character/port/SixthSenseJobAbilityStatusEnhancement.h"

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "protocol/common.h"

#include <cstdint>
#include <functional>

namespace jqv {

class CharacterStatusChangeHandler;

// The own character's total status. Changes to equipment or jobs only arm a delayed notifier, which
// calculates once a full second has gathered since the last request, so a burst costs one calculation.
class CharacterStatus : public engine::Ref {
public:
    // Checked every half second.
    static constexpr float kNotifyInterval = 0.5f;
    static constexpr float kNotifyDelay = 1.0f;

    // Counts the time since the last request on the scheduler's ticks.
    class DelayNotifyImpl : public engine::Ref {
    public:
        static DelayNotifyImpl* create(std::function<void()> callback);

        void requestNotify();
        void update(float dt);
        bool isRequested() const { return m_requested; }

    private:
        explicit DelayNotifyImpl(std::function<void()> callback);

        std::function<void()> m_callback;
        bool m_requested = false;
        float m_time = 0.0f;
    };

    static CharacterStatus* create();
    ~CharacterStatus() override;

    void setCUID(std::uint64_t cuid) { m_cuid = cuid; }
    void setJobID(int jobID) { m_jobID = jobID; }
    void setSixthSenseInfo(const GmClProto::t_GmBasicStatus& status,
                           const SixthSenseJobAbilityStatusEnhancement& enhancement);
    // Not owned; it outlives the status.
    void setChangeHandler(CharacterStatusChangeHandler* pHandler) { m_pChangeHandler = pHandler; }

    void requestCalculation();
    // Stops watching the boxes and job tables and ticking; the owner calls it when it goes, since the
    // status itself may outlive it in the autorelease pool and the seams hold one watcher each.
    void stopWatching();
    const GmClProto::t_GmBasicStatus& getStatus() const { return m_total; }
    const GmClProto::t_GmBasicStatus& getSixthSenseStatus() const { return m_sixthSenseStatus; }
    const SixthSenseJobAbilityStatusEnhancement& getSixthSenseEnhancement() const
    {
        return m_sixthSenseEnhancement;
    }
    int getJobID() const { return m_jobID; }

    void calcStatus();
    void calcStatusWithNotify();

private:
    CharacterStatus();
    bool init();

    std::uint64_t m_cuid = 0;
    int m_jobID = -1;
    GmClProto::t_GmBasicStatus m_sixthSenseStatus{};
    SixthSenseJobAbilityStatusEnhancement m_sixthSenseEnhancement;
    GmClProto::t_GmBasicStatus m_total{};
    CharacterStatusChangeHandler* m_pChangeHandler = nullptr;
    engine::RefPtr<DelayNotifyImpl> m_pNotifier;
    bool m_isWatching = false;
};

// Field by field.
GmClProto::t_GmBasicStatus& operator+=(GmClProto::t_GmBasicStatus& total,
                                       const GmClProto::t_GmBasicStatus& add);

} // namespace jqv
