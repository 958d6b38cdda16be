/*
 * Converts mail, notices and rankings to and from the JSON in which the service stores them. The
 * JSON library finds the `to_json` and `from_json` pairs by overload when a value is assigned or
 * read with `get`, so both halves of a pair must use the same keys. Texts pass through `WriteText`
 * and `ReadText`, which fold the translations and the fallback into one map.
 */
#include "services/embedded/service_content.h"

namespace ww {
namespace {

Json WriteText(const ServiceText& text) {
    Json json = text.byCountry;
    // Written last, so the fallback text wins over a country entry that is also called "default".
    json["default"] = text.text;
    return json;
}

ServiceText ReadText(const Json& json) {
    // A bare string is accepted as a text without translations.
    if (json.is_string()) return {json.get<std::string>()};
    // The whole map is read, fallback included, and the extra entry is then erased: {"default":
    // "Hi", "FR": "Salut"} becomes the text "Hi" with one translation.
    ServiceText text{json.at("default"), json.get<std::map<std::string, std::string>>()};
    text.byCountry.erase("default");
    return text;
}

}  // namespace

// An unlisted country gets the fallback text. The reference points into this object and must not
// outlive it.
const std::string& ServiceText::For(const std::string& country) const {
    const auto found = byCountry.find(country);
    return found == byCountry.end() ? text : found->second;
}

void to_json(Json& json, const ServiceMail& mail) {
    json = {{"title", WriteText(mail.title)}, {"content", WriteText(mail.content)}, {"days", mail.days}};
    Json& items = json["items"] = Json::array();
    // There is no separate flag for packages: the key that holds the id tells them apart, and
    // `from_json` recovers `isPackage` from it.
    for (const ServiceMail::Item& item : mail.items)
        items.push_back({{item.isPackage ? "packageId" : "itemId", item.id}, {"count", item.count}});
}

void from_json(const Json& json, ServiceMail& mail) {
    // Assigning the whole struct empties the item list first, so reading into a used object does
    // not add to its old items.
    mail = {ReadText(json.at("title")), ReadText(json.at("content")), {}, json.at("days")};
    for (const Json& item : json.at("items")) {
        const bool isPackage = item.contains("packageId");
        mail.items.push_back({item.at(isPackage ? "packageId" : "itemId"), item.at("count"), isPackage});
    }
}

void to_json(Json& json, const ServiceNotice& notice) {
    json = {{"title", WriteText(notice.title)},
            {"content", WriteText(notice.content)},
            {"imageKey", notice.imageKey},
            {"linkUrl", notice.linkUrl}};
}

void from_json(const Json& json, ServiceNotice& notice) {
    // The title and content are required and throw when absent; the image key and link fall back
    // to empty text.
    notice = {ReadText(json.at("title")), ReadText(json.at("content")), json.value("imageKey", ""),
              json.value("linkUrl", "")};
}

void to_json(Json& json, const ServiceRanking& ranking) {
    json = {{"title", ranking.title}, {"table", ranking.table}, {"column", ranking.column}};
    Json& rewards = json["rewards"] = Json::array();
    // The names are bound by position, so they must follow the order of the fields in `Reward`, as
    // must the braces in `from_json`.
    for (const auto& [startRank, endRank, itemId, count] : ranking.rewards)
        rewards.push_back({{"startRank", startRank}, {"endRank", endRank}, {"itemId", itemId}, {"count", count}});
}

void from_json(const Json& json, ServiceRanking& ranking) {
    ranking = {json.at("title"), json.at("table"), json.at("column")};
    for (const Json& reward : json.at("rewards"))
        ranking.rewards.push_back(
            {reward.at("startRank"), reward.at("endRank"), reward.at("itemId"), reward.at("count")});
}

}  // namespace ww
