/*
 * Finds files by trying the path prefixes in the order they were added, and keeps what is built
 * from them under a name. The load methods share loadResource, which asks the registry, resolves
 * the path, runs a builder for the type and registers the result last. Paths and resources have
 * separate mutexes, and loadResource holds neither while the builder runs. Unless the name is
 * already registered, a prefix must have been added before loading.
 */
#include "corelib/resource/ResourceManager.h"

#include "corelib/file/File.h"
#include "corelib/logging/LoggingService.h"
#include "corelib/property/Config.h"
#include "corelib/task/Engine.h"

namespace tavol {

namespace {

template <class T, class Build>
SmartPtr<T> loadResource(ResourceManager& manager, const StringSymbol& name, const char* fileName,
                         Build build)
{
    // A name held by a resource of another class also gives null here; the file is then built, but
    // addResource refuses it and the caller gets null.
    SmartPtr<T> registered = manager.getResource<T>(name);
    if (!registered.isNull()) {
        return registered;
    }
    foundation::String<512u> path;
    if (!manager.getRealPath(path, fileName)) {
        return SmartPtr<T>();
    }
    SmartPtr<T> resource = build(path.c_str());
    // Two threads may both miss the registry and build the same name. The first to register wins;
    // the other gets null, not the winner's resource.
    if (resource.isNull() || !manager.addResource(name, resource)) {
        return SmartPtr<T>();
    }
    return resource;
}

} // namespace

ResourceManager::ResourceManager()
{
    m_paths.reserve(32);
}

ResourceManager::~ResourceManager() = default;

void ResourceManager::onPreStart()
{
}

int ResourceManager::onStart()
{
    return 1;
}

int ResourceManager::onExecute()
{
    return 0;
}

int ResourceManager::onEnd()
{
    return 1;
}

void ResourceManager::onHandleMessage(const SmartPtr<Message>& message)
{
}

void ResourceManager::addPath(const char* prefix)
{
    std::lock_guard<foundation::Mutex> lock(m_pathMutex);
    foundation::String<512u> path;
    // Going through "%s" keeps percent signs in the prefix literal. A null prefix becomes an empty
    // one, under which names are tried as they stand.
    path.format("%s", prefix != nullptr ? prefix : "");
    m_paths.push_back(path);
}

void ResourceManager::clearPath()
{
    std::lock_guard<foundation::Mutex> lock(m_pathMutex);
    m_paths.clear();
}

unsigned int ResourceManager::getPathNum()
{
    std::lock_guard<foundation::Mutex> lock(m_pathMutex);
    return static_cast<unsigned int>(m_paths.size());
}

bool ResourceManager::getRealPath(foundation::String<512u>& out, const char* name)
{
    std::lock_guard<foundation::Mutex> lock(m_pathMutex);
    if (m_paths.empty()) {
        LoggingService::loggingEvent(Engine::TASK_ID_LOGGING_SERVICE, LoggingService::ERROR, "RESOURCE_MGR",
                                     "PathList is empty.");
        return false;
    }
    for (const foundation::String<512u>& prefix : m_paths) {
        // No separator is put in between: "data/" and "a.xml" give "data/a.xml", but "data" would
        // give "dataa.xml".
        const int length = out.format("%s%s", prefix.c_str(), name != nullptr ? name : "");
        if (length < 0 || length >= static_cast<int>(out.size())) {
            // Only this prefix is passed over; a shorter one later in the list can still match.
            continue;
        }
        if (foundation::File::isExist(out.c_str())) {
            return true;
        }
    }
    // The buffer is not reset, so after a failed search its content must not be used as a path.
    return false;
}

bool ResourceManager::addResource(const StringSymbol& name, const SmartPtr<Resource>& resource)
{
    if (resource.isNull()) {
        return false;
    }
    // One lock spans the check, the insertion and the load state, so getResource cannot meet an
    // entry that is not yet marked as loaded.
    std::lock_guard<foundation::Mutex> lock(m_resourceMutex);
    if (m_resources.find(name) != m_resources.end()) {
        return false;
    }
    m_resources[name] = resource;
    resource->setLoadState(Resource::LOAD_STATE_LOADED);
    return true;
}

bool ResourceManager::removeResource(const StringSymbol& name)
{
    std::lock_guard<foundation::Mutex> lock(m_resourceMutex);
    return m_resources.erase(name) != 0;
}

void ResourceManager::clearResource()
{
    std::lock_guard<foundation::Mutex> lock(m_resourceMutex);
    m_resources.clear();
}

SmartPtr<foundation::File> ResourceManager::loadFile(const StringSymbol& name, const char* fileName)
{
    return loadResource<foundation::File>(*this, name, fileName, [](const char* path) {
        SmartPtr<foundation::File> file = new foundation::File();
        try {
            file->open(path, foundation::File::MODE_READ_ONLY);
        } catch (...) {
            // A null result stops loadResource before registration, so the name stays free and a
            // later call can try again.
            return SmartPtr<foundation::File>();
        }
        return file;
    });
}

SmartPtr<XML> ResourceManager::loadXML(const StringSymbol& name, const char* fileName)
{
    return loadResource<XML>(*this, name, fileName, [](const char* path) {
        SmartPtr<XML> document = new XML();
        // A parse error leaves through loadResource before addResource is reached, so nothing is
        // registered.
        document->load(path);
        return document;
    });
}

SmartPtr<Config> ResourceManager::loadConfig(const StringSymbol& name, const char* fileName)
{
    return loadResource<Config>(*this, name, fileName, [](const char* path) {
        SmartPtr<Config> config = new Config();
        config->load(path);
        // Only a configuration whose create() succeeds is registered.
        return config->create() ? config : SmartPtr<Config>();
    });
}

} // namespace tavol
