#pragma once

namespace tavol {

class Connection;
class Listener;

// Hears what happens to connections and listeners. The defaults log the closing and failure
// events; owners derive their own listeners from it.
class NetworkEventListener {
public:
    virtual ~NetworkEventListener();

    virtual void opened(Connection* connection);
    virtual void closed(Connection* connection);
    virtual void terminated(Connection* connection);
    virtual void listened(Listener* listener);
    virtual void closed(Listener* listener);
    virtual void accepted(Listener* listener);
    virtual void exceptionConnecting(Connection* connection);
    virtual void exceptionSending(Connection* connection);
    virtual void exceptionReceiving(Connection* connection);
    virtual void exceptionSocket(Connection* connection);
};

} // namespace tavol
