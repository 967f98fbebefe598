#pragma once

#include "engine/base/Ref.h"

#include <cstdint>

namespace jqv {

// The client's mirror of one server state of the active quest. The deadline is a server second
// (0: none); rest times and time-outs are computed in signed 64 bits, so a deadline in the past
// rests 0 instead of wrapping.
class QuestStateBase : public engine::Ref {
public:
    static QuestStateBase* create();

    // Sets the deadline and clears the displayed and sent flags, so the state is presented and
    // answered again.
    virtual void init(unsigned int deadline);
    // Stops the repeated update.
    virtual void terminate();
    virtual void update(float dt);
    void setupUpdateShedule(float interval);
    virtual int getState() const { return 0; }
    virtual std::int64_t getRestTime() const;
    virtual bool isTimeOut() const;

    bool isDisplayed() const { return m_isDisplayed; }
    void setDisplayed(bool displayed) { m_isDisplayed = displayed; }
    bool isSent() const { return m_isSent; }
    void setSent(bool sent) { m_isSent = sent; }
    unsigned int getDeadline() const { return m_deadline; }

    // The server second now.
    static std::int64_t now();

protected:
    QuestStateBase() = default;
    ~QuestStateBase() override;

private:
    bool m_isDisplayed = false;
    unsigned int m_deadline = 0;
    bool m_isSent = false;
};

} // namespace jqv
