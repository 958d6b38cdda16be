#include "services/client/back_end_extensions.h"

#include <optional>

#include "engine/text/number_text.h"
#include "engine/text/strings.h"
#include "services/client/answer.h"
#include "services/client/typed_value.h"

namespace ww {
namespace {

const Json* Member(const Json& object, const std::string& key) {
    const auto found = object.find(key);
    return found == object.end() ? nullptr : &*found;
}

template <class T>
std::optional<T> NumberIn(const Json* text) {
    if (!text) return std::nullopt;
    if constexpr (std::is_same_v<T, int>)
        return TryParseInt(PlainText(*text));
    else if constexpr (std::is_same_v<T, float>)
        return TryParseFloat(PlainText(*text));
    else
        return TryParseDouble(PlainText(*text));
}

template <class T>
T RequiredNumberIn(const Json& text, const std::string& key) {
    if (const auto number = NumberIn<T>(&text)) return *number;
    Fail("\"{}\" holds \"{}\", which is not a number", key, PlainText(text));
}

std::optional<bool> BoolIn(const Json* text) {
    if (!text) return std::nullopt;
    const std::string word = ToLower(Trim(PlainText(*text)));
    if (word != "true" && word != "false") return std::nullopt;
    return word == "true";
}

/// The typed value under a key. A map there sends the lookup on into the object's own "M" member.
const Json* Scalar(const Json& object, const std::string& key) {
    const Json* value = Member(object, key);
    if (!value || !value->contains("M")) return value;
    const Json* members = Member(object, "M");
    return members ? Scalar(*members, key) : nullptr;
}

template <class T>
T NumberWithString(const Json& object, const std::string& key, T fallback) {
    return object.contains(key) ? RequiredNumberIn<T>(BackEndExtensions::GetString(object, key, ""), key) : fallback;
}

template <class T>
T Number(const Json& object, const std::string& key, T fallback) {
    const Json* value = Scalar(object, key);
    if (!value || value->contains("NULL")) return fallback;
    if (const Json* number = Member(*value, "N")) return NumberIn<T>(number).value_or(fallback);
    return RequiredNumberIn<T>(BackEndExtensions::GetString(*value), key);
}

const Json& MembersOf(const Json& value) {
    static const Json none = Json::object();
    const Json* members = Member(value, "M");
    return members ? *members : none;
}

const Json& Collection(const Json& object, const std::string& key, const char* type, const Json& empty) {
    const Json* value = Member(object, key);
    if (!value) return empty;
    const Json* content = Member(*value, type);
    if (!content || content->type() != empty.type()) Fail("\"{}\" is not of the type \"{}\"", key, type);
    return *content;
}

}  // namespace

int BackEndExtensions::GetInt(const Json& object, const std::string& key, int fallback) {
    return Number(object, key, fallback);
}

float BackEndExtensions::GetFloat(const Json& object, const std::string& key, float fallback) {
    return Number(object, key, fallback);
}

double BackEndExtensions::GetDouble(const Json& object, const std::string& key, double fallback) {
    return Number(object, key, fallback);
}

std::string BackEndExtensions::GetString(const Json& object, const std::string& key, const std::string& fallback) {
    const Json* value = Scalar(object, key);
    return value && value->contains("S") ? GetString(*value) : fallback;
}

bool BackEndExtensions::GetBool(const Json& object, const std::string& key, bool fallback) {
    const Json* value = Scalar(object, key);
    return value ? BoolIn(Member(*value, "BOOL")).value_or(fallback) : fallback;
}

int BackEndExtensions::GetIntWithString(const Json& object, const std::string& key, int fallback) {
    return NumberWithString(object, key, fallback);
}

float BackEndExtensions::GetFloatWithString(const Json& object, const std::string& key, float fallback) {
    return NumberWithString(object, key, fallback);
}

double BackEndExtensions::GetDoubleWithString(const Json& object, const std::string& key, double fallback) {
    return NumberWithString(object, key, fallback);
}

int BackEndExtensions::GetIntInObject(const Json& value, const std::string& key, int fallback) {
    return GetInt(MembersOf(value), key, fallback);
}

float BackEndExtensions::GetFloatInObject(const Json& value, const std::string& key, float fallback) {
    return GetFloat(MembersOf(value), key, fallback);
}

double BackEndExtensions::GetDoubleInObject(const Json& value, const std::string& key, double fallback) {
    return GetDouble(MembersOf(value), key, fallback);
}

std::string BackEndExtensions::GetStringInObject(const Json& value, const std::string& key,
                                                 const std::string& fallback) {
    return GetString(MembersOf(value), key, fallback);
}

bool BackEndExtensions::GetBoolInObject(const Json& value, const std::string& key, bool fallback) {
    return GetBool(MembersOf(value), key, fallback);
}

std::string BackEndExtensions::GetStringInDic(const Json& object, const std::string& key, const std::string& fallback) {
    const Json* value = Member(object, key);
    return value ? PlainText(*value) : fallback;
}

const Json& BackEndExtensions::GetList(const Json& object, const std::string& key) {
    static const Json empty = Json::array();
    return Collection(object, key, "L", empty);
}

const Json& BackEndExtensions::GetDictionary(const Json& object, const std::string& key) {
    static const Json empty = Json::object();
    return Collection(object, key, "M", empty);
}

int BackEndExtensions::GetInt(const Json& value, int fallback) {
    return NumberIn<int>(Member(value, "N")).value_or(NumberIn<int>(Member(value, "S")).value_or(fallback));
}

std::string BackEndExtensions::GetString(const Json& value) {
    return GetStringInDic(value, "S", "");
}

bool BackEndExtensions::GetBool(const Json& value, bool fallback) {
    return BoolIn(Member(value, "BOOL")).value_or(BoolIn(Member(value, "S")).value_or(fallback));
}

std::string BackEndExtensions::GetInDateInArray(const BackEndAnswer& answer, int index) {
    return answer.Rows().at(index).at("inDate").at("S");
}

const Json& BackEndExtensions::GetElementsArray(const BackEndAnswer& answer) {
    return answer.value.at("elements");
}

std::vector<std::pair<std::string, int>> BackEndExtensions::GetItemList(const Json& post) {
    std::vector<std::pair<std::string, int>> items;
    const Json* entries = Member(post, "items");
    if (!entries) return items;
    for (const Json& entry : *entries) {
        const bool isPackage = Contains(GetStringInDic(entry, "chartName", ""), "PackageChart");
        items.emplace_back(GetStringInDic(entry.at("item"), isPackage ? "packageId" : "itemId", ""),
                           RequiredNumberIn<int>(entry.at("itemCount"), "itemCount"));
    }
    return items;
}

}  // namespace ww
