/*
 * Declares the message kind that carries a stamp id instead of text; 0 stands until a body
 * supplies one.
 */
#pragma once

#include "chat/MessageOne.h"

#include <cstdint>

namespace jqv::chat {

class StampMessageOne : public MessageOne {
public:
    static constexpr int kType = 2;

    explicit StampMessageOne(const json11::Json& element);

    int type() const override { return kType; }

    std::uint32_t stampId = 0;

protected:
    void onUpdate(const MessageOne& other) override;
};

} // namespace jqv::chat
