#pragma once

// What the generated bindings of `jqv.HostEntry` and `jqv.application` see. The server directory
// sits above the GUI toolkit, so start-up registers these beside the toolkit's module instead of the
// toolkit reaching up for them.

#include "base/platform/Application.h"
#include "network/hostentry/HostEntry.h"

#include <string>

struct lua_State;

// Adds `HostEntry` (with `VersionInfo`) and `application` to the table `jqv` of `pState`; generated
// from the package file at build time.
int tolua_hostEntry_open(lua_State* pState);
