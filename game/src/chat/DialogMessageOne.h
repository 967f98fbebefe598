#pragma once

#include "chat/MessageOne.h"

#include <cstdint>
#include <string>
#include <vector>

namespace jqv::chat {

// A message offering candidates; the player's choice goes to the game server once at a time.
class DialogMessageOne : public MessageOne {
public:
    static constexpr int kType = 1;
    // A dialog never offers more choices than a row can show.
    static constexpr std::size_t kMaxCandidates = 16;

    enum RequestState : std::uint32_t {
        kRequestNone = 0,
        kRequestSending = 1,
        kRequestAnswered = 2,
        kRequestRefused = 3,
        kRequestNotAccepted = 4,
    };

    explicit DialogMessageOne(const json11::Json& element);

    int type() const override { return kType; }

    void startRequest(std::uint32_t answerId);
    // The dialog result's value: 0 OK, 1 to 4 refusals, 5 not ready; others change nothing.
    void endRequest(int result);

    std::uint64_t dialogId = 0;
    std::string title;
    std::vector<std::string> candidates;
    std::uint64_t expired = 0;
    std::uint32_t requestId = 0;
    std::uint32_t requestState = kRequestNone;

protected:
    void onUpdate(const MessageOne& other) override;
};

} // namespace jqv::chat
