#include "chat/DialogMessageOne.h"

#include "base/json11/Json.h"
#include "base/logging/Log.h"
#include "base/utility/JsonUtility.h"

namespace jqv::chat {

namespace {

std::string quietString(const json11::Json& value)
{
    return value.is_string() ? value.string_value() : std::string();
}

std::vector<std::string> readCandidates(const json11::Json& value)
{
    std::vector<std::string> candidates;
    if (value.is_string()) {
        candidates.push_back(value.string_value());
        return candidates;
    }
    if (!value.is_array()) {
        return candidates;
    }
    for (const json11::Json& item : value.array_items()) {
        if (candidates.size() == DialogMessageOne::kMaxCandidates) {
            log::push(log::Chat, log::Warning, "[chat] dialog candidates beyond %zu dropped.",
                      DialogMessageOne::kMaxCandidates);
            break;
        }
        candidates.push_back(json::getJsonStringValueOrDefault(item, ""));
    }
    return candidates;
}

} // namespace

DialogMessageOne::DialogMessageOne(const json11::Json& element) : MessageOne(element)
{
    const json11::Json& body = element["body"];
    if (!body.is_object()) {
        return;
    }
    dialogId = Group::parseUnsigned(quietString(body["id"]));
    title = quietString(body["title"]);
    candidates = readCandidates(body["candidates"]);
    expired = Group::parseUnsigned(quietString(body["expired"]));
}

void DialogMessageOne::startRequest(std::uint32_t answerId)
{
    requestId = answerId;
    requestState = kRequestSending;
}

void DialogMessageOne::endRequest(int result)
{
    requestId = 0;
    if (result == 0) {
        requestState = kRequestAnswered;
    } else if (result >= 1 && result <= 4) {
        requestState = kRequestRefused;
    } else if (result == 5) {
        requestState = kRequestNotAccepted;
    }
}

void DialogMessageOne::onUpdate(const MessageOne& other)
{
    if (const auto* pOther = dynamic_cast<const DialogMessageOne*>(&other)) {
        title = pOther->title;
        candidates = pOther->candidates;
        expired = pOther->expired;
    }
}

} // namespace jqv::chat
