#pragma once

#include "engine/math/Color3B.h"
#include "engine/math/Rect.h"
#include "engine/math/Size.h"
#include "engine/math/Vec2.h"

struct lua_State;

namespace engine {
namespace lua {

// The engine's value types in Lua are tables with named fields: a point {x, y}, a size
// {width, height}, a colour {r, g, b} with whole numbers from 0 to 255, and a rectangle
// {x, y, width, height}. Pushing leaves one new table on the stack. Reading takes the table at
// `index` and succeeds only when every field is a number in range; on failure `value` is unchanged.
void pushVec2(lua_State* state, const Vec2& value);
bool readVec2(lua_State* state, int index, Vec2& value);
void pushSize(lua_State* state, const Size& value);
bool readSize(lua_State* state, int index, Size& value);
void pushColor3B(lua_State* state, const Color3B& value);
bool readColor3B(lua_State* state, int index, Color3B& value);
void pushRect(lua_State* state, const Rect& value);
bool readRect(lua_State* state, int index, Rect& value);

} // namespace lua
} // namespace engine
