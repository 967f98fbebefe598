#pragma once

#include "base/json11/Json.h"

#include <memory>
#include <string>
#include <vector>

namespace jqv {

// The game's text and settings tables, one JSON resource per table, looked up by table name and
// a path of keys; it also fills the "${table::key}" placeholders of layout scripts.
class LocalizeText {
public:
    struct ReplaceResult {
        bool succeeded = true;
        unsigned replacedCount = 0;
        std::string text;
    };

    // "./json_resource/<name>.json" for each of the game's tables, in load order.
    static const std::vector<std::string>& getTablePaths();

    // (Re)loads every table of the game's list through the resource manager.
    static void initialize();
    // (Re)loads the given tables; a table is named after its file without folder and extension.
    static void initialize(const std::vector<std::string>& tablePaths);
    static void terminate();
    static bool isInitialized() { return s_pImpl != nullptr; }

    // Failed lookups are logged and answer one shared null value. Results stay valid until the
    // next initialize or terminate.
    static const json11::Json& get(const std::string& table);
    static const json11::Json& get(const std::string& table, const std::vector<std::string>& keys);
    // The key's parts are separated by "." (several dots count as one).
    static const json11::Json& get(const std::string& table, const std::string& dottedKey);

    // How a placeholder's text goes into a layout file: as it is, or as one quoted Lua string with
    // quotes, backslashes and control characters escaped, so that no text can end the string early
    // and run as code.
    enum class PlaceholderForm { kRaw, kLuaString };

    static ReplaceResult replaceLayoutFileToLocalizeText(const std::string& text,
                                                         PlaceholderForm form = PlaceholderForm::kRaw);

private:
    class Impl;

    static void loadTable(const std::string& path);
    // The text a placeholder stands for, or "" after logging why there is none.
    static std::string resolvePlaceholder(const std::string& occurrence, const std::string& content);

    static std::unique_ptr<Impl> s_pImpl;
};

} // namespace jqv
