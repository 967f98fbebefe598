#pragma once

// What a generated binding does when a script makes or deletes an object: included before the
// binding runtime's header, so that its construction and deletion macros come from here. A script
// owns what it made with `new`, `new_local` or a call of the class table, and the copies a binding
// returns by value; `delete` and the collector give back only what the script owns, and clear the
// script's handle so that a later call through it raises "invalid 'self'". A ref-counted object is
// given back by dropping the script's reference: the scene graph may hold it still. What a script
// made and never deleted is given back when its state closes, so a careless layout leaks nothing.

#include "engine/base/Ref.h"

#include <type_traits>
#include <utility>

struct lua_State;

#define Mtolua_new(EXP) VARDEL_TOLUA_CONSTRUCT EXP
#define VARDEL_TOLUA_CONSTRUCT(T) ::engine::lua::ScriptConstruction<T>(tolua_S).make
#define Mtolua_delete(EXP) ::engine::lua::scriptDelete(tolua_S, EXP)

namespace engine {
namespace lua {

using GiveBack = void (*)(void* pObject);

void adoptScriptObject(lua_State* pState, const void* pObject, GiveBack giveBack);
// True once for an adopted object: it is forgotten, and the userdata at stack index 1 (the object
// of `delete` or of a collector) stops pointing at it.
bool disownScriptObject(lua_State* pState, const void* pObject);
// Gives back every object the script still owns; the state's collectors that run while it closes
// then find nothing of theirs left to free.
void releaseScriptObjects(lua_State* pState);
// Raises the script's error for a `delete` of an object the script does not own, unless the state
// is closing, when a collector of an object already given back does nothing.
void refuseNotOwnedByScript(lua_State* pState);
// A field setter's check: a constant the binding hands out (`Vec2.ZERO`) lives in read-only memory,
// so assigning to one of its fields raises the script's error instead of writing there.
void refuseConstantSelf(lua_State* pState);

template <class T> void giveBack(void* pObject)
{
    if constexpr (std::is_base_of_v<Ref, T>) {
        static_cast<T*>(pObject)->release();
    } else {
        delete static_cast<T*>(pObject);
    }
}

template <class T> class ScriptConstruction {
public:
    explicit ScriptConstruction(lua_State* pState) : m_pState(pState) {}

    template <class... Args> T* make(Args&&... arguments) const
    {
        T* pObject = construct(std::forward<Args>(arguments)...);
        adoptScriptObject(m_pState, pObject, &giveBack<T>);
        return pObject;
    }

private:
    // A ref-counted class keeps its constructor for its create functions; the script's `new` makes
    // the same object without initialising it, as those functions start.
    struct Uninitialised final : T {
        Uninitialised() = default;
    };

    template <class... Args> static T* construct(Args&&... arguments)
    {
        if constexpr (std::is_base_of_v<Ref, T>) {
            static_assert(sizeof...(Args) == 0, "a ref-counted class is made by a script without arguments");
            return new Uninitialised();
        } else {
            return new T(std::forward<Args>(arguments)...);
        }
    }

    lua_State* m_pState;
};

template <class T> void scriptDelete(lua_State* pState, T* pObject)
{
    if (pObject == nullptr) {
        return;
    }
    if (disownScriptObject(pState, pObject)) {
        giveBack<T>(pObject);
    } else {
        refuseNotOwnedByScript(pState);
    }
}

} // namespace lua
} // namespace engine
