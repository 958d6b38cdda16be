/*
 * Looks texts up by table, entry and locale. The locales, the selection and the tables read so far
 * live in one per-run record, and a table is added to it on first use. Select changes the
 * selection and raises the event through which labels format themselves again.
 */
#include "engine/text/localization.h"

#include <algorithm>
#include <map>

#include "engine/core/log.h"
#include "engine/core/per_run.h"

namespace ww {
namespace {

struct Languages {
    // `selected` points into this vector, so it must be filled first and must not be resized
    // afterwards.
    std::vector<Locale> locales = LoadLocales();
    const Locale* selected = &locales.front();
    Event<> changed;
    std::map<std::string, StringTable, std::less<>> tables;
};

const StringTable& Table(std::string_view name) {
    auto& tables = PerRun<Languages>().tables;
    if (const auto found = tables.find(name); found != tables.end()) return found->second;
    // Stored for the rest of the run, so its problems are logged on the first read and not on
    // later lookups.
    const StringTable& table = tables.emplace(name, name).first->second;
    for (const std::string& problem : table.Problems()) Log::Warning("{}", problem);
    return table;
}

}  // namespace

const std::vector<Locale>& Localization::Locales() {
    return PerRun<Languages>().locales;
}

const Locale* Localization::FindLocale(std::string_view code) {
    const auto found = std::ranges::find(Locales(), code, &Locale::code);
    return found == Locales().end() ? nullptr : &*found;
}

const Locale& Localization::Selected() {
    return *PerRun<Languages>().selected;
}

void Localization::Select(std::string_view code) {
    const Locale* locale = FindLocale(code);
    if (!locale) Fail("there is no locale '{}'", code);
    // Stored before the event, so that subscribers already read the new locale. Choosing the
    // selected one again raises nothing.
    if (std::exchange(PerRun<Languages>().selected, locale) != locale) OnLocaleChanged().Invoke();
}

Event<>& Localization::OnLocaleChanged() {
    return PerRun<Languages>().changed;
}

bool Localization::Has(std::string_view table, std::string_view entry) {
    return Table(table).Find(entry) != nullptr;
}

std::string Localization::Get(std::string_view table, std::string_view entry) {
    // An entry with a text in neither locale falls through to a message such as "No translation:
    // menu/start". A text that is present but empty counts as found.
    if (const StringTable::Entry* found = Table(table).Find(entry))
        for (const Locale* locale : {&Selected(), &Locales().front()})
            if (const auto text = found->byLocale.find(locale->code); text != found->byLocale.end())
                return text->second.text;
    return fmt::format("No translation: {}/{}", table, entry);
}

std::string Localization::Format(std::string_view table, std::string_view entry, const TextArguments& arguments) {
    return arguments.Fill(Get(table, entry));
}

}  // namespace ww
