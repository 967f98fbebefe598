#pragma once

#include "engine/base/Ref.h"

#include <cstdint>

namespace jqv {

// The base of every received message handed to the screens: stamped with the local time when it is
// built. Receivers autorelease it, so it lives to the end of the frame unless a listener retains it.
class NetworkObject : public engine::Ref {
public:
    std::int64_t getReceiveTime() const { return m_receiveTime; }
    int getTypeCode() const { return m_typeCode; }
    void setTypeCode(int typeCode) { m_typeCode = typeCode; }

protected:
    NetworkObject();
    ~NetworkObject() override;

private:
    std::int64_t m_receiveTime;
    int m_typeCode = 0;
};

} // namespace jqv
