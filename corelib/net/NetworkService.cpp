#include "corelib/net/NetworkService.h"

#include "corelib/exception/Exceptions.h"
#include "corelib/net/system/ClientSystemContract.h"
#include "corelib/property/Config.h"
#include "corelib/resource/ResourceManager.h"
#include "corelib/task/Engine.h"
#include "corelib/xml/DefaultConfig.h"

#include <mutex>

namespace tavol {

namespace {

const unsigned long long SHUTDOWN_PERIOD = 10;

} // namespace

NetworkService::NetworkService(long long period, int priority, unsigned int capacity)
    : Scheduler(capacity), AsyncTask(period, priority)
{
    Scheduler::add(TASK_ID_SOCKET_OBSERVER, SmartPtr<Task>(new foundation::SocketObserver()), 0);
}

NetworkService::~NetworkService()
{
    // The network thread has stopped (AsyncTask::make), so the remaining passes run on this
    // thread alone.
    while (getTaskCount() != 0) {
        clear();
        Scheduler::update(SHUTDOWN_PERIOD);
    }
}

void* NetworkService::operator new(std::size_t size)
{
    return MemObject::alloc(static_cast<unsigned int>(size));
}

void NetworkService::operator delete(void* block) noexcept
{
    MemObject::free(block);
}

SmartPtr<Client> NetworkService::connect(const tavol::string& host, unsigned short port,
                                         unsigned int interval, std::unique_ptr<ChannelFactory> factory)
{
    SmartPtr<Client> client = new Client(std::move(factory));
    addWithNewId(SmartPtr<Task>(client), interval);
    client->addContract(StringSymbol("System"), std::make_unique<System::ClientSystemContract>());
    client->startConnect(host, port);
    return client;
}

SmartPtr<Listener> NetworkService::listen(const tavol::string& host, unsigned short port,
                                          unsigned int interval)
{
    SmartPtr<Listener> listener = new Listener();
    addWithNewId(SmartPtr<Task>(listener), interval);
    listener->startListen(host.c_str(), port);
    return listener;
}

SmartPtr<Listener> NetworkService::listen(unsigned short port, unsigned int interval)
{
    return listen(tavol::string(), port, interval);
}

void NetworkService::addWithNewId(const SmartPtr<Task>& task, unsigned int interval)
{
    std::lock_guard<foundation::Mutex> lock(getMutex());
    while (!add(getIdGenerator().get(), task, interval)) {
    }
}

SmartPtr<foundation::SocketObserver> NetworkService::getSocketObserver()
{
    return search<foundation::SocketObserver>(TASK_ID_SOCKET_OBSERVER);
}

void NetworkService::update(unsigned long long)
{
    dischargeMessage();
}

int NetworkService::onStart()
{
    bool failed = false;
    if (ensureDefaultConfig(failed)) {
        return 1;
    }
    return failed ? 2 : 0;
}

bool NetworkService::ensureDefaultConfig(bool& failed)
{
    Engine& engine = Engine::getInstance();
    const SmartPtr<ResourceManager> resources =
        engine.search<ResourceManager>(Engine::TASK_ID_RESOURCE_MANAGER);
    if (!resources) {
        return false;
    }
    const StringSymbol name(kDefaultConfigName);
    if (resources->getResource<Config>(name)) {
        return true;
    }
    const SmartPtr<Config> config = new Config();
    try {
        if (!config->create(kDefaultConfigText, kDefaultConfigSize)) {
            failed = true;
            return false;
        }
    } catch (...) {
        failed = true;
        return false;
    }
    resources->addResource(name, SmartPtr<Resource>(config));
    return false;
}

int NetworkService::onExecute()
{
    update(0);
    return AsyncTask::onExecute();
}

int NetworkService::onEnd()
{
    clear();
    if (!hasNetworkThread()) {
        // Ended before it started: no network thread runs the tasks' closing passes, so this one does.
        executeTasks();
    }
    if (getTaskCount() != 0) {
        return 0;
    }
    return AsyncTask::onEnd();
}

bool NetworkService::hasNetworkThread() const
{
    const int state = foundation::Thread::getState();
    return state == foundation::Thread::STATE_RUNNING || state == foundation::Thread::STATE_SUSPENDED;
}

void NetworkService::onHandleMessage(const SmartPtr<Message>&)
{
}

void NetworkService::onSync()
{
}

bool NetworkService::onCreate()
{
    return true;
}

bool NetworkService::onRun()
{
    adjustUpdateTime(0);
    getMessageDispatcher()->dispatchDelayedMessages();
    executeTasks();
    return AsyncTask::onRun();
}

void NetworkService::onDestroy()
{
}

} // namespace tavol
