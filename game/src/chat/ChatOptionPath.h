#pragma once

#include <string>

namespace jqv::chat {

// True when a path read from the "chat_option" table may be appended to the chat API's address: a
// relative URL path of segments made of letters, digits and "-._~" (no empty, "." or ".." segment),
// with at most one "?" query of the same characters and "=&". Anything else could move the request
// away from the chat API.
bool isRelativeChatApiPath(const std::string& path);

} // namespace jqv::chat
