#include "services/client/typed_value.h"

namespace ww {
namespace {

using Conversion = Json (*)(const Json&);

Json EachMember(const Json& object, Conversion convert) {
    Json result = Json::object();
    for (const auto& [name, value] : object.items()) result[name] = convert(value);
    return result;
}

Json EachElement(const Json& array, Conversion convert) {
    Json result = Json::array();
    for (const Json& element : array) result.push_back(convert(element));
    return result;
}

Json Tagged(const char* type, Json value) {
    Json result = Json::object();
    result[type] = std::move(value);
    return result;
}

}  // namespace

Json TypedValue(const Json& plain) {
    if (plain.is_string()) return Tagged("S", plain);
    if (plain.is_number()) return Tagged("N", plain.dump());
    if (plain.is_boolean()) return Tagged("BOOL", plain);
    if (plain.is_object()) return Tagged("M", TypedRow(plain));
    if (plain.is_array()) return Tagged("L", EachElement(plain, TypedValue));
    return Tagged("NULL", true);
}

Json TypedRow(const Json& plain) {
    return EachMember(plain, TypedValue);
}

Json TypedRows(const Json& plain) {
    return EachElement(plain, TypedRow);
}

Json PlainValue(const Json& typed) {
    if (!typed.is_object() || typed.size() != 1) return typed;
    const std::string& type = typed.begin().key();
    const Json& value = typed.front();
    if (type == "S" || type == "BOOL") return value;
    if (type == "M") return PlainRow(value);
    if (type == "L") return EachElement(value, PlainValue);
    if (type == "NULL") return nullptr;
    if (type != "N") return typed;
    Json number = Json::parse(PlainText(value), nullptr, false);
    return number.is_number() ? number : value;
}

Json PlainRow(const Json& typed) {
    return EachMember(typed, PlainValue);
}

Json PlainRows(const Json& typed) {
    return EachElement(typed, PlainRow);
}

std::string PlainText(const Json& plain) {
    if (plain.is_string()) return plain.get<std::string>();
    return plain.is_null() ? "" : plain.dump();
}

}  // namespace ww
