/*
 * Keeps request callbacks in one function-local map, from which an answer removes its callback
 * before running it.
 */
#include "item/port/FavoriteAnswers.h"

#include <utility>

namespace jqv {

std::map<std::uint32_t, FavoriteAnswers::Callback>& FavoriteAnswers::callbacks()
{
    static std::map<std::uint32_t, Callback> s_callbacks;
    return s_callbacks;
}

void FavoriteAnswers::keep(std::uint32_t requestNumber, Callback callback)
{
    // A second callback under a pending number replaces the first.
    callbacks()[requestNumber] = std::move(callback);
}

bool FavoriteAnswers::answer(std::uint32_t requestNumber, NetworkObject* pAnswer)
{
    const auto found = callbacks().find(requestNumber);
    if (found == callbacks().end()) {
        return false;
    }
    // Taken out and erased before the call, so the callback may keep a new request under the same
    // number.
    const Callback callback = std::move(found->second);
    callbacks().erase(found);
    if (callback) {
        callback(pAnswer);
    }
    return true;
}

} // namespace jqv
