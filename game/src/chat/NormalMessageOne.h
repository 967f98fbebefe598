/*
 * Declares the message kind that carries plain text, with type 0 where StampMessageOne has 2.
 */
#pragma once

#include "chat/MessageOne.h"

#include <string>

namespace jqv::chat {

class NormalMessageOne : public MessageOne {
public:
    static constexpr int kType = 0;

    explicit NormalMessageOne(const json11::Json& element);
    NormalMessageOne(const MessageID& messageId, const Group& sender, const Group& address,
                     std::uint64_t postedTime, const std::string& messageText);

    int type() const override { return kType; }

    std::string text;

protected:
    // Reached through update, which copies the sender, address and time beforehand and sets the
    // updated flag afterwards.
    void onUpdate(const MessageOne& other) override;
};

} // namespace jqv::chat
