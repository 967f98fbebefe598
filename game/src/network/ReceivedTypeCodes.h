/*
 * Lists the numbers that mark each kind of message. A receiver sets one with setTypeCode before
 * dispatching, and whoever gets the object can then read its kind without knowing its class. The
 * compiler does not reject two constants with the same value, so check the whole list before
 * adding one.
 */
#pragma once

namespace jqv {

// The type codes the receivers stamp on the messages they make, so that a manager tells the kinds of
// NetworkObject apart by number. Each is unique.
constexpr int kPlayerAppearTypeCode = 1;
constexpr int kNpcAppearTypeCode = 2;
constexpr int kEnemyAppearTypeCode = 3;
constexpr int kWarpEffectAppearTypeCode = 4;
constexpr int kBattleEffectAppearTypeCode = 5;
constexpr int kBattleEffectUpdateTypeCode = 6;
constexpr int kPlayerFieldNameUpdateTypeCode = 7;
constexpr int kWarpRequestTypeCode = 8;
constexpr int kAreaEnterTypeCode = 9;
constexpr int kWarpFinishTypeCode = 10;
// The numbering has gaps: 11 and 13 have no constant here, so a code cannot be worked out by
// counting lines.
constexpr int kCharShapeTypeCode = 12;
constexpr int kMoveReqTypeCode = 14;
constexpr int kPosModifyTypeCode = 15;
constexpr int kObjectPvPInfoTypeCode = 16;
constexpr int kCharacterDisapperTypeCode = 17;
constexpr int kBattleEntryTypeCode = 18;
constexpr int kPvPBattleEntryTypeCode = 19;
constexpr int kPvPBattleEntryConfirmTypeCode = 20;
constexpr int kPvPBattleEntryResultTypeCode = 21;
constexpr int kPartyMemberEncountTypeCode = 22;
constexpr int kActiveEnemyTargetTypeCode = 23;
constexpr int kNotifyActiveEnemyStateTypeCode = 24;
constexpr int kNotifyPvPBattleRecordTypeCode = 25;
// Jumps from 25 to 60, and then to 64 for the quest codes.
constexpr int kChangeSkillUseModeTypeCode = 60;
constexpr int kQuestInfoBaseTypeCode = 64;
constexpr int kQuestStateInitTypeCode = 65;
constexpr int kQuestStateBeginEventTypeCode = 66;
constexpr int kQuestStateProgressStartTypeCode = 67;
constexpr int kQuestStateProgressUpdateTypeCode = 68;
constexpr int kQuestStateEndEventTypeCode = 69;
constexpr int kQuestStateIntermissionTypeCode = 70;
constexpr int kQuestStateResultTypeCode = 71;
constexpr int kQuestStateResultTrophyTypeCode = 72;
constexpr int kQuestStateReturnTypeCode = 73;
constexpr int kQuestStateEndTypeCode = 74;
constexpr int kQuestAcceptResponseTypeCode = 75;
// 76 and 78 have no constant, so the accept, retire and trophy codes are 75, 77 and 79.
constexpr int kQuestRetireResponseTypeCode = 77;
constexpr int kQuestTrophyInfoTypeCode = 79;
constexpr int kQuestStartVoyageTypeCode = 80;
constexpr int kQuestFieldInfoTypeCode = 81;
constexpr int kQuestEnchantAddTypeCode = 82;
constexpr int kCommunityQuestWarpTypeCode = 85;
// The friend replies go through one shared helper, which takes the code as an argument, so each
// caller must pass the one that fits its message class.
constexpr int kFriendAddTypeCode = 86;
constexpr int kFriendAddListTypeCode = 87;
constexpr int kFriendDeleteTypeCode = 88;
constexpr int kFavoriteFriendRegisterTypeCode = 89;
constexpr int kFavoriteFriendUnRegisterTypeCode = 90;
// Leaving and dissolving use the same message class, so this code and the next are what separate
// the two on the object itself.
constexpr int kPartyLeaveTypeCode = 93;
constexpr int kPartyDissolveTypeCode = 94;
constexpr int kPartyChangeMaxMemberTypeCode = 95;
constexpr int kFusionEstimateTypeCode = 96;
constexpr int kFusionTypeCode = 97;
constexpr int kFusionWritebackTypeCode = 98;
constexpr int kFusionDeriveEstimateTypeCode = 99;
constexpr int kDeriveTypeCode = 100;
constexpr int kFusionAbandonResultTypeCode = 101;
constexpr int kWindowOpenTypeCode = 102;
constexpr int kWindowCloseTypeCode = 103;
constexpr int kGachaListTypeCode = 104;
// 105 has no constant, so this follows 104 directly.
constexpr int kGacha2LotResultTypeCode = 106;
constexpr int kBoxGachaItemListTypeCode = 107;
constexpr int kGiftPageTypeCode = 108;
constexpr int kGiftAcceptResultTypeCode = 109;
constexpr int kGiftMultipleAcceptResultTypeCode = 110;
constexpr int kGiftMultipleSellResultTypeCode = 111;
constexpr int kSerialCodeResultTypeCode = 112;
constexpr int kEmotionInitInfoTypeCode = 113;
// Update is 114 and execute is 115.
constexpr int kEmotionUpdateInfoTypeCode = 114;
constexpr int kEmotionExecInfoTypeCode = 115;
constexpr int kGpsSubmitCharLocationTypeCode = 116;
constexpr int kGpsSearchLocationBonusTypeCode = 117;

} // namespace jqv
