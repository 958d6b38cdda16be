#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/json.h"

namespace ww {

struct BackEndAnswer;

/// Readers of the back end's typed values. An absent key gives the fallback.
struct BackEndExtensions {
    /// An "N" that does not parse, an "M" and a "NULL" give the fallback; an "S" that does not parse throws.
    static int GetInt(const Json& object, const std::string& key, int fallback);
    static float GetFloat(const Json& object, const std::string& key, float fallback);
    static double GetDouble(const Json& object, const std::string& key, double fallback);
    /// Only an "S" is a text and only a "BOOL" is a boolean.
    static std::string GetString(const Json& object, const std::string& key, const std::string& fallback);
    static bool GetBool(const Json& object, const std::string& key, bool fallback);

    /// The number in an "S" value; throws when there is none.
    static int GetIntWithString(const Json& object, const std::string& key, int fallback);
    static float GetFloatWithString(const Json& object, const std::string& key, float fallback);
    static double GetDoubleWithString(const Json& object, const std::string& key, double fallback);

    /// A member of a typed "M" value.
    static int GetIntInObject(const Json& value, const std::string& key, int fallback);
    static float GetFloatInObject(const Json& value, const std::string& key, float fallback);
    static double GetDoubleInObject(const Json& value, const std::string& key, double fallback);
    static std::string GetStringInObject(const Json& value, const std::string& key, const std::string& fallback);
    static bool GetBoolInObject(const Json& value, const std::string& key, bool fallback);

    /// A member of a plain object, as text.
    static std::string GetStringInDic(const Json& object, const std::string& key, const std::string& fallback);

    /// The array in an "L" and the object in an "M". Empty when the key is absent; a value of another type throws.
    static const Json& GetList(const Json& object, const std::string& key);
    static const Json& GetDictionary(const Json& object, const std::string& key);

    /// A typed value itself. These also read the text of an "S", and never throw.
    static int GetInt(const Json& value, int fallback);
    static std::string GetString(const Json& value);
    static bool GetBool(const Json& value, bool fallback);

    static std::string GetInDateInArray(const BackEndAnswer& answer, int index);
    static const Json& GetElementsArray(const BackEndAnswer& answer);
    /// The ids and counts of what a plain mail carries.
    static std::vector<std::pair<std::string, int>> GetItemList(const Json& post);
};

}  // namespace ww
