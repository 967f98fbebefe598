#pragma once

#include <cstdint>
#include <functional>
#include <map>

namespace jqv {

class NetworkObject;

// The callbacks of the favourite requests sent while the favourites are not built, by request number;
// the network's favourite answers are handed to them. Main thread only.
class FavoriteAnswers {
public:
    using Callback = std::function<void(NetworkObject*)>;

    static void keep(std::uint32_t requestNumber, Callback callback);
    // Calls and forgets the callback kept under the number; false when none was.
    static bool answer(std::uint32_t requestNumber, NetworkObject* pAnswer);
    static std::size_t countPending() { return callbacks().size(); }
    static void clear() { callbacks().clear(); }

private:
    static std::map<std::uint32_t, Callback>& callbacks();
};

} // namespace jqv
