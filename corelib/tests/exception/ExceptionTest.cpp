#include "corelib/exception/Exceptions.h"

#include <gtest/gtest.h>

#include <string>

namespace {

template <class E> std::string caughtMessage()
{
    try {
        throw E();
    } catch (const tavol::Exception& exception) {
        return exception.getMessage();
    }
}

TEST(ExceptionTest, EveryClassCarriesItsOwnName)
{
    const std::pair<std::string, std::string> cases[] = {
        {caughtMessage<tavol::NullPointerException>(), "NullPointerException"},
        {caughtMessage<tavol::BufferRemainSizeTooShortException>(), "BufferRemainSizeTooShortException"},
        {caughtMessage<tavol::BufferUsedSizeTooShortException>(), "BufferUsedSizeTooShortException"},
        {caughtMessage<tavol::BufferInvalidArgException>(), "BufferInvalidArgException"},
        {caughtMessage<tavol::PropertyListNotFoundException>(), "PropertyListNotFoundException"},
        {caughtMessage<tavol::foundation::FileCantOpenException>(), "FileCantOpenException"},
        {caughtMessage<tavol::JSONWrongTypeException>(), "JSONWrongTypeException"},
        {caughtMessage<tavol::ParseErrorException>(), "ParseErrorException"},
        {caughtMessage<tavol::UnknownProcedureCallException>(), "UnknownProcedureCallException"},
        {caughtMessage<tavol::IProtocolParseFailedException>(), "IProtocolParseFailedException"},
        {caughtMessage<tavol::LoggingServiceNoDestinationException>(),
         "LoggingServiceNoDestinationException"},
        {caughtMessage<tavol::LoggingServiceTooLongMessageException>(),
         "LoggingServiceTooLongMessageException"},
        {caughtMessage<tavol::BlowfishIncorrectKeyLengthException>(), "BlowfishIncorrectKeyLengthException"},
        {caughtMessage<tavol::BlowfishHasNotBeenInitializedException>(),
         "BlowfishHasNotBeenInitializedException"},
        {caughtMessage<tavol::BlowfishIncorrectBufferLengthException>(),
         "BlowfishIncorrectBufferLengthException"},
        {caughtMessage<tavol::foundation::SocketNotCreatedException>(), "SocketNotCreatedException"},
        {caughtMessage<tavol::foundation::SocketAlreadyCreatedException>(), "SocketAlreadyCreatedException"},
        {caughtMessage<tavol::foundation::SocketCantCreateException>(), "SocketCantCreateException"},
        {caughtMessage<tavol::foundation::SocketGetAddrInfoFailedException>(),
         "SocketGetAddrInfoFailedException"},
        {caughtMessage<tavol::foundation::SocketCantConnectException>(), "SocketCantConnectException"},
        {caughtMessage<tavol::foundation::SocketCantSetNonblockException>(),
         "SocketCantSetNonblockException"},
        {caughtMessage<tavol::foundation::SocketCantSetNoDelayException>(), "SocketCantSetNoDelayException"},
        {caughtMessage<tavol::foundation::SocketBindFailedException>(), "SocketBindFailedException"},
        {caughtMessage<tavol::foundation::SocketListenFailedException>(), "SocketListenFailedException"},
        {caughtMessage<tavol::foundation::SocketCantAcceptException>(), "SocketCantAcceptException"},
        {caughtMessage<tavol::foundation::SocketCantCreateFromAcceptException>(),
         "SocketCantCreateFromAcceptException"},
        {caughtMessage<tavol::foundation::SocketSendFailedException>(), "SocketSendFailedException"},
        {caughtMessage<tavol::foundation::SocketReceiveFailedException>(), "SocketReceiveFailedException"},
        {caughtMessage<tavol::foundation::SocketCantCloseException>(), "SocketCantCloseException"},
        {caughtMessage<tavol::foundation::SocketObserverInvalidArgException>(),
         "SocketObserverInvalidArgException"},
        {caughtMessage<tavol::foundation::SocketObserverAlreadyExistException>(),
         "SocketObserverAlreadyExistException"},
        {caughtMessage<tavol::foundation::SocketObserverCantFindException>(),
         "SocketObserverCantFindException"},
        {caughtMessage<tavol::foundation::SocketObserverFailedCloseEventException>(),
         "SocketObserverFailedCloseEventException"},
        {caughtMessage<tavol::PacketizeHeaderParseException>(), "PacketizeHeaderParseException"},
        {caughtMessage<tavol::PacketizeIncompleteHeaderException>(), "PacketizeIncompleteHeaderException"},
        {caughtMessage<tavol::PacketizeIncompletePayloadException>(), "PacketizeIncompletePayloadException"},
        {caughtMessage<tavol::PacketizePayloadSizeTooLongException>(),
         "PacketizePayloadSizeTooLongException"},
        {caughtMessage<tavol::SplitToContractContractIdParseException>(),
         "SplitToContractContractIdParseException"},
        {caughtMessage<tavol::SplitToContractPayloadSizeTooShortException>(),
         "SplitToContractPayloadSizeTooShortException"},
        {caughtMessage<tavol::OverlayManagerNotFoundNodeException>(), "OverlayManagerNotFoundNodeException"},
        {caughtMessage<tavol::OverlayManagerNotFoundEdgeException>(), "OverlayManagerNotFoundEdgeException"},
    };
    for (const auto& entry : cases) {
        EXPECT_EQ(entry.first, entry.second);
    }
}

TEST(ExceptionTest, CaughtByItsOwnClass)
{
    EXPECT_THROW(throw tavol::BufferUsedSizeTooShortException(), tavol::BufferUsedSizeTooShortException);
    EXPECT_STREQ(tavol::ParseErrorException().what(), "ParseErrorException");
}

} // namespace
