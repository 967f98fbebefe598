#pragma once

#include "chat/Group.h"
#include "chat/MessageID.h"

#include <cstdint>

namespace json11 {
class Json;
}

namespace jqv::chat {

// One stored chat message; two messages are the same message when their ids are equal.
class MessageOne {
public:
    virtual ~MessageOne() = default;

    virtual int type() const = 0;

    // Takes the newer copy's common fields and the kind's own ones.
    void update(const MessageOne& other);

    bool operator==(const MessageOne& other) const { return id == other.id; }
    bool operator!=(const MessageOne& other) const { return id != other.id; }
    bool operator==(const MessageID& other) const { return id == other; }
    bool operator!=(const MessageID& other) const { return id != other; }

    MessageID id;
    Group from;
    Group to;
    std::uint64_t time = 0;
    bool updated = false;

protected:
    MessageOne() = default;
    MessageOne(const MessageID& messageId, const Group& sender, const Group& address,
               std::uint64_t postedTime);
    // The common keys of a history element.
    explicit MessageOne(const json11::Json& element);

    virtual void onUpdate(const MessageOne& other) = 0;
};

} // namespace jqv::chat
