#pragma once

#include "network/webapi/WebApi.h"

#include <string>

namespace json11 {
class Json;
}

namespace jqv::chat {

// True when a path read from the "chat_option" table may be appended to the chat API's address: a
// relative URL path of segments made of letters, digits and "-._~" (no empty, "." or ".." segment),
// with at most one "?" query of the same characters and "=&". Anything else could move the request
// away from the chat API.
bool isRelativeChatApiPath(const std::string& path);

// Asks the chat API for the table at the "chat_option" path under `pathKey`. False, with an Error,
// when that path is not a relative chat API path; false too when the request could not start.
bool requestChatOptionTable(const char* pathKey, webapi::Callback receive);

// A chat option table's answer: true, with the value, for a 2xx status and a body that parses.
bool parseChatOptionTable(int status, const std::string& body, json11::Json& value);

} // namespace jqv::chat
