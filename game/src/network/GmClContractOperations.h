#pragma once

#include "network/GmClContract.h"
#include "network/NetworkSession.h"

#include "protocol/procedures/ClientGmClProtoContract.h"
#include "protocol/procedures/ClientGmClProtoProcedureBinaryGenerator.h"
#include "protocol/procedures/ClientGmClProtoProcedureBinaryParser.h"
#include "protocol/procedures/ClientGmClProtoSender.h"
