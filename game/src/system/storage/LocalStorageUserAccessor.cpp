#include "system/storage/LocalStorageUserAccessor.h"

#include "base/logging/Log.h"
#include "base/utility/Formatting.h"
#include "resource/FileSystem.h"
#include "system/storage/LocalStorageSetting.h"
#include "system/storage/StringSerializable.h"

#include <algorithm>
#include <memory>

namespace jqv {

namespace {

std::string s_dataDirectory;
std::string s_serviceVersion;
std::string s_account;
bool s_accountRefused = false;
std::vector<std::unique_ptr<LocalStorageUserAccessor::Setting>> s_settings;

bool isSafeFolderName(const std::string& name)
{
    if (name == "." || name == "..") {
        return false;
    }
    return std::none_of(name.begin(), name.end(), [](char ch) {
        return ch == '/' || ch == '\\' || static_cast<unsigned char>(ch) < 0x20 || ch == 0x7F;
    });
}

// The account name is the login's account token, which never goes into a log line.
std::string loggable(const std::string& path)
{
    if (s_account.empty()) {
        return path;
    }
    const std::string accountDirectory = s_dataDirectory + "/user/" + s_account;
    if (path.compare(0, accountDirectory.size(), accountDirectory) != 0) {
        return path;
    }
    return s_dataDirectory + "/user/<account>" + path.substr(accountDirectory.size());
}

std::string filePathIn(const std::string& directory, unsigned category)
{
    return formatting::Format("%s/category%u.json", directory.c_str(), category);
}

} // namespace

void LocalStorageUserAccessor::configure(const std::string& dataDirectory, const std::string& serviceVersion)
{
    s_dataDirectory = dataDirectory;
    s_serviceVersion = serviceVersion;
}

void LocalStorageUserAccessor::initialize()
{
    loadCommon();
}

void LocalStorageUserAccessor::loadCommon()
{
    createDir();
    for (unsigned category = 0; category < kCommonCategoryCount; ++category) {
        loadData(createFilePath(static_cast<LocalStorageUserDataCategoryForCommon>(category)));
    }
}

void LocalStorageUserAccessor::loadAccount(const std::string& account)
{
    clearAccountSetting();
    setAccount(account);
    if (!isAccountUsable()) {
        return;
    }
    createDir();
    for (unsigned category = 0; category < kAccountCategoryCount; ++category) {
        loadData(createFilePath(static_cast<LocalStorageUserDataCategory>(category)));
    }
}

void LocalStorageUserAccessor::setAccount(const std::string& account)
{
    s_accountRefused = !isSafeFolderName(account);
    if (s_accountRefused) {
        log::push(log::System, log::Error,
                  "LocalStorageUserAccessor::setAccount refused account folder name");
        s_account.clear();
        return;
    }
    s_account = account;
}

void LocalStorageUserAccessor::createDir()
{
    createDirectory(rootDirectory());
    if (!s_account.empty()) {
        createDirectory(accountDirectory());
    }
    createDirectory(commonDirectory());
}

void LocalStorageUserAccessor::loadData(const std::string& path)
{
    if (!FileSystem::IsFileExist(path)) {
        return;
    }
    std::vector<unsigned char> bytes;
    if (!FileSystem::ReadFile(path, bytes)) {
        log::push(log::System, log::Error, "LocalStorageUserAccessor::loadData ReadError Path=%s",
                  loggable(path).c_str());
    }
    if (bytes.empty()) {
        return;
    }
    std::string error;
    const json11::Json json = json11::Json::parse(std::string(bytes.begin(), bytes.end()), error);
    if (!error.empty()) {
        log::push(log::System, log::Error,
                  "LocalStorageUserAccessor::loadData JsonParseError Path=%s\n Error:%s",
                  loggable(path).c_str(), error.c_str());
    }
    setJson(path, json);
}

bool LocalStorageUserAccessor::get(LocalStorageUserDataCategory category,
                                   std::initializer_list<std::string> keys, ISerializable& out)
{
    return getData(createFilePath(category), keys, out);
}

bool LocalStorageUserAccessor::get(LocalStorageUserDataCategoryForCommon category,
                                   std::initializer_list<std::string> keys, ISerializable& out)
{
    return getData(createFilePath(category), keys, out);
}

bool LocalStorageUserAccessor::get(LocalStorageUserDataCategory category,
                                   std::initializer_list<std::string> keys, std::string& out)
{
    StringSerializable text;
    const bool found = get(category, keys, text);
    out = text.getText();
    return found;
}

bool LocalStorageUserAccessor::get(LocalStorageUserDataCategoryForCommon category,
                                   std::initializer_list<std::string> keys, std::string& out)
{
    StringSerializable text;
    const bool found = get(category, keys, text);
    out = text.getText();
    return found;
}

void LocalStorageUserAccessor::set(LocalStorageUserDataCategory category,
                                   std::initializer_list<std::string> keys, const ISerializable& value)
{
    addData(createFilePath(category), keys, value);
}

void LocalStorageUserAccessor::set(LocalStorageUserDataCategoryForCommon category,
                                   std::initializer_list<std::string> keys, const ISerializable& value)
{
    addData(createFilePath(category), keys, value);
}

void LocalStorageUserAccessor::set(LocalStorageUserDataCategory category,
                                   std::initializer_list<std::string> keys, const std::string& value)
{
    set(category, keys, StringSerializable(value));
}

void LocalStorageUserAccessor::set(LocalStorageUserDataCategoryForCommon category,
                                   std::initializer_list<std::string> keys, const std::string& value)
{
    set(category, keys, StringSerializable(value));
}

bool LocalStorageUserAccessor::getData(const std::string& path, const std::vector<std::string>& keys,
                                       ISerializable& out)
{
    const Setting* pSetting = findSetting(path);
    const Setting::HierarchizedData* pNode = pSetting != nullptr ? pSetting->find(keys) : nullptr;
    if (pNode == nullptr) {
        return false;
    }
    out.deserialize(pNode->value);
    return true;
}

void LocalStorageUserAccessor::addData(const std::string& path, const std::vector<std::string>& keys,
                                       const ISerializable& value)
{
    // A refused account has no files to write into.
    if (path.empty()) {
        return;
    }
    findOrAddSetting(path).set(keys, value.serialize());
}

void LocalStorageUserAccessor::setJson(const std::string& path, const json11::Json& json)
{
    findOrAddSetting(path).apply(json);
}

LocalStorageUserAccessor::Setting* LocalStorageUserAccessor::findSetting(const std::string& path)
{
    for (const auto& pSetting : s_settings) {
        if (pSetting->getPath() == path) {
            return pSetting.get();
        }
    }
    return nullptr;
}

void LocalStorageUserAccessor::save()
{
    for (const auto& pSetting : s_settings) {
        if (!pSetting->save(s_serviceVersion)) {
            log::push(log::System, log::Error,
                      "LocalStorageUserAccessor::Setting::save WriteFileError Path=%s",
                      loggable(pSetting->getPath()).c_str());
        }
    }
}

void LocalStorageUserAccessor::clearAccountSetting()
{
    if (!isAccountUsable()) {
        return;
    }
    std::vector<std::string> accountPaths;
    for (unsigned category = 0; category < kAccountCategoryCount; ++category) {
        accountPaths.push_back(createFilePath(static_cast<LocalStorageUserDataCategory>(category)));
    }
    s_settings.erase(std::remove_if(s_settings.begin(), s_settings.end(),
                                    [&accountPaths](const std::unique_ptr<Setting>& pSetting) {
                                        return std::find(accountPaths.begin(), accountPaths.end(),
                                                         pSetting->getPath()) != accountPaths.end();
                                    }),
                     s_settings.end());
    s_settings.shrink_to_fit();
}

void LocalStorageUserAccessor::clear()
{
    s_settings.clear();
    s_account.clear();
    s_accountRefused = false;
}

void LocalStorageUserAccessor::terminate()
{
    save();
    clear();
}

void LocalStorageUserAccessor::reset(const std::string& account)
{
    setAccount(account);
    s_settings.clear();
    if (!isAccountUsable()) {
        return;
    }
    for (unsigned category = 0; category < kAccountCategoryCount; ++category) {
        const std::string path = createFilePath(static_cast<LocalStorageUserDataCategory>(category));
        if (!FileSystem::RemoveFile(path)) {
            log::push(log::System, log::Error, "LocalStorageUserAccessor::reset RemoveFileError Path=%s",
                      loggable(path).c_str());
        }
    }
}

std::string LocalStorageUserAccessor::createFilePath(LocalStorageUserDataCategory category)
{
    return isAccountUsable() ? filePathIn(accountDirectory(), category) : std::string();
}

std::string LocalStorageUserAccessor::createFilePath(LocalStorageUserDataCategoryForCommon category)
{
    return filePathIn(commonDirectory(), category);
}

const std::string& LocalStorageUserAccessor::getAccount()
{
    return s_account;
}

std::string LocalStorageUserAccessor::rootDirectory()
{
    return s_dataDirectory + "/user";
}

std::string LocalStorageUserAccessor::commonDirectory()
{
    return rootDirectory() + "/common";
}

std::string LocalStorageUserAccessor::accountDirectory()
{
    return rootDirectory() + "/" + s_account;
}

bool LocalStorageUserAccessor::isAccountUsable()
{
    return !s_accountRefused;
}

void LocalStorageUserAccessor::createDirectory(const std::string& path)
{
    if (!FileSystem::IsDirExist(path) && !FileSystem::CreateDir(path)) {
        log::push(log::System, log::Critical, "LocalStorageUserAccessor::createDir CreateDirError Path=%s",
                  loggable(path).c_str());
    }
}

LocalStorageUserAccessor::Setting& LocalStorageUserAccessor::findOrAddSetting(const std::string& path)
{
    if (Setting* pSetting = findSetting(path)) {
        return *pSetting;
    }
    s_settings.push_back(std::make_unique<Setting>(path));
    return *s_settings.back();
}

} // namespace jqv
