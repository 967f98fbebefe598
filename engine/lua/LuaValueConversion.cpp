/*
 * Converts the engine's points, sizes, colours and rectangles to and from Lua tables. The push
 * functions hand name and value pairs to `pushTable`; the read functions take the numbers through
 * `readNumbers` into a local array and build the result only once every check has passed. This is
 * why a failed read leaves the caller's value alone. The order of the names in each reader must
 * match the order in which the numbers are used.
 */
#include "engine/lua/LuaValueConversion.h"

#include <lua.hpp>

#include <cmath>
#include <initializer_list>

namespace engine {
namespace lua {
namespace {

struct Field {
    const char* name;
    double value;
};

// The table is sized for its fields up front. `lua_setfield` pops the number, which leaves the
// table on top for the next round.
void pushTable(lua_State* state, std::initializer_list<Field> fields)
{
    lua_createtable(state, 0, static_cast<int>(fields.size()));
    for (const Field& field : fields) {
        lua_pushnumber(state, field.value);
        lua_setfield(state, -2, field.name);
    }
}

// Reads the named number fields of the table at `index` into `values`, in order.
template <std::size_t N>
bool readNumbers(lua_State* state, int index, const char* const (&names)[N], double (&values)[N])
{
    if (!lua_istable(state, index)) {
        return false;
    }
    // Makes a relative index absolute, so pushes do not shift it: -1 on a stack of 5 becomes 5.
    // Pseudo-indexes such as the registry's are kept.
    const int table = index < 0 && index > LUA_REGISTRYINDEX ? lua_gettop(state) + index + 1 : index;
    for (std::size_t i = 0; i < N; ++i) {
        lua_getfield(state, table, names[i]);
        // The type is tested strictly, because `lua_tonumber` would also accept a string such as
        // "12".
        const bool isNumber = lua_type(state, -1) == LUA_TNUMBER;
        values[i] = isNumber ? lua_tonumber(state, -1) : 0.0;
        // Popped before the early return, so the stack is balanced on failure as well.
        lua_pop(state, 1);
        if (!isNumber) {
            return false;
        }
    }
    return true;
}

// Accepts 0 and 255 but not 256 or 127.5. NaN fails the comparisons, so what passes fits a byte
// exactly.
bool isColourComponent(double value)
{
    return value >= 0.0 && value <= 255.0 && std::floor(value) == value;
}

} // namespace

void pushVec2(lua_State* state, const Vec2& value)
{
    pushTable(state, {{"x", value.x}, {"y", value.y}});
}

bool readVec2(lua_State* state, int index, Vec2& value)
{
    static const char* const names[] = {"x", "y"};
    double numbers[2];
    if (!readNumbers(state, index, names, numbers)) {
        return false;
    }
    value = Vec2(static_cast<float>(numbers[0]), static_cast<float>(numbers[1]));
    return true;
}

void pushSize(lua_State* state, const Size& value)
{
    pushTable(state, {{"width", value.width}, {"height", value.height}});
}

bool readSize(lua_State* state, int index, Size& value)
{
    static const char* const names[] = {"width", "height"};
    double numbers[2];
    if (!readNumbers(state, index, names, numbers)) {
        return false;
    }
    value = Size(static_cast<float>(numbers[0]), static_cast<float>(numbers[1]));
    return true;
}

void pushColor3B(lua_State* state, const Color3B& value)
{
    // The casts are required: brace initialisation rejects the narrowing from a byte variable to
    // double.
    pushTable(state, {{"r", double(value.r)}, {"g", double(value.g)}, {"b", double(value.b)}});
}

bool readColor3B(lua_State* state, int index, Color3B& value)
{
    static const char* const names[] = {"r", "g", "b"};
    double numbers[3];
    if (!readNumbers(state, index, names, numbers)) {
        return false;
    }
    // All components are checked before the casts below, which would otherwise drop fractions and
    // wrap large values.
    for (double component : numbers) {
        if (!isColourComponent(component)) {
            return false;
        }
    }
    value = Color3B(static_cast<std::uint8_t>(numbers[0]), static_cast<std::uint8_t>(numbers[1]),
                    static_cast<std::uint8_t>(numbers[2]));
    return true;
}

void pushRect(lua_State* state, const Rect& value)
{
    pushTable(state, {{"x", value.origin.x},
                      {"y", value.origin.y},
                      {"width", value.size.width},
                      {"height", value.size.height}});
}

bool readRect(lua_State* state, int index, Rect& value)
{
    // Position first, then size, as the `Rect` constructor call below uses them.
    static const char* const names[] = {"x", "y", "width", "height"};
    double numbers[4];
    if (!readNumbers(state, index, names, numbers)) {
        return false;
    }
    value = Rect(static_cast<float>(numbers[0]), static_cast<float>(numbers[1]),
                 static_cast<float>(numbers[2]), static_cast<float>(numbers[3]));
    return true;
}

} // namespace lua
} // namespace engine
