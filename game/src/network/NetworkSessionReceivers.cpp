#include "network/NetworkSession.h"

#include "protocol/battle_quest.h"
#include "protocol/common.h"
#include "protocol/item_fusion_garage.h"
#include "protocol/login_social_field.h"
#include "protocol/shop_gift_avatar.h"

// The receivers of the login, session and feature procedures take their bodies from the feature
// work that owns each procedure; until then a received procedure is decoded and dropped here.
namespace jqv {

void NetworkSession::S_GMCL_SET_EXTENSION_ATTRIBUTE(::GmClProto::extention_attributes input_value)
{
}
void NetworkSession::S_GMCL_CHAR_SETUP_FINISH(::GmClProto::t_CUID cuid, bool bIsRecovery)
{
}
void NetworkSession::S_COMMUNICATION_CONDITION(::GmClProto::t_CUID cuid, int conditionType)
{
}
void NetworkSession::S_GMCL_ACCOUNT_CHAR_INFO(::GmClProto::t_AccountUID accuid,
                                              ::GmClProto::t_AccountCharInfoList info)
{
}
void NetworkSession::S_GMCL_CLIENT_OPTION(int iDataNo, ::GmClProto::t_ClientOptionOne strData)
{
}
void NetworkSession::C_GMCL_CHAR_DELETE_REQ_Response(int iSlotNo, int iDeleteTime)
{
}
void NetworkSession::C_GMCL_CHAR_DELETE_CANCEL_REQ_Response(int iSlotNo, int iDeleteTime)
{
}
void NetworkSession::C_GMCL_CHANGE_EVENT_FLAG_Response(int success, unsigned int flagnumber, bool state)
{
}
void NetworkSession::C_GMCL_UPDATE_EVENT_FLAGS_Response(int success)
{
}
void NetworkSession::C_GMCL_CLIENT_OPTION_LOAD_REQ_Response(int iResult)
{
}
void NetworkSession::C_GMCL_CLIENT_OPTION_SAVE_REQ_Response(int iResult, int iDataNo)
{
}

} // namespace jqv
