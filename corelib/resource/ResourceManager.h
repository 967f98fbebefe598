#pragma once

#include "corelib/foundation/Mutex.h"
#include "corelib/foundation/String.h"
#include "corelib/memory/Containers.h"
#include "corelib/object/SmartPtr.h"
#include "corelib/object/StringSymbol.h"
#include "corelib/resource/Resource.h"
#include "corelib/task/Task.h"

#include <mutex>

namespace tavol {

class Config;
class XML;

namespace foundation {
class File;
} // namespace foundation

// The registry of named resources and the path prefixes under which their
// files are found. As a task it is idle.
class ResourceManager : public Task {
public:
    ResourceManager();

    void onPreStart() override;
    int onStart() override;
    int onExecute() override;
    int onEnd() override;
    void onHandleMessage(const SmartPtr<Message>& message) override;

    void addPath(const char* prefix);
    void clearPath();
    unsigned int getPathNum();

    // The first prefix + name that exists. A path too long to hold counts as
    // not found.
    bool getRealPath(foundation::String<512u>& out, const char* name);

    // Never replaces a registered name.
    bool addResource(const StringSymbol& name, const SmartPtr<Resource>& resource);
    bool removeResource(const StringSymbol& name);
    void clearResource();

    // The loaded resource of that class, or null.
    template <class T> SmartPtr<T> getResource(const StringSymbol& name);

    // The resource registered under name, or else one built from the file
    // found along the path list and registered; null when the file is not
    // found, does not open (files), does not create (configurations) or the
    // name is taken meanwhile. Malformed XML raises rapidxml::parse_error.
    SmartPtr<foundation::File> loadFile(const StringSymbol& name, const char* fileName);
    SmartPtr<XML> loadXML(const StringSymbol& name, const char* fileName);
    SmartPtr<Config> loadConfig(const StringSymbol& name, const char* fileName);

protected:
    ~ResourceManager() override;

private:
    tavol::vector<foundation::String<512u>> m_paths;
    // Guards m_paths.
    foundation::Mutex m_pathMutex;
    tavol::map<StringSymbol, SmartPtr<Resource>> m_resources;
    // Guards m_resources.
    foundation::Mutex m_resourceMutex;
};

template <class T> SmartPtr<T> ResourceManager::getResource(const StringSymbol& name)
{
    std::lock_guard<foundation::Mutex> lock(m_resourceMutex);
    auto found = m_resources.find(name);
    if (found == m_resources.end()) {
        return SmartPtr<T>();
    }
    if (found->second->getLoadState() != Resource::LOAD_STATE_LOADED) {
        return SmartPtr<T>();
    }
    return dynamicCast<T>(found->second);
}

} // namespace tavol
