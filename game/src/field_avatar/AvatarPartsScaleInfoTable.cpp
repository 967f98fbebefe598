/*
 * Holds a process-wide map from a key to a part scale, filled from a JSON file whose members each
 * carry a "scale" number. initialize replaces the whole map, get copies one entry out, and
 * terminate empties it. The map is static and has no lock of its own, so initialize has to come
 * before the first get.
 */
#include "field_avatar/AvatarPartsScaleInfoTable.h"

#include "base/debug/AssertLog.h"
#include "base/logging/Log.h"
#include "resource/ResourceManager.h"
#include "resource/resources/JsonResource.h"

namespace jqv {

namespace {

constexpr const char* s_tagName = "AvatarPartsScaleInfoTable";
// A member of this name carries no scale and is skipped when the file is read.
constexpr const char* kEndMember = "end";

} // namespace

std::unordered_map<std::string, AvatarPartsScaleInfo> AvatarPartsScaleInfoTable::s_infoTable;

bool AvatarPartsScaleInfoTable::initialize(const std::string& path)
{
    log::push(log::Channel::Avatar, log::SeverityLevel::Information, "%s::initialize()", s_tagName);
    // Cleared before loading, so a failed load leaves an empty table and not the previous scales.
    s_infoTable.clear();
    std::shared_ptr<JsonResource> pResource;
    if (ResourceManager::isExist<JsonResource>(path)) {
        pResource = ResourceManager::loadBlockWait<JsonResource>(path);
    }
    if (!pResource || !pResource->isSucceed()) {
        log::push(log::Channel::Avatar, log::SeverityLevel::Warning, "%s %s not found", s_tagName,
                  path.c_str());
        return false;
    }
    // The document is taken into a local first because the loop still reads it after the resource
    // has been released and unloaded.
    const tavol::JSON::Value document = pResource->getValue();
    pResource.reset();
    ResourceManager::unload(path);
    try {
        for (const auto& [name, member] : document.getObject()) {
            if (name == kEndMember) {
                continue;
            }
            // The inner try limits a wrong type to its own member: that one is logged and left out
            // while the others are kept. The outer catch handles a document that is not an object,
            // which fails the whole load.
            try {
                const float scale = member.get("scale").getNumber<float>();
                s_infoTable.emplace(std::string(name.c_str()), AvatarPartsScaleInfo{scale});
            } catch (const tavol::JSONWrongTypeException& exception) {
                log::push(log::Channel::Avatar, log::SeverityLevel::Error, "%s invalid value \n%s \n%s",
                          s_tagName, exception.getMessage(), exception.what());
            }
        }
    } catch (const tavol::JSONWrongTypeException& exception) {
        log::push(log::Channel::Avatar, log::SeverityLevel::Error, "%s %s broken file \n%s \n%s", s_tagName,
                  path.c_str(), exception.getMessage(), exception.what());
        s_infoTable.clear();
        return false;
    }
    log::push(log::Channel::Avatar, log::SeverityLevel::Information, "%s::initialize() succeeded", s_tagName);
    return true;
}

void AvatarPartsScaleInfoTable::terminate()
{
    log::push(log::Channel::Avatar, log::SeverityLevel::Debug, "%s::terminate()", s_tagName);
    s_infoTable.clear();
}

bool AvatarPartsScaleInfoTable::get(const std::string& key, AvatarPartsScaleInfo& out)
{
    if (s_infoTable.empty()) {
        // The lookup still follows this report and finds nothing, so the caller gets false.
        debug::logAssertFailure("Uninitialized AvatarPartsScaleInfoTable.");
    }
    const auto found = s_infoTable.find(key);
    if (found == s_infoTable.end()) {
        // The output is left untouched for an unknown key, so a caller can preset its own default.
        return false;
    }
    out = found->second;
    return true;
}

} // namespace jqv
