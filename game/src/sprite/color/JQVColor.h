#pragma once

#include "engine/math/Color3B.h"

#include <memory>
#include <string>
#include <unordered_map>

namespace jqv {

class Resource;

// The client's colours by name, read from "system/color/jqvcolor.json". Names are looked up in
// lower case; a name that cannot be answered gives white. Main thread.
class JQVColor {
public:
    static const engine::Color3B kDefaultColor;

    // Replaces an earlier instance and asks for the colour file; the table fills in a later frame.
    static void initialize();
    static void terminate();
    static bool isInitialized() { return s_pInstance != nullptr; }
    static void loadColor();
    // Drops the cached file and reads it again into the same instance.
    static void reload();
    // By value: a reload empties the table while callers may still hold what they got.
    static engine::Color3B getColor(const std::string& name);

    void onLoadCompleteResource(const std::shared_ptr<Resource>& pResource);

private:
    static std::shared_ptr<JQVColor> s_pInstance;

    std::unordered_map<std::string, engine::Color3B> m_colors;
};

} // namespace jqv
