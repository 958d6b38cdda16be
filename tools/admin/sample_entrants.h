#pragma once

#include <vector>

#include "services/embedded/service_operator.h"

namespace ww::admin {

inline constexpr int kMostSampleEntrants = 144;

/// Made-up rivals for the ranking, the same ones each time. Few of them get far.
std::vector<ServiceOperator::Entrant> SampleEntrants(int count);

}  // namespace ww::admin
