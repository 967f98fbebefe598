#pragma once

#include <cstdint>
#include <string>

namespace jqv::gui {
class Component;
}

namespace jqv::community_utility {

// The login-state text of a character from "community_texts": online now, within the hour, some
// hours or days ago, or long absent. Times are seconds since 1970; a logout stamped after the
// current server time counts as just now.
std::string CreateLoginStateString(std::uint64_t lastLoginTime, std::uint64_t lastLogoutTime);

// The scale that keeps a quest-name label inside the room its parent row leaves beside the row's
// other children: 1 when it fits, or without a label, a parent or a width; never below 0.
float getQuestNameViewScale(const gui::Component* pLabel);

} // namespace jqv::community_utility
