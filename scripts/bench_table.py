#!/usr/bin/env python3
"""Prints each benchmark next to its reference, with the ratio and its target, from the JSON
files the benchmark programs wrote (one program run each, so a pair is always measured together).

A "time" ratio is ours / reference (lower is better, target an upper bound); a "speed" ratio is
reference / ours (higher is better, target a lower bound). Medians are used when repetitions ran.
A benchmark that counts its items (rows, groups, records) also shows its time per item (of the time
it measures: CPU time unless it runs on real time); a pair whose cost is a fixed one per call rather than per item is bounded by that
time (a sixth field, in ns per item) instead of by its ratio.
"""
import json
import sys

# The most a box gacha list of 10 groups may cost per group: twice what a group costs in a list of
# 1000 (about 150 ns), where the list's fixed cost no longer counts.
PER_GROUP_NS = 300

# (program, ours, reference, kind, target[, bound in ns per item])
PAIRS = [
    # At 10 groups the list's fixed cost (the list, its two hash tables and one vector per category)
    # weighs against ten record copies that are cheaper each than a long copy, so that pair is
    # bounded per group.
    *[("bench_gacha_box_list", f"BM_CreateList/10/{c}", f"BM_CopyRecordsFloor/10/{c}", "time", None, PER_GROUP_NS)
      for c in (3, 30)],
    *[("bench_gacha_box_list", f"BM_CreateList/{g}/{c}", f"BM_CopyRecordsFloor/{g}/{c}", "time", 5)
      for g in (100, 1000) for c in (3, 30)],
    ("bench_gacha_box_list", "BM_DrawResultOnList", "BM_HashLookupsFloor", "time", 3),
    *[("bench_core_transport", f"BM_SendStages/{n}", f"BM_SendRawSnappy/{n}", "time", t)
      for n, t in ((16, 4), (100, 2), (1024, 1.25), (65536, 1.25))],
    *[("bench_core_transport", f"BM_ReceiveStages/{n}", f"BM_ReceiveRawSnappy/{n}", "time", t)
      for n, t in ((16, 4), (100, 2), (1024, 1.25), (65536, 1.25))],
    ("bench_core_transport", "BM_LoopbackRoundTrip/iterations:50", "BM_RawTcpEchoRoundTrip", "time", None),
    ("bench_core_json", "TavolJsonParse", "RapidJsonParse", "speed", 0.5),
    *[("bench_core_dispatch", f"BM_DispatcherHandoff/{n}/real_time", f"BM_MutexDequeHandoff/{n}/real_time",
       "speed", 0.8) for n in (100, 1000, 10000)],
    ("bench_resource_load", "BM_ManagerBlockingLoads/real_time", "BM_PlainReads/real_time", "time", 1.25),
    ("bench_resource_load", "BM_ManagerRequestsOfPackMembers/real_time", "BM_PlainReads/real_time", "time", 1.5),
    ("bench_resource_load", "BM_ManagerRequests/real_time", "BM_PlainReads/real_time", "time", 1.5),
    ("bench_resource_dds", "BM_LoadBgra8", "BM_MemcpyFloor", "time", 2),
    ("bench_resource_dds", "BM_DecodeRgba4444AtHalf", "BM_MemcpyFloor", "time", 10),
    ("bench_resource_dds", "BM_DecodeRgb5a1AtHalf", "BM_MemcpyFloor", "time", 10),
    ("bench_resource_patch", "BM_Sha1Own", "BM_Sha1OpenSsl", "speed", 0.5),
    ("bench_resource_patch", "BM_Sha256Own", "BM_Sha256OpenSsl", "speed", 0.3),
    ("bench_resource_patch", "BM_Sha512Own", "BM_Sha512OpenSsl", "speed", 0.6),
    ("bench_resource_patch", "BM_DownloadMemoryEfficient/real_time", "BM_DownloadCurlCommandThenSha1/real_time",
     "speed", 0.95),
    ("bench_protocol_dispatch", "BM_EncodeAndDispatch", "BM_MemcpyOfTheirBytes", "time", None),
    ("bench_flash_draw", "BM_SeekAndDraw100Players", "BM_FrameBudget/manual_time", "time", 1),
    ("bench_field_terrain", "BM_AStarOpenCornerToCorner", "BM_DijkstraOpenCornerToCorner", "time", None),
    ("bench_field_terrain", "BM_AStarMazeCornerToCorner", "BM_DijkstraMazeCornerToCorner", "time", None),
    ("bench_field_terrain", "BM_DrawerBuild256", "BM_FrameBudget/manual_time", "time", None),
    ("bench_field_terrain", "BM_DrawerBuild256", "BM_DrawerBuildFloor256", "time", None),
    ("bench_gui_scroll", "BM_ScrollFrame/rows:10000", "BM_FrameBudget/manual_time", "time", 0.1),
    ("bench_field_actors", "BM_HundredMovingActors", "BM_FrameBudget/manual_time", "time", None),
    ("bench_chat_model", "BM_LogMerge", "BM_LogMergeFloor", "time", 3),
    ("bench_chat_model", "BM_StoreFilingAndCollecting", "BM_StoreFilingAndCollectingFloor", "time", 3),
    ("bench_chat_model", "BM_ShowAnswer", "BM_ShowAnswerParseFloor", "time", 2),
    ("bench_chat_model", "BM_CharInfoQueuing", "BM_CharInfoQueuingFloor", "time", 5),
    *[("bench_item_board_list", f"BM_Rebuild/{n}", f"BM_RebuildFloor/{n}", "time", 5 if n == 1000 else None)
      for n in (100, 1000, 5000)],
    ("bench_item_board_list", "BM_Scroll600Frames/iterations:5", "BM_Scroll600FramesFloor/iterations:5", "time",
     None),
    ("bench_item_list_window", "BM_RefreshAndSelect", "BM_BoardListRebuild", "time", 1.5),
    # Per frame: one rebuild whatever the number of item messages.
    ("bench_item_select_screen", "BM_FrameWithTenItemMessages", "BM_OneRefresh", "time", 1.5),
    *[("bench_item_fusion_grow", f"BM_GrowListBuild/{n}", f"BM_GrowListBuildFloor/{n}", "time", 2)
      for n in (300, 1000, 3000)],
    # Two taps, each at most 5 % of a build.
    ("bench_item_fusion_grow", "BM_GrowTapPair/3000", "BM_GrowListBuild/3000", "time", 0.1),
    ("bench_item_fusion_grow", "BM_BestSelect/3000", "BM_BestSelectFloor/3000", "time", 3),
    ("bench_chat_view", "BM_LongLogFirstLayout", "BM_LongLogFirstLayoutFloor", "time", 1.5),
    ("bench_chat_view", "BM_StampBurstOfNewStamps", "BM_BuildStampIconsFloor", "time", 2),
    ("bench_chat_view", "BM_StampBurstOfKnownStamps", "BM_BuildStampIconsFloor", "time", 1.5),
    ("bench_battle_frame", "BM_BattleFramePopUpsAndDrops", "BM_FrameBudget/manual_time", "time", 0.1),
    ("bench_job_ability", "BM_AbilityAnswer", "BM_AbilityAnswerFloor", "time", 2),
    ("bench_job_ability", "BM_AbilityDetailAnswer", "BM_AbilityDetailAnswerFloor", "time", 2),
    ("bench_item_favorite", "BM_FavoriteRowStatus", "BM_FavoriteRowStatusFloor", "time", 2),
    ("bench_job_ability", "BM_ItemStatusEnhancement", "BM_ItemStatusEnhancementFloor", "time", 3),
    ("bench_battle_frame", "BM_BattleFramePopUpsDropsAndBeads", "BM_FrameBudget/manual_time", "time", 0.1),
    ("bench_garage", "snapshotApply", "snapshotApplyFloor", "time", 1.3),
    ("bench_garage", "workingBoxUpkeep", "workingBoxUpkeepFloor", "time", 2),
    *[("bench_garage", f"boardListRefresh/{n}", f"boardListRefreshFloor/{n}", "time", 2) for n in (100, 1000, 5000)],
    ("bench_garage", "takeOutTap", "takeOutTapFloor", "time", 2),
    ("bench_community_detail", "BM_DetailRefreshUnchanged", "BM_DetailLabelsFloor", "time", 2),
    ("bench_community_detail", "BM_StatusWindowRefreshUnchanged", "BM_StatusWindowLabelsFloor", "time", 2),
    *[("bench_community_ranking", f"BM_RankingAnswer/{n}", f"BM_RankingAnswerParseFloor/{n}", "time",
       2 if n == 500 else None) for n in (10, 100, 500)],
]

