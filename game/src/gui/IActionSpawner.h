#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace engine {
class FiniteTimeAction;
}

namespace jqv::gui {

// Builds one named animation afresh from a duration and optional numeric arguments given as text.
// Spawners keep no state; each action made is autoreleased.
class IActionSpawner {
public:
    using Arguments = std::vector<std::string>;

    IActionSpawner() = default;
    IActionSpawner(const IActionSpawner&) = delete;
    IActionSpawner& operator=(const IActionSpawner&) = delete;
    virtual ~IActionSpawner() = default;

    // Null here: the base makes nothing.
    virtual engine::FiniteTimeAction* createAction(float duration, const Arguments* pArgs) const;

protected:
    // Overwrites the defaults in `values` with the first strings of the list read as numbers: the
    // longest number at the start of each ("0.5f" is 0.5, "abc" is 0), in any locale. Strings beyond
    // the values are ignored; a null list keeps every default.
    template <std::size_t N> static void parse(const Arguments* pArgs, std::array<float, N>& values)
    {
        if (!pArgs) {
            return;
        }
        for (std::size_t i = 0; i < N && i < pArgs->size(); ++i) {
            values[i] = parseNumber((*pArgs)[i]);
        }
    }
    static float parseNumber(const std::string& text);
};

} // namespace jqv::gui
