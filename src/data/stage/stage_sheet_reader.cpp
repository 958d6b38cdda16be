/*
 * Reads stage sheets from two sources that differ only in their column names. Each public loader
 * supplies a list of names, indexed by Column, and ReadStage does the rest: every row becomes a
 * spawn, while the leading rows also fill the stage's own values and the arena. The enemy and
 * background pointers remain null until StageData::Link is called.
 */
#include "data/stage/stage_sheet_reader.h"

#include <array>

#include <fmt/format.h>

#include "data/sheet/csv_reader.h"
#include "data/sheet/rows.h"

namespace ww {
namespace {

// The order is part of the format: a column's number is its index in kHeaderTexts and the number
// in its "Data" name. Inserting one shifts all that follow.
enum Column {
    kEnemy,
    kWarning,
    kStartTime,
    kEndTime,
    kCount,
    kDelay,
    kDegree,
    kCameraChange,
    kIgnoreDirection,
    kMoveSpeed,
    kHealthMultiply,
    kDamageMultiply,
    kArena,
    kLoop,
    kBackground,
    kBaseHealth,
    kBaseDamage,
    kBaseSpeed,
    kCameraSize,
    kStageTime,
    kImage,
    kColumnCount
};

using ColumnNames = std::array<std::string, kColumnCount>;

// Must follow the order of Column. A text left out would shift the later names and leave the last
// one empty.
const ColumnNames kHeaderTexts = {
    "적 데이터",      "경고 알림",   "생성 시작 시간",   "생성 종료 시간",      "생성량",
    "생성 딜레이",    "생성 각도",   "카메라 크기 변경", "이동 방향 무시 확률", "이동 속도",
    "체력 배율",      "데미지 배율", "스테이지 크기",    "스테이지 루프",       "배경 ID",
    "기본 체력",      "기본 데미지", "기본 이속",        "카메라 크기",         "스테이지 총 시간",
    "스테이지 이미지"};

// Row 0 holds x, row 1 y, row 2 the width and row 3 the height, all in the same column.
constexpr std::array kArenaRows = {&StageSize::x, &StageSize::y, &StageSize::width, &StageSize::height};

StageInfo ReadStageValues(const SheetRow& row, const ColumnNames& names) {
    return {.baseHealth = row.Number(names[kBaseHealth]),
            .baseDamage = row.Number(names[kBaseDamage]),
            .baseSpeed = row.Number(names[kBaseSpeed]),
            .baseCameraOffset = row.Number(names[kCameraSize]),
            .stageEndTime = row.Number(names[kStageTime]),
            .stageLoop = true,
            .backgroundID = row.Text(names[kBackground])};
}

// Any other text, an empty one included, means no warning.
WarningType ReadWarning(std::string_view text) {
    if (text == "Enemy") return WarningType::Enemy;
    return text == "Boss" ? WarningType::Boss : WarningType::None;
}

EnemyInfo ReadSpawn(const SheetRow& row, const ColumnNames& names) {
    return {.summonStartTime = row.Number(names[kStartTime]),
            .summonEndTime = row.Number(names[kEndTime]),
            .summonPerSecond = row.Number(names[kCount]),
            .summonDelay = row.Number(names[kDelay]),
            .fixedDegree = row.Number(names[kDegree]),
            .cameraOffset = row.Number(names[kCameraChange]),
            .ignoreDirection = row.Number(names[kIgnoreDirection]),
            .enemyID = row.Int(names[kEnemy]),
            .warningType = ReadWarning(row.Text(names[kWarning])),
            .healthMultiply = row.Number(names[kHealthMultiply]),
            .damageMultiply = row.Number(names[kDamageMultiply]),
            .moveSpeed = row.Number(names[kMoveSpeed])};
}

StageData ReadStage(const Json& rows, const ColumnNames& names) {
    // Checked before reading, so that no arena number silently keeps its default of 0.
    if (rows.size() < kArenaRows.size()) Fail("the arena needs {} rows, not {}", kArenaRows.size(), rows.size());
    StageData stage;
    ForEachRow<SheetRow>(rows, [&](const SheetRow& row) {
        // The rows stored so far give the index of this one, so the push must stay the last step.
        const size_t index = stage.enemyInfos.size();
        // Must come before the arena value, because it replaces the whole StageInfo and would wipe
        // x.
        if (index == 0) stage.stageInfo = ReadStageValues(row, names);
        if (index < kArenaRows.size())
            stage.stageInfo.stageSize.*kArenaRows[index] = row.Read(names[kArena], ParseFloat);
        stage.enemyInfos.push_back(ReadSpawn(row, names));
    });
    return stage;
}

}  // namespace

std::string StageSheetReader::SheetName(StageType type, int index) {
    // `index` counts from 0: main stage index 4 gives "Stage00005". The ranking has a single
    // sheet, so its index is ignored.
    return fmt::format("Stage{}0{:03}", static_cast<int>(type), type == StageType::Ranking ? 1 : index + 1);
}

StageData StageSheetReader::LoadStageInfoWithJson(const Json& stageDict) {
    ColumnNames keys;
    for (size_t i = 0; i < keys.size(); ++i) keys[i] = fmt::format("Data{}", i);
    return ReadStage(stageDict, keys);
}

StageData StageSheetReader::LoadStageInfo(const Json& stageDict) {
    return ReadStage(stageDict, kHeaderTexts);
}

StageData StageSheetReader::LoadStageInfo(const std::string& stageID) {
    // Within adds the stage's id to any error from reading or parsing.
    return Within(stageID, [&] { return LoadStageInfo(CsvReader::Read("Stage/" + stageID)); });
}

std::string StageSheetReader::HeaderLine() {
    // None of the names contains a comma, so they can be joined without quotes.
    return fmt::format("{}", fmt::join(kHeaderTexts, ","));
}

}  // namespace ww
