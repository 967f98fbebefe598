#pragma once

namespace buildtag {

// The build's date and time, "#" and the build number.
const char* getTag();

} // namespace buildtag
