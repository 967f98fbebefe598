/*
 * Builds random protocol values by walking a type down to its plain members: records field by
 * field, lists element by element. Every draw advances one shared engine, so the same seed
 * followed by the same sequence of make calls repeats the same values with a given standard
 * library.
 */
#pragma once

#include "protocol/runtime/TypeSupport.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>

namespace GmClProto::testing {

// Valid values of any protocol type drawn from a seeded generator: lists at
// most a few elements long and within their bound, named enum values, strings
// of any bytes including zero, floats of any finite value.
class RandomValues {
public:
    explicit RandomValues(unsigned int seed) : m_engine(seed) {}

    template <class T> T make()
    {
        using namespace GmClProto::runtime;
        if constexpr (std::is_same_v<T, bool>) {
            return draw(0, 1) == 1;
        } else if constexpr (std::is_same_v<T, int> || std::is_same_v<T, unsigned int>) {
            // The conversion from unsigned gives int its negative values too: 0xFFFFFFFF becomes
            // -1.
            return static_cast<T>(edgeOrAny());
        } else if constexpr (isByte<T>) {
            return static_cast<T>(draw(0, 255));
        } else if constexpr (std::is_same_v<T, float>) {
            float value = 0;
            // The bits may form an infinity or a NaN, as the edges 0x7FFFFFFF and 0xFFFFFFFF do,
            // so the draw repeats until the value is finite.
            do {
                const unsigned int bits = edgeOrAny();
                std::memcpy(&value, &bits, sizeof(value));
            } while (!std::isfinite(value));
            return value;
        } else if constexpr (std::is_same_v<T, tavol::string>) {
            return text(draw(0, 6));
        } else if constexpr (isEnum<T>) {
            // Needs a kCount of at least 1; with 0 the upper bound would wrap to the largest
            // unsigned value.
            return T(static_cast<int>(draw(0, T::kCount - 1)));
        } else if constexpr (isRecord<T>) {
            T value;
            forEachField<T>([&](const auto& field) {
                value.*field.member = make<typename std::decay_t<decltype(field)>::Type>();
            });
            return value;
        } else if constexpr (isList<T>) {
            tavol::vector<typename T::Element> elements;
            // A bound below 3 wins, so a list with a maximum of 1 gets no or one element.
            const unsigned int count = draw(0, std::min<unsigned int>(T::kMaxCount, 3));
            for (unsigned int index = 0; index < count; ++index) {
                elements.push_back(make<typename T::Element>());
            }
            return T(elements);
        } else {
            static_assert(isStringType<T>);
            return T(text(draw(0, std::min<unsigned int>(T::kMaxLength, 6))));
        }
    }

private:
    unsigned int draw(unsigned int low, unsigned int high)
    {
        // Both ends are included.
        return std::uniform_int_distribution<unsigned int>(low, high)(m_engine);
    }

    unsigned int edgeOrAny()
    {
        static const unsigned int kEdges[] = {0u, 1u, 0x7FFFFFFFu, 0x80000000u, 0xFFFFFFFFu};
        // About one draw in four takes an edge; the others cover the whole 32-bit range.
        return draw(0, 3) == 0 ? kEdges[draw(0, 4)] : draw(0, std::numeric_limits<unsigned int>::max());
    }

    tavol::string text(unsigned int length)
    {
        tavol::string value;
        for (unsigned int index = 0; index < length; ++index) {
            value += static_cast<char>(draw(0, 255));
        }
        return value;
    }

    std::mt19937 m_engine;
};

} // namespace GmClProto::testing