SCALE = {"ns": 1.0, "us": 1e3, "ms": 1e6, "s": 1e9}


def load_times(path):
    """Median (or single-run) real time in ns and items per second (or None) per benchmark name."""
    with open(path) as handle:
        report = json.load(handle)
    plain, medians = {}, {}
    for run in report.get("benchmarks", []):
        # Complexity fits (BigO, RMS) carry no time of their own.
        if run.get("error_occurred") or "real_time" not in run:
            continue
        name = run.get("run_name", run["name"])
        measured = (run["real_time"] * SCALE[run.get("time_unit", "ns")], run.get("items_per_second"))
        if run.get("run_type") == "aggregate":
            if run.get("aggregate_name") == "median":
                medians[name] = measured
        else:
            plain.setdefault(name, measured)
    plain.update(medians)
    return plain


def per_item(measured):
    rate = measured[1]
    return 1e9 / rate if rate else None


def format_time(ns):
    for unit, scale in (("s", 1e9), ("ms", 1e6), ("us", 1e3)):
        if ns >= scale:
            return f"{ns / scale:.3g} {unit}"
    return f"{ns:.3g} ns"


def judge(kind, ratio, target, item_ns, item_bound):
    """The target shown and whether it is met."""
    if item_bound is not None:
        if item_ns is None:
            return f"<= {item_bound} ns/item", "no"
        return f"<= {item_bound} ns/item", "yes" if item_ns <= item_bound else "no"
    if target is None:
        return "-", "-"
    if kind == "time":
        return f"<= {target}x", "yes" if ratio <= target else "no"
    return f">= {target}x", "yes" if ratio >= target else "no"


