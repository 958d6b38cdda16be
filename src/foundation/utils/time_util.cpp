/*
 * Formats a time span as text, so 90061 seconds give 1.01:01:01 and minus 90 seconds give
 * -00:01:30.
 */
#include "foundation/utils/time_util.h"

#include <fmt/format.h>

namespace ww {

std::string TimeUtil::SpanText(TimeSpan span) {
    // Negating first keeps minus signs out of the separate fields.
    if (span.ticks < 0) return "-" + SpanText(-span);
    std::string text = span.Days() > 0 ? fmt::format("{}.", span.Days()) : "";
    text += fmt::format("{:02}:{:02}:{:02}", span.Hours(), span.Minutes(), span.Seconds());
    if (const int64_t fraction = span.ticks % TimeSpan::kSecond) text += fmt::format(".{:07}", fraction);
    return text;
}

}  // namespace ww
