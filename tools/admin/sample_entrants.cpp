/*
 * Builds invented ranking entries: two name halves are joined by index, and a cubed random draw
 * sets the floor that makes up most of the score, so low floors are common and high ones rare.
 */
#include "admin/sample_entrants.h"

#include <array>

#include "backend/models/ranking_model.h"
#include "engine/core/random.h"

namespace ww::admin {
namespace {

constexpr std::array kFirstHalves = {"Ember", "Dusk",   "Moss", "Frost", "Amber", "Misty",
                                     "Owl",   "Cinder", "Fern", "Star",  "달빛",  "새벽"};
constexpr std::array kSecondHalves = {"Wick", "Moth", "Fox",  "Warden", "Spark",  "Wren",
                                      "Glow", "Bell", "Newt", "Keeper", "등지기", "여우"};
static_assert(kFirstHalves.size() * kSecondHalves.size() == kMostSampleEntrants);

constexpr int kHighestFloor = 18;
constexpr int kShortestRun = 40, kLongestRun = 300;

}  // namespace

std::vector<ServiceOperator::Entrant> SampleEntrants(int count) {
    constexpr int kHalves = kFirstHalves.size();
    RandomStream random;
    std::vector<ServiceOperator::Entrant> entrants;
    for (int i = 0; i < count; ++i) {
        const float skill = random.Value();
        // A skill of 0.5 gives 0.125 * 17, which rounds to 2, hence floor 3; a skill of 1 would
        // give floor 18.
        const int floor = 1 + RoundToInt(skill * skill * skill * (kHighestFloor - 1));
        // The second half moves on by one after each round of 12, so names stay distinct up to 144
        // entrants: entrant 0 is EmberWick and entrant 12 is EmberMoth, but entrant 144 would be
        // EmberWick again.
        entrants.push_back({std::string(kFirstHalves[i % kHalves]) + kSecondHalves[(i + i / kHalves) % kHalves],
                            floor * RankingModel::kScorePerFloor + random.Range(kShortestRun, kLongestRun)});
    }
    return entrants;
}

}  // namespace ww::admin