def main(directory):
    times = {}
    rows = []
    for program, ours, reference, kind, target, *item_bound in PAIRS:
        if program not in times:
            try:
                times[program] = load_times(f"{directory}/{program}.json")
            except (OSError, ValueError):
                times[program] = {}
        ours_run = times[program].get(ours)
        reference_run = times[program].get(reference)
        if ours_run is None or reference_run is None:
            rows.append((ours, reference, "-", "-", "-", "-", "-", "not run"))
            continue
        ours_ns, reference_ns = ours_run[0], reference_run[0]
        ratio = ours_ns / reference_ns if kind == "time" else reference_ns / ours_ns
        item_ns = per_item(ours_run)
        goal, met = judge(kind, ratio, target, item_ns, item_bound[0] if item_bound else None)
        shown_item = "-" if item_ns is None else format_time(item_ns)
        rows.append((ours, reference, format_time(ours_ns), format_time(reference_ns), shown_item, f"{ratio:.3g}x",
                     goal, met))
    header = ("benchmark", "reference", "ours", "reference time", "ours per item", "ratio", "target", "met")
    widths = [max(len(str(row[i])) for row in rows + [header]) for i in range(len(header))]
    for row in [header] + rows:
        print("  ".join(str(cell).ljust(width) for cell, width in zip(row, widths)).rstrip())


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else ".")
