/*
 * Sends messages to standard error through one logger made at the first write. The switch is
 * per-run state, so it is on again in the next run; `Write` itself does not consult it.
 */
#include "engine/core/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include "engine/core/per_run.h"

namespace ww {
namespace {

struct LogSwitch {
    bool enabled = true;
};

}  // namespace

void Log::SetEnabled(bool enabled) {
    PerRun<LogSwitch>().enabled = enabled;
}

bool Log::Enabled() {
    return PerRun<LogSwitch>().enabled;
}

void Log::Write(Level level, std::string_view message) {
    static spdlog::logger logger("wickward", std::make_shared<spdlog::sinks::stderr_sink_mt>());
    // Indexed by `Level`, so the order must match that enumeration.
    constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    logger.log(kLevels[static_cast<int>(level)], message);
}

}  // namespace ww
