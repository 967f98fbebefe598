#pragma once

#include <boost/signals2/connection.hpp>

#include <utility>

namespace jqv::event {

// The connectable face of a Delegate: owners keep the Delegate and hand out the Event. A listener
// is placed after every earlier one and keeps the returned connection to disconnect.
template <class DelegateType> class Event {
public:
    explicit Event(DelegateType& delegate) : m_pDelegate(&delegate) {}
    virtual ~Event() = default;

    template <class Slot> boost::signals2::connection connect(Slot&& slot)
    {
        return m_pDelegate->getSignal().connect(std::forward<Slot>(slot), boost::signals2::at_back);
    }

private:
    DelegateType* m_pDelegate;
};

} // namespace jqv::event
