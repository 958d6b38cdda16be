#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/enum.h"

namespace ww {

struct BackgroundResource;
struct EnemyData;

WW_ENUM(EnemyType, Normal = 1, Special, Elite, Boss, Wall);
WW_ENUM(WarningType, None = 1, Enemy, Boss);

/// The four arena numbers of a stage sheet, in row order.
struct StageSize {
    float x = 0, y = 0, width = 0, height = 0;
};

/// The values that hold for a whole stage.
struct StageInfo {
    float baseHealth = 10;
    float baseDamage = 5;
    /// For the rows that have no `moveSpeed` of their own.
    float baseSpeed = 5;
    /// The camera's size after the opening move.
    float baseCameraOffset = 5;
    /// In seconds of the stage clock, as are all times here.
    float stageEndTime = 600;
    StageSize stageSize;
    bool stageLoop = false;
    std::string backgroundID;
    const BackgroundResource* backgroundResource = nullptr;
};

/// One spawn row.
struct EnemyInfo {
    float summonStartTime = 0;
    float summonEndTime = 0;
    /// Enemies per tick; for a wall, its length per second of the row.
    float summonPerSecond = 10;
    float summonDelay = 1;
    /// Counter-clockwise from up. Below 0 the enemies are placed around the hero.
    float fixedDegree = -1;
    /// The change of the camera's size that announces the row.
    float cameraOffset = 0;
    /// The chance that a placement ignores where the hero is heading.
    float ignoreDirection = 0;
    int enemyID = 0;
    const EnemyData* enemyData = nullptr;
    WarningType warningType = WarningType::None;
    float healthMultiply = 1;
    float damageMultiply = 1;
    float moveSpeed = 1;
};

/// A stage's script. A sheet gives ids only, so that it can be read and cached without a battle.
struct StageData {
    StageInfo stageInfo;
    std::vector<EnemyInfo> enemyInfos;

    /// Points the ids at a battle's tables. A lookup gives null for an id it lacks; for an enemy that is an error.
    void Link(const std::function<const EnemyData*(int)>& findEnemy,
              const std::function<const BackgroundResource*(const std::string&)>& findBackground);
};

}  // namespace ww
