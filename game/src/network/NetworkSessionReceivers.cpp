#include "network/NetworkSession.h"

#include "protocol/battle_quest.h"
#include "protocol/common.h"
#include "protocol/item_fusion_garage.h"
#include "protocol/login_social_field.h"
#include "protocol/shop_gift_avatar.h"

// The receivers of the login, session and feature procedures take their bodies from the feature
// work that owns each procedure; until then a received procedure is decoded and dropped here.
namespace jqv {

void NetworkSession::S_GMCL_SET_EXTENSION_ATTRIBUTE(::GmClProto::extention_attributes input_value) {}
void NetworkSession::S_GMCL_CHAR_SETUP_FINISH(::GmClProto::t_CUID cuid, bool bIsRecovery) {}
void NetworkSession::S_GMCL_RECOVERY_IN_BATTLE(int iFieldID, int iAreaID, int iGridX, int iGridY) {}
void NetworkSession::S_COMMUNICATION_CONDITION(::GmClProto::t_CUID cuid, int conditionType) {}
void NetworkSession::S_GMCL_CHAT_CH_SEND_REP(int iMode, ::GmClProto::t_GmChatChUID ch, ::tavol::string strMessage, ::GmClProto::ObjectUID senderUID, ::tavol::string senderName, ::GmClProto::ObjectUID recvUID, ::tavol::string recvName) {}
void NetworkSession::S_GMCL_FORMAT_MSG_SEND(::tavol::string fmt, ::GmClProto::t_arrArgParam arrArgParam) {}
void NetworkSession::S_GMCL_CHAT_INITIALIZE(::GmClProto::t_arrChatChannel opened_channel) {}
void NetworkSession::S_GMCL_UPDATE_STAMP_AVAILABILITY(::GmClProto::stamps list) {}
void NetworkSession::S_GMCL_CHAT(::GmClProto::destination_t channel, ::GmClProto::ObjectUID senderUID, ::tavol::string senderName, ::tavol::string message) {}
void NetworkSession::S_GMCL_STAMP(::GmClProto::destination_t channel, ::GmClProto::ObjectUID senderUID, ::tavol::string senderName, ::tavol::string message) {}
void NetworkSession::S_GMCL_ACTIVE_RESTRICTION_NOTIFICATION(::GmClProto::active_restriction_ticket active) {}
void NetworkSession::S_GMCL_EXPIRED_RESTRICTION_NOTIFICATION(::GmClProto::active_restriction_ticket expired) {}
void NetworkSession::S_GMCL_TELOP_SYNC(::GmClProto::t_TelopElements telops) {}
void NetworkSession::S_GMCL_ACCOUNT_CHAR_INFO(::GmClProto::t_AccountUID accuid, ::GmClProto::t_AccountCharInfoList info) {}
void NetworkSession::S_GMCL_PLAYER_APPEAR(unsigned int uIndex, ::GmClProto::ObjectUID objectuid, ::tavol::string strName, ::GmClProto::t_PlayerFieldNameInfo tFieldNameInfo, ::GmClProto::name_prefix_t strNamePrefix, int iPrefixIconID, float fRunVelocity, ::GmClProto::t_ModelVolume volume, ::GmClProto::t_AreaUID areaUID, ::GmClProto::t_MapPos mapPos, int iAngle, ::GmClProto::e_AppearReason reason) {}
void NetworkSession::S_GMCL_NPC_APPEAR(::GmClProto::ObjectUID objectuid, ::tavol::string strName, ::GmClProto::name_prefix_t strNamePrefix, int iPrefixIconID, ::GmClProto::t_ModelVolume volume, ::GmClProto::t_AreaUID areaUID, ::GmClProto::t_MapPos mapPos, int iAngle, ::GmClProto::t_IconInfoArray iconInfo, ::GmClProto::e_AppearReason reason, ::GmClProto::t_NpcCanTalkRange canTalkRange, int iMetamoID, int iSex) {}
void NetworkSession::S_GMCL_ENEMY_APPEAR(unsigned int uIndex, ::GmClProto::ObjectUID objectuid, unsigned int uSymbolID, ::tavol::string strName, ::GmClProto::name_prefix_t strNamePrefix, int iPrefixIconID, unsigned int ulLevel, bool bLevelHide, ::GmClProto::t_ModelVolume volume, ::GmClProto::t_AreaUID areaUID, ::GmClProto::t_MapPos mapPos, int iAngle, ::GmClProto::t_IconInfoArray iconInfo, ::GmClProto::e_AppearReason reason, int attrs, ::GmClProto::t_ActiveEnemyParam activeEnemyParam, unsigned int ulkillCount) {}
void NetworkSession::S_GMCL_NOTIFY_ACTIVE_ENEMY_STATE(::GmClProto::ObjectUID uid, ::GmClProto::e_ActiveEnemyState activeState) {}
void NetworkSession::S_GMCL_FIELD_BATTLE_EFFECT_APPEAR(unsigned int uIndex, ::GmClProto::ObjectUID objectuid, unsigned int uSymbolID, ::tavol::string strName, ::GmClProto::name_prefix_t strNamePrefix, int iPrefixIconID, ::GmClProto::t_ModelVolume volume, ::GmClProto::t_AreaUID areaUID, ::GmClProto::t_MapPos mapPos, int iAngle, int iEntryState, ::GmClProto::t_BattleEffectEncountInfo tBattleEffectEncountInfo, ::GmClProto::e_AppearReason reason, int attrs, unsigned int ulkillCount) {}
void NetworkSession::S_GMCL_WARP_EFFECT_APPEAR(::GmClProto::ObjectUID objectuid, ::GmClProto::t_ModelVolume volume, ::GmClProto::t_AreaUID areaUID, ::GmClProto::t_MapPos mapPos, int iAngle, ::tavol::string strToAreaName, ::GmClProto::e_AppearReason reason) {}
void NetworkSession::S_GMCL_OBJECT_DISAPPEAR(::GmClProto::ObjectUID objectuid, ::GmClProto::t_AreaUID areauid, ::GmClProto::e_DisappearReason reason) {}
void NetworkSession::S_GMCL_OBJECT_PVP_INFO(::GmClProto::ObjectUID objectuid, int iContinuousWinCount, ::GmClProto::t_PvPTeamInfo tTeamInfo) {}
void NetworkSession::S_GMCL_OBJECT_PARAM(::GmClProto::t_CUID cuid, ::GmClProto::t_ObjectParamOne param) {}
void NetworkSession::S_GMCL_PLAYER_FIELD_NAME_UPDATE(::GmClProto::t_CUID cuid, ::GmClProto::t_PlayerFieldNameInfo tFieldNameInfo) {}
void NetworkSession::S_GMCL_CHAR_PROFILE(::GmClProto::t_CUID cuid, ::tavol::string profileText) {}
void NetworkSession::S_GMCL_FIELD_BATTLE_EFFECT_UPDATE(::GmClProto::ObjectUID objectuid, ::GmClProto::t_BattleEffectUpdateParam param) {}
void NetworkSession::S_GMCL_SYNC_EVENT_FLAGS(::GmClProto::t_EventFlags stream) {}
void NetworkSession::S_GMCL_PVP_BATTLEPOINT(::GmClProto::t_CUID cuid, ::GmClProto::t_BattlePoint battlepoint) {}
void NetworkSession::S_GMCL_CHAR_MOVE_REQ(::GmClProto::ObjectUID objectuid, float velocity, ::GmClProto::t_AreaUID areaUID, ::GmClProto::t_MapPos start, ::GmClProto::t_MapPos end, int direction) {}
void NetworkSession::S_GMCL_CHAR_POS_MODIFY(::GmClProto::ObjectUID objectuid, ::GmClProto::t_GridCoord tPos, int iKind) {}
void NetworkSession::S_GMCL_FIELD_SELECT_REQ(::GmClProto::t_MapArray arrMaps) {}
void NetworkSession::S_GMCL_SHOW_WORLD_MAP(::GmClProto::MapSymbolInfoArray symbolInfoArray, int productionFlag) {}
void NetworkSession::S_GMCL_FIELD_OPEN_EFFECT_FLG(bool bEffectFlg) {}
void NetworkSession::S_GMCL_CHANNEL_ENTER_FAILED(int fieldID, ::GmClProto::t_FieldUID fieldUID) {}
void NetworkSession::S_GMCL_WARP(::GmClProto::t_WarpUID wuid, ::tavol::string strIPAddr, int iPort, ::GmClProto::t_WarpAreaInfo fromArea, ::GmClProto::t_WarpAreaInfo toArea, ::GmClProto::e_WarpReason reason, ::tavol::string animation_id) {}
void NetworkSession::S_GMCL_AREA_ENTER(::GmClProto::t_WarpUID wuid, int iChNumber, int iFieldID, int iAreaID, int iGridX, int iGridY, ::tavol::string strFieldName, ::tavol::string strAreaName, ::tavol::string strMapFile, ::tavol::string strChipsetFile, ::tavol::string strLoadKey, ::tavol::string strBGMName, ::GmClProto::t_arrBattleField arrBattleField, ::GmClProto::t_GmFloatRGB tMultiplierValue, ::GmClProto::t_GmIntRGB tOffsetValue, ::tavol::string strBGFile) {}
void NetworkSession::S_GMCL_WARP_FINISH() {}
void NetworkSession::S_GMCL_PVP_SELF_INFO(int iBattlePoint, int iContinuousWinCount, ::GmClProto::t_PvPTeamUID tTeamUID, int iCurrentJobID) {}
void NetworkSession::S_GMCL_VOYAGE_STAY_TIME(int startTimeHigh, int startTimeLow, int endTimeHigh, int endTimeLow, bool isDuringTheStay) {}
void NetworkSession::S_GMCL_MESSAGE(int iMessageID, ::GmClProto::t_arrMessageParams arrParams) {}
void NetworkSession::S_GMCL_ITEM_BOX_INFO(::GmClProto::t_CUID cuid, ::GmClProto::t_arrItemBoxInfoOne arrItemBoxInfo) {}
void NetworkSession::S_GMCL_ITEM_INFO(::GmClProto::t_CUID cuid, int iBoxType, ::GmClProto::t_arrItemInfoOne arrItemInfo) {}
void NetworkSession::S_GMCL_ITEM_INFO_DEVIDE_SEND_PARAM(::GmClProto::t_CUID cuid, int iBoxType, ::GmClProto::e_ItemInfoDevideSendParam param) {}
void NetworkSession::S_GMCL_NOTIFY_MAX_GARAGE_SIZE(unsigned int acceptable_unique_item_count, unsigned int acceptable_same_item_count, unsigned int possible_unique_item_count, unsigned int possible_same_item_count) {}
void NetworkSession::S_GMCL_NOTIFY_MAX_ACCOMPLISHED_ITEM_GARAGE_SIZE(unsigned int acceptable_unique_item_count, unsigned int acceptable_same_item_count, unsigned int possible_unique_item_count, unsigned int possible_same_item_count) {}
void NetworkSession::S_GMCL_NOTIFY_GARAGE_MODIFIED(unsigned int item_id, unsigned int level_cap_step, unsigned int count) {}
void NetworkSession::S_GMCL_NOTIFY_ACCOMPLISHED_ITEM_GARAGE_MODIFIED(unsigned int item_id, unsigned int level_cap_step, ::GmClProto::t_ItemUID item_uid, ::GmClProto::accomplished_item_garage_operation_t operation) {}
void NetworkSession::S_GMCL_NOTIFY_GARAGE_MODIFIED_WITH_DETAIL(unsigned int item_id, unsigned int level_cap_step, unsigned int count, ::GmClProto::imaginary_item_with_result item) {}
void NetworkSession::S_GMCL_NOTIFY_ACCOMPLISHED_ITEM_GARAGE_MODIFIED_WITH_DETAIL(unsigned int item_id, unsigned int level_cap_step, ::GmClProto::t_ItemUID item_uid, ::GmClProto::accomplished_item_garage_operation_t operation, ::GmClProto::imaginary_item_with_result item) {}
void NetworkSession::S_GMCL_NOTIFY_SIXTH_SENSE_LEVEL(::GmClProto::sixth_sense_levels_t list) {}
void NetworkSession::S_GMCL_NOTIFY_SIXTH_SENSE_GROUPS(::GmClProto::sixth_sense_group_list list) {}
void NetworkSession::S_GMCL_NOTIFY_SIXTH_SENSE_HAND_BONUS_TABLE(::GmClProto::sixth_sense_hand_bonus_table list) {}
void NetworkSession::S_GMCL_NOTIFY_EQUIPPED_SIXTH_SENSE(::GmClProto::item_result result, bool active, unsigned int id, ::GmClProto::sixth_sense_bank bank) {}
void NetworkSession::S_GMCL_BANK_ITEM_DETAIL(::GmClProto::t_CUID cuid, ::GmClProto::t_ItemDetail detail) {}
void NetworkSession::S_GMCL_ITEM_DETAIL(::GmClProto::t_CUID cuid, int iBoxType, ::GmClProto::t_ItemDetail detail) {}
void NetworkSession::S_GMCL_CHAR_LEVEL_MODIFY(::GmClProto::ObjectUID ouid, ::tavol::string strName, int iBefore, int iAfter, ::GmClProto::t_arrLevelModifyExtendEffectID extendEffects) {}
void NetworkSession::S_GMCL_CHAR_SHAPE(::GmClProto::t_CUID cuid, ::GmClProto::t_ModelVolume volume, ::GmClProto::t_CharShape shape) {}
void NetworkSession::S_GMCL_CHAR_FIELD_HEAL(::GmClProto::t_CUID cuid, unsigned int ulHP, unsigned int ulMaxHP, int iRecover) {}
void NetworkSession::S_GMCL_CHAR_FIELD_EFFECT(::GmClProto::ObjectUIDList charIdList, ::tavol::string strPath) {}
void NetworkSession::S_GMCL_WINDOW_OPEN(::GmClProto::t_ScriptUID suid, int wid, ::GmClProto::t_Ctrls arrCtrl) {}
void NetworkSession::S_GMCL_WINDOW_CLOSE(::GmClProto::t_ScriptUID suid) {}
void NetworkSession::S_GMCL_QUEST_BOARD_OPEN(::GmClProto::t_QuestBoardNumArray board_num_array, bool show_recommend_quest) {}
void NetworkSession::S_GMCL_EXEC_SKIT_EVENT(::GmClProto::t_ScriptUID suid, ::tavol::string strFilename) {}
void NetworkSession::S_GMCL_JOB_CHANGE_INFO(::GmClProto::t_CUID cuid, ::GmClProto::t_arrJobChangeInfo arrInfo) {}
void NetworkSession::S_GMCL_JOB_ABILITY_STATUS_INFO(::GmClProto::t_CUID cuid, int jobId, ::GmClProto::t_arrJobAbilityItemStatusEnhancement arrItemEnhancement, ::GmClProto::t_JobAbilityStatusEnhancement characterEnhancement) {}
void NetworkSession::S_GMCL_JOB_ABILITY_STATUS_INFO_DEVIDE_SEND_PARAM(::GmClProto::t_CUID cuid, ::GmClProto::e_JobAbilityStatusInfoDevideSendParam param) {}
void NetworkSession::S_GMCL_PARTY_SYNC_PARTYINFO(::GmClProto::t_GmPartySyncInfo tPartySyncInfo) {}
void NetworkSession::S_GMCL_QUEST_ENCHANT_SRC_DATA(::GmClProto::t_QuestEnchantSrcDataArray data) {}
void NetworkSession::S_GMCL_QUEST_CATEGORY_SRC_DATA(int param_bit, ::GmClProto::t_QuestCategorySrcDataArray data) {}
void NetworkSession::S_GMCL_QUEST_SRC_DATA(int param_bit, ::GmClProto::t_QuestSrcDataArray data) {}
void NetworkSession::S_GMCL_ACCEPTABLE_QUEST_LIST(int param_bit, ::GmClProto::t_AcceptableQuestArray data) {}
void NetworkSession::S_GMCL_QUEST_HISTORY_DATA(int param_bit, ::GmClProto::t_QuestHistoryArray data) {}
void NetworkSession::S_GMCL_ACCEPTABLE_QUEST_UPDATE(::GmClProto::t_AcceptableQuestArray data) {}
void NetworkSession::S_GMCL_QUEST_TROPHY_INFO(::GmClProto::t_QuestUID uid, ::GmClProto::t_QuestTrophyBaseItemArray data) {}
void NetworkSession::S_GMCL_QUEST_INFO_BASE(::GmClProto::t_QuestUID uid, int id, int begin_sign, int complete_sign, int fail_sign, ::GmClProto::t_QuestMarkerArray markers, ::GmClProto::t_QuestTargetSymbolArray target_symbols) {}
void NetworkSession::S_GMCL_QUEST_INFO_STATE_INIT(::GmClProto::t_QuestUID uid, int warp_image) {}
void NetworkSession::S_GMCL_QUEST_INFO_STATE_BEGIN_EVENT(::GmClProto::t_QuestUID uid, unsigned int remain_time, ::tavol::string scene_id) {}
void NetworkSession::S_GMCL_QUEST_INFO_STATE_PROGRESS_START(::GmClProto::t_QuestUID uid, unsigned int start_time, unsigned int end_time, ::tavol::string title, int image_id, ::GmClProto::t_QuestStringArray purpose, ::GmClProto::t_QuestStringArray progress, int using_enchant_bit, int using_free_enchant_bit) {}
void NetworkSession::S_GMCL_QUEST_INFO_STATE_PROGRESS_UPDATE(::GmClProto::t_QuestUID uid, unsigned int remain_time, ::GmClProto::t_QuestStringArray progress, int using_enchant_bit, int using_free_enchant_bit) {}
void NetworkSession::S_GMCL_QUEST_INFO_STATE_END_EVENT(::GmClProto::t_QuestUID uid, unsigned int remain_time, ::tavol::string scene_id) {}
void NetworkSession::S_GMCL_QUEST_INFO_STATE_INTERMISSION(::GmClProto::t_QuestUID uid, unsigned int remain_time, int reason, ::GmClProto::t_QuestStringArray progress, unsigned int count) {}
void NetworkSession::S_GMCL_QUEST_INFO_STATE_RESULT(::GmClProto::t_QuestUID uid, unsigned int remain_time, int reason, unsigned int clear_num, ::GmClProto::t_QuestReward reward, ::tavol::string info) {}
void NetworkSession::S_GMCL_QUEST_INFO_STATE_STAMP_REWARD(::GmClProto::t_QuestUID uid, unsigned int remain_time, unsigned int clear_num, ::GmClProto::t_QuestReward reward) {}
void NetworkSession::S_GMCL_QUEST_INFO_STATE_RESULT_TROPHY(::GmClProto::t_QuestUID uid, unsigned int remain_time, ::GmClProto::t_QuestTrophyOpenDataArray items) {}
void NetworkSession::S_GMCL_QUEST_INFO_STATE_RETURN(::GmClProto::t_QuestUID uid) {}
void NetworkSession::S_GMCL_QUEST_INFO_STATE_END(::GmClProto::t_QuestUID uid) {}
void NetworkSession::S_GMCL_RECOMMENDED_QUEST_LIST(::GmClProto::t_RecommendedQuestArray scenario_quests, ::GmClProto::t_RecommendedQuestArray hunter1_quests, ::GmClProto::t_RecommendedQuestArray hunter2_quests) {}
void NetworkSession::S_GMCL_MINIMAP_LOAD(int iAreaID, ::GmClProto::t_GmMinimapArray minimaps) {}
void NetworkSession::S_GMCL_QUEST_MINIMAP_LOAD(int iAreaID, ::GmClProto::t_GmQuestMinimapArray minimaps) {}
void NetworkSession::S_GMCL_SHOP_ITEM_LIST(unsigned int iPacketType, unsigned int ulUnitType, ::GmClProto::t_GmShopItemInfoArray itemList) {}
void NetworkSession::S_GMCL_SHOPITEM_DETAIL(unsigned int iItemID, ::GmClProto::t_ItemDetail detail) {}
void NetworkSession::S_GMCL_BLACKLIST_HAVE(::GmClProto::t_BlackList arrBlacklist) {}
void NetworkSession::S_GMCL_PAYMENT_POINT(unsigned int point, unsigned int free_point, unsigned int reserved_point) {}
void NetworkSession::S_GMCL_GACHA_LOT_RESULT(::tavol::string strResultMsg, ::tavol::string strGachaImageName, ::GmClProto::t_GachaItemInfo tGachaItemInfo, ::GmClProto::t_ItemDetail tItemDetail) {}
void NetworkSession::S_GMCL_GACHA2_LOT_RESULT(::GmClProto::e_GmClGachaLotResult result_code, ::tavol::string error_msg, ::GmClProto::gacha_requested_for requested_for, int gacha_id, int effect_kind, ::GmClProto::gacha_result_list results, ::GmClProto::gacha_result_list extra) {}
void NetworkSession::S_GMCL_LOGINBONUS_NOTIFICATION(::GmClProto::t_EverydayBonusInfo everydayBonus, ::GmClProto::t_LoginDaysBonusInfo loginDaysBonus, ::GmClProto::t_arrEventLoginBonusInfo eventBonus, bool isEmpty) {}
void NetworkSession::S_GMCL_EMOTION_UPDATE(::GmClProto::t_EmotionUpdateInfo emotionUpdateInfo) {}
void NetworkSession::S_GMCL_EMOTION_EXECUTE(::GmClProto::ObjectUID objectUID, ::GmClProto::t_EmotionInfo emotionInfo) {}
void NetworkSession::S_GMCL_EMOTION_INITINFO(::GmClProto::t_EmotionInitInfo emotionInitInfo) {}
void NetworkSession::S_GMCL_GIFT_UPDATE(int iGiftNum, int iCharacterGiftNum) {}
void NetworkSession::S_GMCL_GIFT_NUM(int iGiftNum, int iCharacterGiftNum) {}
void NetworkSession::S_GMCL_DEBUG_PLAYER_POS(::GmClProto::t_GridCoord grid, ::GmClProto::t_AreaUID areaUID, ::GmClProto::t_MapPos map, int dir) {}
void NetworkSession::S_GMCL_CLIENT_OPTION(int iDataNo, ::GmClProto::t_ClientOptionOne strData) {}
void NetworkSession::S_GMCL_AVATAR_LAYER(::GmClProto::t_CUID cuid, ::GmClProto::t_GmClAvatarLayer layer) {}
void NetworkSession::S_GMCL_AVATAR_COLLECTION_ITEM(::GmClProto::e_GmClAvatarCollectionSendType sendType, int mode, ::GmClProto::t_arrGmClAvatarItemOne data) {}
void NetworkSession::S_GMCL_AVATAR_COLLECTION_FORMITEM(::GmClProto::e_GmClAvatarCollectionSendType sendType, int mode, ::GmClProto::t_arrGmClFormAvatarItemOne data) {}
void NetworkSession::S_GMCL_AVATAR_COORDINATE(::GmClProto::e_GmClAvatarCollectionSendType sendType, int mode, ::GmClProto::t_arrGmClAvatarCoordinateOne data) {}
void NetworkSession::S_GMCL_RECOMMENDEQUIP_STATUSTABLE(::GmClProto::t_arrGmClRecommendEquipStatusTable recommendEquipStatusTable) {}
void NetworkSession::S_GMCL_FEED_BEGIN() {}
void NetworkSession::S_GMCL_MERCENARY_ACTIVITY_INFO(::GmClProto::t_GmClMercenaryActivityInfo tMercenaryActivityInfo, bool isEmpty) {}
void NetworkSession::S_GMCL_BATTLE_COLLISION_SYMBOL(::GmClProto::t_AreaUID areaUID, ::GmClProto::t_MapPos tPos, int iDirection, ::GmClProto::t_SymbolUID tSymbolUID, unsigned int uSymbolID) {}
void NetworkSession::S_GMCL_BATTLE_PARTY_MEMBER_ENCOUNT(::GmClProto::t_AreaUID areaUID, ::GmClProto::t_MapPos tPos, ::GmClProto::t_SymbolUID tSymbolUID, unsigned int uSymbolID, int iBattleInRange) {}
void NetworkSession::S_GMCL_PVP_BATTLE_ENTRY_CONFIRM_REQ(::GmClProto::ObjectUID requesterUID, ::GmClProto::time_t tEncounterRequestTime) {}
void NetworkSession::S_GMCL_PVP_BATTLE_ENTRY_REQ_RESULT(::GmClProto::ObjectUID objectUID, ::GmClProto::ObjectUID requesterUID, int iResult) {}
void NetworkSession::S_GMCL_BATTLE_INITIALIZE(::GmClProto::t_BattleSystemUID tBattleSystemUID) {}
void NetworkSession::S_GMCL_BATTLE_BOUT_INITIALIZE(::GmClProto::t_BattleSystemUID tBattleSystemUID, ::GmClProto::t_BoutSystemUID tBoutSystemUID, unsigned int uBackGroundID, unsigned int uBackGroundEffectID, unsigned int uBgmID, unsigned int uStartProductionID, int iDeadCount, int iDeadCountTotalLimit) {}
void NetworkSession::S_GMCL_BATTLE_SEQUENTIAL_BOUT_INFO(::GmClProto::t_BattleSystemUID tBattleSystemUID, ::GmClProto::t_BoutSystemUID tBoutSystemUID, unsigned int uBoutCount, ::GmClProto::t_BattleMilestoneInfo tBattleMilestoneInfo) {}
void NetworkSession::S_GMCL_BATTLE_BOUT_REMAINLIFE_INFO(::GmClProto::t_BoutCharUID tBoutCharUID, int iMaxRemainLife, int iNowRemainLife) {}
void NetworkSession::S_GMCL_BATTLE_BOUTCHAR_APPEAR(::GmClProto::t_BoutSystemUID tBoutSystemUID, ::GmClProto::t_BoutCharUID tBoutCharUID, ::GmClProto::t_CharShape tCharShape, unsigned int uMotionObjectID, ::tavol::string strName, ::GmClProto::name_prefix_t strNamePrefix, ::GmClProto::e_BattleCharElemental eElemental, ::GmClProto::t_BoutCharStatus tBoutCharStatus, ::GmClProto::t_BoutCharAdditionalInfo tAdditionalInfo, ::GmClProto::t_BattlePosition tBattlePosition, ::GmClProto::e_BattleDirection eDirection, ::GmClProto::t_BattleGroupUID tBattleGroupUID, ::GmClProto::t_BoutCharSkillParameter tSkillParameter, ::GmClProto::t_BattleAppearStatus tBattleAppearStatus) {}
void NetworkSession::S_GMCL_BATTLE_SEQUENCER_INITIALIZE(::GmClProto::t_BoutSystemUID tBoutSystemUID, ::GmClProto::t_SequenceTime tRealTime, ::GmClProto::t_SequenceTime tPlayTime, int iTimeScale) {}
void NetworkSession::S_GMCL_BATTLE_RESULT(::GmClProto::t_BattleSystemUID tBattleSystemUID, ::GmClProto::t_BattleResultInfo tBattleResultInfo, unsigned int uBattleResultEffectID) {}
void NetworkSession::S_GMCL_BATTLE_BOUT_EVENT_SEQUENCE_BEGIN(::GmClProto::t_BoutEventSequenceUID tBoutEventSequenceUID, ::GmClProto::t_BoutSystemUID tBoutSystemUID) {}
void NetworkSession::S_GMCL_BATTLE_BOUT_EVENT_SEQUENCE_END(::GmClProto::t_BoutEventSequenceUID tBoutEventSequenceUID) {}
void NetworkSession::S_GMCL_BATTLE_BOUT_EVENT_ENTRY_EFFECT(::GmClProto::t_BoutEventHeader tBoutEventHeader, unsigned int uBattleProductionID, ::GmClProto::t_BoutCharUID tBoutCharUID, ::GmClProto::t_BattlePosition tBattlePosition, ::GmClProto::e_BattleDirection eDirection) {}
void NetworkSession::S_GMCL_BATTLE_BOUT_EVENT_BOUT_STANDBY_TIME(::GmClProto::t_BoutEventHeader tBoutEventHeader, ::GmClProto::t_SequenceTime uStandbyTime) {}
void NetworkSession::S_GMCL_BATTLE_BOUT_EVENT_BOUT_START_COUNTDOWN(::GmClProto::t_BoutEventHeader tBoutEventHeader, ::GmClProto::t_SequenceTime uCountDownTime) {}
void NetworkSession::S_GMCL_BATTLE_BOUT_EVENT_DISAPPEAR(::GmClProto::t_BoutEventHeader tBoutEventHeader, unsigned int uBattleProductionID, ::GmClProto::t_BoutCharUID tBoutCharUID) {}
void NetworkSession::S_GMCL_BATTLE_BOUT_EVENT_CHARGE_SKILL(::GmClProto::t_BoutEventHeader tBoutEventHeader, unsigned int uBattleProductionID, ::GmClProto::t_BoutCharUID tBoutCharUID, ::GmClProto::t_BoutCharStatus tBoutCharStatus, ::GmClProto::arrCharShape equipShapes, unsigned int uMotionObjectID, unsigned int uItemID, ::GmClProto::t_arrBoutCharUID targetCharList, ::GmClProto::t_SequenceTime tChargeStartedTime, ::GmClProto::t_SequenceTime tChargeFinishedTime) {}
void NetworkSession::S_GMCL_BATTLE_BOUT_EVENT_CANCEL_CHARGE(::GmClProto::t_BoutEventHeader tBoutEventHeader, ::GmClProto::t_BoutEventUID tChargeEventUID) {}
void NetworkSession::S_GMCL_BATTLE_BOUT_EVENT_EXECUTE_SKILL(::GmClProto::t_BoutEventHeader tBoutEventHeader, ::GmClProto::t_BoutEventUID tChargeEventUID, unsigned int uBattleProductionID, ::GmClProto::t_BattleSkillExecuteInfo tSkillExecuteInfo, ::GmClProto::t_BoutCharUID executorCUID, ::GmClProto::t_BoutCharStatus tExecutorStatus, ::GmClProto::t_arrBattleSkillTargetEffectInfo arrBattleSkillTargetEffectInfo) {}
void NetworkSession::S_GMCL_BATTLE_BOUT_EVENT_EXECUTE_REACTION_SKILL(::GmClProto::t_BoutEventHeader tBoutEventHeader, unsigned int uBattleProductionID, ::GmClProto::t_BattleSkillExecuteInfo tSkillExecuteInfo, ::GmClProto::t_BoutCharUID executorCUID, ::GmClProto::t_BoutCharUID targetCUID, ::GmClProto::t_arrBattleSkillTargetEffectInfo arrBattleSkillTargetEffectInfo) {}
void NetworkSession::S_GMCL_BATTLE_BOUT_EVENT_SELECT_REACTION_SKILL(::GmClProto::t_BoutEventHeader tBoutEventHeader, ::GmClProto::t_BoutEventUID tReactedEventUID, ::GmClProto::t_BoutCharUID executorCUID, ::GmClProto::t_BoutCharUID targetCUID, ::GmClProto::t_arrBattleReactionSkillInfo reactionSkillList) {}
void NetworkSession::S_GMCL_BATTLE_BOUT_EVENT_RECAST_SKILL(::GmClProto::t_BoutEventHeader tBoutEventHeader, ::GmClProto::t_BoutCharUID tBoutCharUID, ::GmClProto::t_SkillUID tSkillUID, ::GmClProto::t_SequenceTime tCastableTime) {}
void NetworkSession::S_GMCL_BATTLE_BOUT_EVENT_RESET_RECAST_SKILL(::GmClProto::t_BoutEventHeader tBoutEventHeader, ::GmClProto::t_BoutCharUID tBoutCharUID, int iRecastNumerator, int iRecastDenominator) {}
void NetworkSession::S_GMCL_BATTLE_BOUT_EVENT_WAIT_SKILL(::GmClProto::t_BoutEventHeader tBoutEventHeader, ::GmClProto::t_BoutCharUID tBoutCharUID, ::GmClProto::t_SequenceTime tWaitTime) {}
void NetworkSession::S_GMCL_BATTLE_BOUT_EVENT_DEAD(::GmClProto::t_BoutEventHeader tBoutEventHeader, ::GmClProto::t_BoutCharUID tBoutCharUID, unsigned int uBattleProductionID) {}
void NetworkSession::S_GMCL_BATTLE_BOUT_EVENT_REVIVE(::GmClProto::t_BoutEventHeader tBoutEventHeader, ::GmClProto::t_BoutCharUID tBoutCharUID, unsigned int uBattleProductionID) {}
void NetworkSession::S_GMCL_BATTLE_BOUT_EVENT_UPDATE_DEAD_COUNT_LIMIT(::GmClProto::t_BoutEventHeader tBoutEventHeader, int iDeadCount, int iDeadCountTotalLimit) {}
void NetworkSession::S_GMCL_BATTLE_BOUT_EVENT_UPDATE_REMAINLIFE_INFO(::GmClProto::t_BoutEventHeader tBoutEventHeader, ::GmClProto::t_BoutCharUID tBoutCharUID, int iMaxRemainLife, int iNowRemainLife) {}
void NetworkSession::S_GMCL_BATTLE_BOUT_EVENT_DROP(::GmClProto::t_BoutEventHeader tBoutEventHeader, ::GmClProto::t_BoutCharUID tBoutCharUID, ::GmClProto::t_BattleDropResultInfo tBattleDropResultInfo) {}
void NetworkSession::S_GMCL_BATTLE_BOUT_EVENT_STAY_TIME_PENALTY(::GmClProto::t_BoutEventHeader tBoutEventHeader, ::GmClProto::t_BoutCharUID tBoutCharUID, ::GmClProto::t_SequenceTime tEndTime, ::GmClProto::t_SequenceTime tPenaltyTime) {}
void NetworkSession::S_GMCL_BATTLE_BOUT_EVENT_ADD_ENCHANT(::GmClProto::t_BoutEventHeader tBoutEventHeader, ::GmClProto::t_BoutCharUID tBoutCharUID, ::GmClProto::t_BoutCharStatus tBoutCharStatus, ::GmClProto::t_BattleEnchantInfo tEnchantInfo) {}
void NetworkSession::S_GMCL_BATTLE_BOUT_EVENT_REMOVE_ENCHANT(::GmClProto::t_BoutEventHeader tBoutEventHeader, ::GmClProto::t_BoutCharUID tBoutCharUID, ::GmClProto::t_BoutCharStatus tBoutCharStatus, ::GmClProto::t_EnchantUID tEnchantUID) {}
void NetworkSession::S_GMCL_BATTLE_BOUT_EVENT_EFFECT_GENERATED(::GmClProto::t_BoutEventHeader tBoutEventHeader, ::GmClProto::t_BoutCharUID tSelfBoutChar, ::GmClProto::t_BoutCharUID tEffectCasterCharUID, ::GmClProto::t_arrBoutCharUID tEffectTargetCharUID, ::GmClProto::t_arrBoutEffectGenInfo tBoutEffectGenInfo) {}
void NetworkSession::S_GMCL_BATTLE_BOUT_EVENT_STATUS_CHANGED(::GmClProto::t_BoutEventHeader tBoutEventHeader, ::GmClProto::t_BoutCharUID tBoutCharUID, ::GmClProto::t_BoutCharStatus tBoutCharStatus, ::GmClProto::t_arrBoutStatusValueChangedInfo tBoutStatusValueChangedInfo) {}
void NetworkSession::S_GMCL_BATTLE_BOUT_EVENT_SEAL_SKILL(::GmClProto::t_BoutEventHeader tBoutEventHeader, ::GmClProto::t_BoutCharUID tBoutCharUID, ::GmClProto::t_arrSealSkillInfo arrSealSkillInfo) {}
void NetworkSession::S_GMCL_BATTLE_BOUT_EVENT_ADD_SKILL_STATUS_EFFECT(::GmClProto::t_BoutEventHeader tBoutEventHeader, ::GmClProto::t_BoutCharUID tBoutCharUID, ::GmClProto::t_arrSkillStatusEffectEventInfo arrSkillStatusEffectEventInfo) {}
void NetworkSession::S_GMCL_BATTLE_BOUT_EVENT_REMOVE_SKILL_STATUS_EFFECT(::GmClProto::t_BoutEventHeader tBoutEventHeader, ::GmClProto::t_BoutCharUID tBoutCharUID, ::GmClProto::t_arrSkillStatusEffectEventInfo arrSkillStatusEffectEventInfo) {}
void NetworkSession::S_GMCL_BATTLE_BOUT_EVENT_PLAY_SKILL_STATUS_EFFECT(::GmClProto::t_BoutEventHeader tBoutEventHeader, ::GmClProto::t_BoutCharUID tBoutCharUID, ::GmClProto::t_arrPlaySkillStatusEffectEventInfo arrPlaySkillStatusEffectEventInfo) {}
void NetworkSession::S_GMCL_BATTLE_BOUT_EVENT_CHAR_TARGET_LOCK(::GmClProto::t_BoutEventHeader tBoutEventHeader, ::GmClProto::t_BoutCharUID tLockCharUID, ::GmClProto::t_BoutCharUID tTargetUID) {}
void NetworkSession::S_GMCL_BATTLE_BOUT_EVENT_CHAR_TARGET_UNLOCK(::GmClProto::t_BoutEventHeader tBoutEventHeader, ::GmClProto::t_BoutCharUID tUnlockCharUID) {}
void NetworkSession::S_GMCL_BATTLE_BOUT_EVENT_START_CONTINUE(::GmClProto::t_BoutEventHeader tBoutEventHeader, ::GmClProto::t_BoutCharUID tBoutCharUID, int iPrice) {}
void NetworkSession::S_GMCL_BATTLE_BOUT_EVENT_END_CONTINUE(::GmClProto::t_BoutEventHeader tBoutEventHeader, ::GmClProto::t_BoutCharUID tBoutCharUID) {}
void NetworkSession::S_GMCL_BATTLE_BOUT_EVENT_START_CONTINUE_COUNTDOWN(::GmClProto::t_BoutEventHeader tBoutEventHeader, ::GmClProto::t_BoutCharUID tBoutCharUID, ::GmClProto::t_SequenceTime tFinishTime) {}
void NetworkSession::S_GMCL_BATTLE_BOUT_EVENT_END_CONTINUE_COUNTDOWN(::GmClProto::t_BoutEventHeader tBoutEventHeader, ::GmClProto::t_BoutCharUID tBoutCharUID) {}
void NetworkSession::S_GMCL_BATTLE_BOUT_EVENT_START_GIVE_UP(::GmClProto::t_BoutEventHeader tBoutEventHeader, ::GmClProto::t_BoutCharUID tBoutCharUID, ::GmClProto::t_SequenceTime tElapsedTime) {}
void NetworkSession::S_GMCL_BATTLE_BOUT_EVENT_END_GIVE_UP(::GmClProto::t_BoutEventHeader tBoutEventHeader, ::GmClProto::t_BoutCharUID tBoutCharUID) {}
void NetworkSession::S_GMCL_BATTLE_BOUT_EVENT_START_STALEMATE(::GmClProto::t_BoutEventHeader tBoutEventHeader, ::GmClProto::t_BoutCharUID tBoutCharUID) {}
void NetworkSession::S_GMCL_BATTLE_BOUT_PLAY_BATTLEPRODUCTION_EVENT(::GmClProto::t_BoutEventHeader tBoutEventHeader, ::GmClProto::t_arrBattleProductionPlayInfo arrBattleProductionPlayInfo) {}
void NetworkSession::S_GMCL_BATTLE_BOUT_EVENT_BOUT_RESULT(::GmClProto::t_BoutEventHeader tBoutEventHeader, ::GmClProto::t_BattleResultInfo tBattleResultInfo) {}
void NetworkSession::S_GMCL_BATTLE_BOUT_EVENT_BOUT_FINISH(::GmClProto::t_BoutEventHeader tBoutEventHeader) {}
void NetworkSession::S_GMCL_BATTLE_ITEM_SKILL_LIST(::GmClProto::t_BoutCharUID tBoutCharUID, ::GmClProto::t_ItemUID tItemUID, ::GmClProto::t_BattleItemInfo tBattleItemInfo, ::GmClProto::t_arrBattleSkillDetailInfo arrBattleSkillDetailInfo) {}
void NetworkSession::S_GMCL_BATTLE_ESCAPE_SKILL(::GmClProto::t_BoutCharUID tBoutCharUID, ::GmClProto::t_BattleSkillDetailInfo tEscapeSkillInfo) {}
void NetworkSession::S_GMCL_BATTLE_STAY_TIME(::GmClProto::t_BoutCharUID tBoutCharUID, ::GmClProto::t_SequenceTime tStartTime, ::GmClProto::t_SequenceTime tEndTime) {}
void NetworkSession::S_GMCL_ADVERTISED_APPLICATION_REWARD_UPDATE(::GmClProto::t_AdvertisedApplicationRewardInfo tRewardInfo) {}
void NetworkSession::S_GMCL_LOAD_ALL_FAVORITES(::GmClProto::fav_result status, unsigned int max_size, ::GmClProto::fav_sets favorites) {}
void NetworkSession::S_GMCL_MAX_FAVORITE_PVP_EQUIPMENTS(unsigned int max_size) {}
void NetworkSession::S_GMCL_NOTIFY_PVP_PARAMETERS(unsigned int max_total_item_cost) {}
void NetworkSession::S_GMCL_NOTIFY_PVP_ELEMENT(::GmClProto::element_type element) {}
void NetworkSession::S_GMCL_LOAD_WEAPON_ORDER(::GmClProto::weapon_order items) {}
void NetworkSession::S_GMCL_NOTIFY_FUSION_CAMPAIGN_BONUS(::GmClProto::grow_coef grow, ::GmClProto::extend_coef extend, ::GmClProto::evolve_coef evolve, ::GmClProto::derive_coef derive, unsigned int gems_required_to_lotcore) {}
void NetworkSession::S_GMCL_NOTIFY_BOX_CAPACITY(unsigned int box_type, unsigned int capacity, unsigned int max_capacity) {}
void NetworkSession::S_GMCL_NOTIFY_THEY_ARE_INVITED_TO_THE_CHATGROUP(::GmClProto::destinations groups) {}
void NetworkSession::S_GMCL_NOTIFY_THEY_ARE_KICKED_FROM_THE_CHATGROUP(::GmClProto::destinations groups) {}
void NetworkSession::S_GMCL_NOTIFY_YOU_ARE_INVITED_TO_THE_CHATGROUP(::GmClProto::destinations groups) {}
void NetworkSession::S_GMCL_NOTIFY_YOU_ARE_KICKED_FROM_THE_CHATGROUP(::GmClProto::destinations groups) {}
void NetworkSession::S_GMCL_NOTIFY_CHATGROUP(::GmClProto::destinations groups) {}
void NetworkSession::S_GMCL_NOTIFY_MAX_GROUP_CHAT_GROUPS(unsigned int count) {}
void NetworkSession::S_GMCL_NOTIFY_MAX_GROUP_CHAT_MEMBERS(unsigned int count) {}
void NetworkSession::S_GMCL_NOTIFY_INFORMATION_MESSAGE(::tavol::string strMessage, int notify_kind) {}
void NetworkSession::S_GMCL_WARP_TIPS_MESSAGE(::GmClProto::t_WarpTipsMessageArray data) {}
void NetworkSession::S_GMCL_WHAT_YOU_GET_FOR_THE_CODE(unsigned int request_id, ::GmClProto::gift_descriptions description) {}
void NetworkSession::S_GMCL_NOTIFY_ITEM_EXP2LEVEL_TABLE(::GmClProto::item_exp2level_table table) {}
void NetworkSession::S_GMCL_NOTIFY_SKILL_DERIVING_RATIO_TABLE(::GmClProto::skill_deriving_ratio_table table) {}
void NetworkSession::S_GMCL_NOTIFY_DEPOSIT_BONUS_TABLE(::GmClProto::t_GmDepositBonusRows rows) {}
void NetworkSession::S_GMCL_UPDATE_USER_POINT_AFTER_PURCHASE_FOR_IOS(::GmClProto::e_GmUserPointAfterPurchaseResult result, unsigned int point, unsigned int free_point, unsigned int reserved, ::GmClProto::t_GmClInAppPurchaseInfoForIos purchaseInfo) {}
void NetworkSession::S_GMCL_UPDATE_USER_POINT_AFTER_PURCHASE_FOR_ANDROID(::GmClProto::e_GmUserPointAfterPurchaseResult result, unsigned int point, unsigned int free_point, unsigned int reserved, ::GmClProto::t_GmClInAppPurchaseInfoForAndroid purchaseInfo) {}
void NetworkSession::S_GMCL_WEATHER_COUNT(unsigned int count) {}
void NetworkSession::S_GMCL_WEATHER(unsigned int area_id, unsigned int weather_id) {}
void NetworkSession::C_GMCL_ACCOUNT_ZONEIN_REQ_Response(int result) {}
void NetworkSession::C_GMCL_CHAR_DELETE_REQ_Response(int iSlotNo, int iDeleteTime) {}
void NetworkSession::C_GMCL_CHAR_DELETE_CANCEL_REQ_Response(int iSlotNo, int iDeleteTime) {}
void NetworkSession::C_GMCL_CHAT_CH_SEND_REQ_Response(::GmClProto::e_GmClChatSendError error) {}
void NetworkSession::C_GMCL_CHATFILTER_CHECK_REQ_Response(::tavol::string message, bool bCheckResult) {}
void NetworkSession::C_GMCL_CHAT_SEND_REQ_Response(::GmClProto::e_GmClChatSendResult result) {}
void NetworkSession::C_GMCL_STAMP_SEND_REQ_Response(unsigned int request_id, ::GmClProto::chat_result result) {}
void NetworkSession::C_GMCL_SET_NAME_PREFIX_Response(unsigned int request_id, ::GmClProto::chat_result result) {}
void NetworkSession::C_GMCL_UPDATE_CHAT_GROUP_ATTRIBUTES_Response(unsigned int request_id, ::GmClProto::chat_result status) {}
void NetworkSession::C_GMCL_ACTIVE_ENEMY_TARGET_Response(::GmClProto::ObjectUID uid, ::GmClProto::e_ActiveEnemyResult result) {}
void NetworkSession::C_GMCL_CHANGE_OBJECT_STATE_REQ_Response(unsigned int iResult) {}
void NetworkSession::C_GMCL_OBJECT_PARAM_REQ_Response(::GmClProto::t_CUID cuid, ::GmClProto::t_ObjectParamOne param) {}
void NetworkSession::C_GMCL_CHAR_PROFILE_UPDATE_Response(::GmClProto::e_GmClCharProfileResult result, ::tavol::string profileTextOut) {}
void NetworkSession::C_GMCL_MODIFY_INTRODUCE_REQ_Response(int iResult) {}
void NetworkSession::C_GMCL_CHANGE_EVENT_FLAG_Response(int success, unsigned int flagnumber, bool state) {}
void NetworkSession::C_GMCL_UPDATE_EVENT_FLAGS_Response(int success) {}
void NetworkSession::C_GMCL_CHAR_TALK_REQ_Response(int iResult) {}
void NetworkSession::C_GMCL_WORLD_MAP_REQ_Response(int iResult) {}
void NetworkSession::C_GMCL_FIELD_INFO_REQ_Response(int fieldID, int minLevel, int maxLevel, unsigned int comfortCount, ::tavol::string caption, ::GmClProto::MapChannelInfoArray channelInfoArray) {}
void NetworkSession::C_GMCL_ZONEIN_REQ_Response(::GmClProto::t_WarpUID wuid, int iResult) {}
void NetworkSession::C_GMCL_PVP_ITEM_INFO_Response(unsigned int request_id, ::GmClProto::item_result result, ::GmClProto::t_ItemInfoOne item) {}
void NetworkSession::C_GMCL_GET_IMAGINARY_ITEMS_Response(unsigned int request_id, ::GmClProto::item_result result, ::GmClProto::imaginary_items_with_result items) {}
void NetworkSession::C_GMCL_LOT_CORE_Response(unsigned int request_id, ::GmClProto::item_result result, ::GmClProto::t_ItemInfoOne detail) {}
void NetworkSession::C_GMCL_LOT_CORE_FOR_GEMS_Response(unsigned int request_id, ::GmClProto::item_result result, ::GmClProto::t_ItemInfoOne detail) {}
void NetworkSession::C_GMCL_GET_CORE_CANDIDATES_Response(unsigned int request_id, unsigned int index, unsigned int max, ::GmClProto::item_result result, ::GmClProto::lotcore_table_t table_type, ::GmClProto::core_names names) {}
void NetworkSession::C_GMCL_MOVE_TO_GARAGE_Response(unsigned int request_id, ::GmClProto::item_results result, ::GmClProto::item_uids uids) {}
void NetworkSession::C_GMCL_MOVE_TO_ACCOMPLISHED_ITEM_GARAGE_Response(unsigned int request_id, ::GmClProto::item_result result, ::GmClProto::item_uids uids) {}
void NetworkSession::C_GMCL_MOVE_FROM_GARAGE_Response(unsigned int request_id, ::GmClProto::item_results result, ::GmClProto::item_uids uids) {}
void NetworkSession::C_GMCL_MOVE_FROM_ACCOMPLISHED_ITEM_GARAGE_Response(unsigned int request_id, ::GmClProto::item_result result, ::GmClProto::item_uids uids) {}
void NetworkSession::C_GMCL_GET_ITEMS_IN_THE_GARAGE_Response(unsigned int request_id, unsigned int fragment_index, unsigned int fragment_count, ::GmClProto::item_result result, ::GmClProto::imaginary_items_with_result items) {}
void NetworkSession::C_GMCL_SYNC_GARAGE_CREATE_SNAPSHOT_Response(unsigned int request_id, ::GmClProto::item_result result, unsigned int session_id, unsigned int block_count) {}
void NetworkSession::C_GMCL_SYNC_GARAGE_FETCH_SNAPSHOT_Response(unsigned int request_id, ::GmClProto::item_result result, ::GmClProto::imaginary_items_with_result items) {}
void NetworkSession::C_GMCL_SYNC_GARAGE_DELETE_SNAPSHOT_Response(unsigned int request_id, ::GmClProto::item_result result) {}
void NetworkSession::C_GMCL_SYNC_ACCOMPLISHED_ITEM_GARAGE_CREATE_SNAPSHOT_Response(unsigned int request_id, ::GmClProto::item_result result, unsigned int session_id, unsigned int block_count) {}
void NetworkSession::C_GMCL_SYNC_ACCOMPLISHED_ITEM_GARAGE_FETCH_SNAPSHOT_Response(unsigned int request_id, ::GmClProto::item_result result, ::GmClProto::imaginary_items_with_uids items) {}
void NetworkSession::C_GMCL_SYNC_ACCOMPLISHED_ITEM_GARAGE_DELETE_SNAPSHOT_Response(unsigned int request_id, ::GmClProto::item_result result) {}
void NetworkSession::C_GMCL_GET_AVAILABLE_SIXTH_SENSES_Response(unsigned int request_id, ::GmClProto::item_result result, ::GmClProto::sixth_senses_t list) {}
void NetworkSession::C_GMCL_CHANGE_EQUIPPED_SIXTH_SENSES_Response(unsigned int request_id, ::GmClProto::item_result result) {}
void NetworkSession::C_GMCL_GET_SIXTH_SENSE_STATUS_Response(unsigned int request_id, ::GmClProto::item_result result, ::GmClProto::sixth_sense_status_list status) {}
void NetworkSession::C_GMCL_BANK_ITEM_DETAIL_REQ_Response(::GmClProto::t_CUID cuid, int iResult, ::GmClProto::t_ItemUID uid) {}
void NetworkSession::C_GMCL_EXPAND_BANK_PLAN_REQ_Response(::GmClProto::e_GmClPaymentResult result, ::tavol::string planname, ::GmClProto::t_ExpandBankPlanList listPlan) {}
void NetworkSession::C_GMCL_EXPAND_BANK_REQ_Response(::GmClProto::e_GmClPaymentResult result) {}
void NetworkSession::C_GMCL_ITEM_DETAIL_REQ_Response(int iResult, int iBoxType, ::GmClProto::t_ItemUID uid) {}
void NetworkSession::C_GMCL_SKILL_DETAIL_REQ_Response(int iRequestID, int iSkillID, bool isFind, ::GmClProto::t_SkillDetail detail) {}
void NetworkSession::C_GMCL_ITEM_USE_REQ_Response(int iResult) {}
void NetworkSession::C_GMCL_ITEM_MOVE_REQ_Response(int iResult) {}
void NetworkSession::C_GMCL_ITEM_TRUSH_REQ_Response(int iResult) {}
void NetworkSession::C_GMCL_ITEM_EQUIP_CHECK_REQ_Response(int iResult, ::GmClProto::t_GmBasicStatus tChangeValue, ::GmClProto::t_arrItemUID arrUnequipItems, int OverallPower) {}
void NetworkSession::C_GMCL_ITEM_PROTECT_REQ_Response(int result, int iBox) {}
void NetworkSession::C_GMCL_ITEM_UNPROTECT_REQ_Response(int result, int iBox) {}
void NetworkSession::C_GMCL_ITEM_MULTIPLE_PROTECT_REQ_Response(unsigned int request_id, ::GmClProto::protect_result result) {}
void NetworkSession::C_GMCL_JOB_CHANGE_REQ_Response(int iResult) {}
void NetworkSession::C_GMCL_COMMUNITY_QUEST_WARP_REQ_Response(int result) {}
void NetworkSession::C_GMCL_PARTY_LEAVE_REQ_Response(::GmClProto::t_GmPartyUID partyUID, int result) {}
void NetworkSession::C_GMCL_PARTY_DISSOLVE_REQ_Response(::GmClProto::t_GmPartyUID partyUID, int result) {}
void NetworkSession::C_GMCL_PARTY_CHANGE_MEMBER_MAX_NUM_REQ_Response(::GmClProto::t_GmPartyUID partyUID, unsigned int uCurrentMemberMaxNum, int result) {}
void NetworkSession::C_GMCL_FRIEND_ADD_REQ_Response(int result) {}
void NetworkSession::C_GMCL_FRIEND_LIST_ADD_REQ_Response(int result) {}
void NetworkSession::C_GMCL_FRIEND_DELETE_REQ_Response(int result) {}
void NetworkSession::C_GMCL_FAVORITE_FRIEND_REGISTER_REQ_Response(int result) {}
void NetworkSession::C_GMCL_FAVORITE_FRIEND_UNREGISTER_REQ_Response(int result) {}
void NetworkSession::C_GMCL_QUEST_ENCHANT_ADD_REQ_Response(int result) {}
void NetworkSession::C_GMCL_TW_QUEST_ENCHANT_ADD_REQ_Response(int result) {}
void NetworkSession::C_GMCL_QUEST_ACCEPT_REQ_Response(int request_kind, ::GmClProto::t_QuestIssueUID issued_uid, int result_bit, ::GmClProto::t_QuestStringArray result_message) {}
void NetworkSession::C_GMCL_TW_QUEST_ACCEPT_REQ_Response(int request_kind, ::GmClProto::t_QuestIssueUID issued_uid, int result_bit, ::GmClProto::t_QuestStringArray result_message) {}
void NetworkSession::C_GMCL_QUEST_ACCEPT_CONDITION_CHECK_Response(::GmClProto::t_QuestIssueUID uid, int result, ::GmClProto::t_QuestStringArray result_message) {}
void NetworkSession::C_GMCL_QUEST_RETIRE_REQ_Response(::GmClProto::t_QuestUID uid, int result) {}
void NetworkSession::C_GMCL_QUEST_TROPHY_COLLECT_REQ_Response(::GmClProto::e_QuestTrophyCollectKind kind, ::GmClProto::t_QuestUID uid, int item_id, int item_cnt, int result) {}
void NetworkSession::C_GMCL_QUEST_START_VOYAGE_Response(int result) {}
void NetworkSession::C_GMCL_BUY_ITEM_REQ_Response(::GmClProto::e_GmClBuyResult result, unsigned int ulUnitType) {}
void NetworkSession::C_GMCL_SELL_ITEM_REQ_Response(::GmClProto::e_GmClSellResult result) {}
void NetworkSession::C_GMCL_SHOPITEM_DETAIL_REQ_Response(int iResult, unsigned int iReItemID) {}
void NetworkSession::C_GMCL_SHOPITEM_FITTING_REQ_Response(int iResult, ::GmClProto::t_arrFittingItem arrItems, ::GmClProto::t_CharShape shape) {}
void NetworkSession::C_GMCL_AVATARVIEWER_PREVIEW_REQ_Response(int iResult, ::GmClProto::arrCharShape arrShape, ::GmClProto::t_PreviewItem arrItems) {}
void NetworkSession::C_GMCL_BLACKLIST_APPEND_REQ_Response(int iResult, ::GmClProto::t_Black black) {}
void NetworkSession::C_GMCL_BLACKLIST_DELETE_REQ_Response(int iResult, ::GmClProto::t_CUID cuid) {}
void NetworkSession::C_GMCL_PAYMENT_AUTOHEAL_PLAN_REQ_Response(::GmClProto::e_GmClPaymentResult result, ::GmClProto::t_PaymentAutoHealPlanList listPlan) {}
void NetworkSession::C_GMCL_PAYMENT_AUTOHEAL_REQ_Response(::GmClProto::e_GmClPaymentResult result) {}
void NetworkSession::C_GMCL_PAYMENT_EXP_PLAN_REQ_Response(::GmClProto::e_GmClPaymentResult result, ::GmClProto::t_PaymentExpPlanList listPlan) {}
void NetworkSession::C_GMCL_PAYMENT_EXP_REQ_Response(::GmClProto::e_GmClPaymentResult result) {}
void NetworkSession::C_GMCL_PAYMENT_HEAL_ENERGY_POINT_INFO_REQ_Response(int result, int point, int price) {}
void NetworkSession::C_GMCL_PAYMENT_USE_HEAL_ENERGY_POINT_REQ_Response(int result) {}
void NetworkSession::C_GMCL_TW_PAYMENT_USE_HEAL_ENERGY_POINT_REQ_Response(int result) {}
void NetworkSession::C_GMCL_PAYMENT_EXPAND_INVENTORY_INFO_REQ_Response(int result, int price, int expand_num, int now_capacity, int expandable_capacity) {}
void NetworkSession::C_GMCL_PAYMENT_EXPAND_INVENTORY_REQ_Response(int result, int expand_num) {}
void NetworkSession::C_GMCL_TW_PAYMENT_EXPAND_INVENTORY_REQ_Response(int result, int expand_num) {}
void NetworkSession::C_GMCL_PAYMENT_CHAR_MODIFY_REQ_Response(int result) {}
void NetworkSession::C_GMCL_TW_PAYMENT_CHAR_MODIFY_REQ_Response(int result) {}
void NetworkSession::C_GMCL_GACHA_LIST_REQ_Response(::GmClProto::t_arrGachaList arrGachaList) {}
void NetworkSession::C_GMCL_GACHA_ITEM_LIST_REQ_Response(int eGachaKind, ::tavol::string strGachaName, ::GmClProto::t_arrGachaItemInfo arrGachaItemInfo) {}
void NetworkSession::C_GMCL_GACHA_ITEM_DETAIL_REQ_Response(int iItemId, ::GmClProto::t_ItemDetail tItemDetail) {}
void NetworkSession::C_GMCL_BOX_GACHA_ITEM_LIST_REQ_Response(unsigned int request_id, ::GmClProto::item_result result, ::GmClProto::box_gacha_item_groups_t items) {}
void NetworkSession::C_GMCL_TICKET_LIST_REQ_Response(::GmClProto::t_arrTicket arrTicket) {}
void NetworkSession::C_GMCL_TICKET_USE_REQ_Response(::GmClProto::e_GmClTicketUseResult eResult, ::GmClProto::t_Ticket tTicket) {}
void NetworkSession::C_GMCL_GIFT_PAGE_REQ_Response(::GmClProto::t_GiftPageInfo giftPageInfo) {}
void NetworkSession::C_GMCL_GIFT_ACCEPT_REQ_Response(::GmClProto::t_GiftUID giftUID, ::GmClProto::e_GmClGiftReceiveKind giftReceiveKind, ::GmClProto::e_GmClGiftResultCode iResult) {}
void NetworkSession::C_GMCL_GIFT_MULTIPLE_REQ_Response(::GmClProto::t_arrGiftReceiveInfoList arrGiftReceiveInfoList, ::GmClProto::e_GmClGiftResultCode iResult) {}
void NetworkSession::C_GMCL_GIFT_MULTIPLE_ACCEPT_REQ_Response(::GmClProto::t_arrGiftAcceptInfoList arrGiftAcceptInfoList, ::GmClProto::e_GmClGiftResultCode iResult) {}
void NetworkSession::C_GMCL_TW_GIFT_MULTIPLE_ACCEPT_REQ_Response(::GmClProto::t_arrGiftAcceptInfoList arrGiftAcceptInfoList, ::GmClProto::e_GmClGiftResultCode iResult) {}
void NetworkSession::C_GMCL_GIFT_HISTORY_PAGE_REQ_Response(::GmClProto::t_GiftHistoryPageInfo giftHistoryPageInfo) {}
void NetworkSession::C_GMCL_GIFT_SELL_REQ_Response(::GmClProto::t_GiftUID giftUID, ::GmClProto::e_GmClGiftReceiveKind giftKind, ::GmClProto::e_GmClGiftResultCode iResult) {}
void NetworkSession::C_GMCL_GIFT_MULTIPLE_SELL_REQ_Response(::GmClProto::t_arrGiftAcceptInfoList arrGiftAcceptInfoList, ::GmClProto::e_GmClGiftResultCode iResult) {}
void NetworkSession::C_GMCL_CLIENT_OPTION_LOAD_REQ_Response(int iResult) {}
void NetworkSession::C_GMCL_CLIENT_OPTION_SAVE_REQ_Response(int iResult, int iDataNo) {}
void NetworkSession::C_GMCL_AVATAR_COLLECTION_INITIALIZE_REQ_Response(int result) {}
void NetworkSession::C_GMCL_AVATAR_COLLECTION_FITTING_REQ_Response(int result, ::GmClProto::t_CUID cuid, ::GmClProto::t_GmClAvatarLayer layer, bool isSimple) {}
void NetworkSession::C_GMCL_AVATAR_COLLECTION_MODIFY_REQ_Response(int result, ::GmClProto::t_GmClAvatarLayer layer) {}
void NetworkSession::C_GMCL_AVATAR_COORDINATE_MODIFY_Response(::GmClProto::e_GmClAvatarCoordinateModifyResult result, ::GmClProto::t_GmClAvatarCoordinateOne data) {}
void NetworkSession::C_GMCL_AVATAR_ITEM_REGIST_INFO_REQ_Response(::GmClProto::t_arrGmClAvatarItemRegistInfoResult result) {}
void NetworkSession::C_GMCL_AVATAR_ITEM_REGIST_REQ_Response(::GmClProto::t_arrGmClAvatarItemRegistResult result) {}
void NetworkSession::C_GMCL_BATTLE_ENTRY_REQ_Response(::GmClProto::t_AreaUID areaUID, ::GmClProto::t_SymbolUID tSymbolUID, int iResult) {}
void NetworkSession::C_GMCL_PVP_BATTLE_ENTRY_REQ_Response(::GmClProto::t_AreaUID areaUID, ::GmClProto::ObjectUID objectUID, int iResult) {}
void NetworkSession::C_GMCL_BATTLE_USE_SKILL_REQ_Response(int iRequestIndex, int iResult) {}
void NetworkSession::C_GMCL_BATTLE_USE_REACTION_SKILL_REQ_Response(int iRequestIndex, int iResult) {}
void NetworkSession::C_GMCL_BATTLE_USE_CONTINUE_SKILL_REQ_Response(int iRequestIndex, int iResult) {}
void NetworkSession::C_GMCL_BATTLE_USE_GIVE_UP_REQ_Response(int iRequestIndex, int iResult) {}
void NetworkSession::C_GMCL_BATTLE_STALEMATE_REQ_Response(int iRequestIndex, int iResult) {}
void NetworkSession::C_GMCL_BATTLE_CHANGE_USE_SKILL_MODE_REQ_Response(int iNowServerMode, int iResult) {}
void NetworkSession::C_GMCL_ADVERTISED_APPLICATION_Response(::GmClProto::t_AdvertisedApplicationResponseInfo tResponseInfo) {}
void NetworkSession::C_GMCL_STORE_SET_IN_FAVORITES_Response(unsigned int request_id, ::GmClProto::fav_result status) {}
void NetworkSession::C_GMCL_STORE_FAVORITE_SET_NAME_Response(unsigned int request_id, ::GmClProto::fav_result status) {}
void NetworkSession::C_GMCL_REMOVE_SET_IN_FAVORITES_Response(unsigned int request_id, ::GmClProto::fav_result status) {}
void NetworkSession::C_GMCL_EQUIP_SET_IN_FAVORITES_Response(unsigned int request_id, ::GmClProto::fav_result status, ::GmClProto::fav_items failed_items) {}
void NetworkSession::C_GMCL_PREVIEW_FAVORITES_Response(unsigned int request_id, ::GmClProto::fav_result status, ::GmClProto::t_GmBasicStatus expected_status, ::GmClProto::arrCharShape expected_appearance) {}
void NetworkSession::C_GMCL_STORE_PVP_EQUIPMENTS_Response(unsigned int request_id, ::GmClProto::item_result status) {}
void NetworkSession::C_GMCL_GET_PVP_EQUIPMENTS_Response(unsigned int request_id, ::GmClProto::item_result status, ::GmClProto::pvp_equipment equipment) {}
void NetworkSession::C_GMCL_STORE_WEAPON_ORDER_Response(::GmClProto::weapon_order_result status) {}
void NetworkSession::C_GMCL_ESTIMATE_FUSION_RESULT_Response(unsigned int request_id, ::GmClProto::fusion_result status, ::GmClProto::fusion_result_subject status_subject, ::GmClProto::fusion_result_detail status_detail, unsigned int polo, unsigned int gem, ::GmClProto::fusion_estimation_list detail) {}
void NetworkSession::C_GMCL_FUSION_Response(unsigned int request_id, ::GmClProto::fusion_result status, ::GmClProto::fusion_result_subject status_subject, ::GmClProto::fusion_result_detail status_detail, ::GmClProto::detailed_item_list detail) {}
void NetworkSession::C_GMCL_ESTIMATE_DERIVE_RESULT_Response(unsigned int request_id, ::GmClProto::fusion_result status, ::GmClProto::fusion_result_subject status_subject, ::GmClProto::fusion_result_detail status_detail, unsigned int polo, unsigned int gem, ::GmClProto::derive_estimation detail) {}
void NetworkSession::C_GMCL_DERIVE_Response(unsigned int request_id, ::GmClProto::fusion_result status, ::GmClProto::fusion_result_subject status_subject, ::GmClProto::fusion_result_detail status_detail, ::GmClProto::detailed_item_list detail) {}
void NetworkSession::C_GMCL_WRITEBACK_FUSION_RESULT_Response(unsigned int request_id, ::GmClProto::fusion_result status, ::GmClProto::fusion_result_subject status_subject, ::GmClProto::fusion_result_detail status_detail) {}
void NetworkSession::C_GMCL_ABANDON_FUSION_RESULT_Response(unsigned int request_id, ::GmClProto::fusion_result status, ::GmClProto::fusion_result_subject status_subject, ::GmClProto::fusion_result_detail status_detail, ::GmClProto::t_arrItemInfoOne affected_items) {}
void NetworkSession::C_GMCL_AUX_EQUIPMENT_EFFECT_RATIO_Response(unsigned int request_id, ::GmClProto::item_result result, ::GmClProto::t_GmBasicStatusRatio value) {}
void NetworkSession::C_GMCL_CREATE_CHATGROUP_Response(unsigned int request_id, ::GmClProto::chat_result result) {}
void NetworkSession::C_GMCL_LEAVE_CHATGROUP_Response(unsigned int request_id, ::GmClProto::chat_result result) {}
void NetworkSession::C_GMCL_INVITE_TO_CHAT_GROUP_Response(unsigned int request_id, ::GmClProto::dialog_result status) {}
void NetworkSession::C_GMCL_USE_CAMPAIGN_CODE_Response(unsigned int request_id, ::GmClProto::campaign_code_result status) {}
void NetworkSession::C_GMCL_POST_DIALOG_ANSWER_Response(unsigned int request_id, ::GmClProto::dialog_result status) {}
void NetworkSession::C_GMCL_INVITE_TO_PARTY_Response(unsigned int request_id, ::GmClProto::dialog_result status) {}
void NetworkSession::C_GMCL_APPLY_TO_PARTY_Response(unsigned int request_id, ::GmClProto::dialog_result status) {}
void NetworkSession::C_GMCL_SUBMIT_CHAR_LOCATION_Response(::GmClProto::e_GmClLocationResults result) {}
void NetworkSession::C_GMCL_SEARCH_LOCATION_BONUS_Response(int request_id, ::GmClProto::e_GmClLocationBonusResults result, ::GmClProto::t_CUIDList characters, ::GmClProto::t_LocationBonus bonuses) {}
void NetworkSession::C_GMCL_COLLABO_BRYX_REWARD_REQ_Response(int request_id, ::GmClProto::e_collabo_bryx_reward_result result_value) {}
void NetworkSession::C_GMCL_WEATHER_DETAIL_Response(unsigned int request_id, ::GmClProto::weather_result result, ::GmClProto::weather_table_t weather) {}

} // namespace jqv
