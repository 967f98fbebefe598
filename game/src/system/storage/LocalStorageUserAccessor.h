#pragma once

#include "base/json11/Json.h"
#include "system/storage/ISerializable.h"
#include "system/storage/LocalStorageUserDataCategory.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace jqv {

// The player's small persistent settings: JSON files under "<data>/user", three shared by every
// account ("common") and fourteen per account, addressed by category and a path of keys.
class LocalStorageUserAccessor {
public:
    class Setting;

    static constexpr const char* kVersionKey = "clientVersionCode";

    // Where the files live and the version written into each; start-up sets them from the
    // application's data directory and service version.
    static void configure(const std::string& dataDirectory, const std::string& serviceVersion);

    static void initialize();
    static void loadCommon();
    // Drops the previous account's settings unsaved and loads the new account's files. A name
    // that could leave the user folder ("/", "\", a control character, "." or "..") is refused.
    static void loadAccount(const std::string& account);
    static void setAccount(const std::string& account);
    static void createDir();
    static void loadData(const std::string& path);

    static bool get(LocalStorageUserDataCategory category, std::initializer_list<std::string> keys,
                    ISerializable& out);
    static bool get(LocalStorageUserDataCategoryForCommon category, std::initializer_list<std::string> keys,
                    ISerializable& out);
    static bool get(LocalStorageUserDataCategory category, std::initializer_list<std::string> keys,
                    std::string& out);
    static bool get(LocalStorageUserDataCategoryForCommon category, std::initializer_list<std::string> keys,
                    std::string& out);

    static void set(LocalStorageUserDataCategory category, std::initializer_list<std::string> keys,
                    const ISerializable& value);
    static void set(LocalStorageUserDataCategoryForCommon category, std::initializer_list<std::string> keys,
                    const ISerializable& value);
    static void set(LocalStorageUserDataCategory category, std::initializer_list<std::string> keys,
                    const std::string& value);
    static void set(LocalStorageUserDataCategoryForCommon category, std::initializer_list<std::string> keys,
                    const std::string& value);

    static bool getData(const std::string& path, const std::vector<std::string>& keys, ISerializable& out);
    static void addData(const std::string& path, const std::vector<std::string>& keys,
                        const ISerializable& value);
    static void setJson(const std::string& path, const json11::Json& json);
    static Setting* findSetting(const std::string& path);

    static void save();
    static void clearAccountSetting();
    static void clear();
    static void terminate();
    // Forgets every setting and deletes the account's files.
    static void reset(const std::string& account);

    static std::string createFilePath(LocalStorageUserDataCategory category);
    static std::string createFilePath(LocalStorageUserDataCategoryForCommon category);
    static const std::string& getAccount();

private:
    static std::string rootDirectory();
    static std::string commonDirectory();
    static std::string accountDirectory();
    static bool isAccountUsable();
    static void createDirectory(const std::string& path);
    static Setting& findOrAddSetting(const std::string& path);
};

} // namespace jqv
