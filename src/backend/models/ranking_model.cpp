/*
 * Maps the ranking record to its columns; `rankingValue` is stored as it stands, so call
 * `UpdateRankingValue` before writing.
 */
#include "backend/models/ranking_model.h"

#include "backend/models/cells.h"

namespace ww {

std::vector<Column> RankingModel::Columns() {
    return {
        ColumnOf(RankingParam::maxTowerLevel, maxTowerLevel),
        ColumnOf(RankingParam::maxLivingTime, maxLivingTime),
        ColumnOf(RankingParam::rankingValue, rankingValue),
    };
}

}  // namespace ww
