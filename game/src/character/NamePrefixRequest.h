#pragma once

#include "character/NamePrefix.h"

#include <cstdint>

namespace GmClProto {
class chat_result;
}

namespace jqv::character {

// The prefix change the client asked the server for, under its request number.
struct NamePrefixRequest {
    std::uint32_t requestNumber = 0;
    NamePrefix prefix;
};

// Asks the server to show `prefix` before the own name; false when there is no game connection or the
// server already shows it.
bool requestSetNamePrefix(const NamePrefix& prefix);
// The server's answer: a success for the pending request makes its prefix the shown one.
void receiveSetNamePrefixResponse(std::uint32_t requestNumber, const GmClProto::chat_result& result);

// Starts over for a character login: nothing is shown, nothing is pending and the counter restarts,
// so a prefix accepted for an earlier character never holds back a request.
void resetNamePrefixRequest();
// The prefix the server shows for the own character, as its appearance on the field carries it.
void setAcceptedNamePrefix(const NamePrefix& prefix);
const NamePrefix& getAcceptedNamePrefix();

} // namespace jqv::character
