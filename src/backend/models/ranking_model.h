#pragma once

#include "backend/models/param_base.h"

namespace ww {

struct RankingParam {
    static constexpr const char* maxTowerLevel = "maxTowerLevel";
    static constexpr const char* maxLivingTime = "maxLivingTime";
    static constexpr const char* rankingValue = "rankingValue";
};

/// The table "ranking": the player's best run on the ranking stage.
class RankingModel final : public ParamBase {
public:
    /// A score is floor x this + seconds.
    static constexpr int kScorePerFloor = 10000;

    void ReAllocProperties() override { *this = RankingModel(); }

    int ScoreOfRecord() const { return maxLivingTime + maxTowerLevel * kScorePerFloor; }
    void UpdateRankingValue() { rankingValue = ScoreOfRecord(); }

    int maxTowerLevel = 0;
    /// In seconds.
    int maxLivingTime = 0;
    int rankingValue = 0;

protected:
    std::vector<Column> Columns() override;
};

}  // namespace ww
