/*
 * Turns the rows of the remote configuration chart into the fields of the per-run RemoteConfig,
 * and computes rewards from them. JsonToConfigSetting hands the name and text of a row to Store,
 * which parses the text and assigns the matching field. The reward functions then read those
 * records and grow either linearly, through Rising, or in steps, through Stepped.
 * RequireAttendanceRewards is a separate check that passes only once the chart has been read,
 * since both lists start out empty.
 */
#include "data/config/remote_config.h"

#include "data/config/local_config.h"
#include "data/config/names.h"
#include "data/rogue_like_util.h"
#include "data/sheet/rows.h"
#include "engine/core/math.h"

namespace ww {
namespace {

// Converts by way of the value's text, so that ParseInt decides what counts as a whole number.
int WholeNumber(const Json& value) {
    return ParseInt(PlainText(value));
}

std::vector<int> WholeNumbers(const Json& array) {
    std::vector<int> numbers;
    // Asking for the array itself throws on another kind of value. Plain iteration would accept a
    // lone 3 as a list of one.
    for (const Json& value : array.get_ref<const Json::array_t&>()) numbers.push_back(WholeNumber(value));
    return numbers;
}

/// A field that the object leaves out keeps its default.
template <class Record>
Record ReadRecord(const Json& object, std::initializer_list<std::pair<const char*, int Record::*>> fields) {
    // On a value that is no object, contains() just answers false, so without this check a list or
    // a number would pass as a record made of defaults.
    if (!object.is_object()) Fail("{} is not an object", object.dump());
    // Starts from the built-in defaults and not from the record now in use, so a chart that names
    // two fields also resets the others.
    Record record;
    for (const auto& [name, field] : fields)
        if (object.contains(name)) record.*field = WholeNumber(object[name]);
    return record;
}

StageRewardInfo ReadStageReward(const Json& object) {
    using R = StageRewardInfo;
    return ReadRecord<R>(object, {{"goldStartValue", &R::goldStartValue},
                                  {"goldAddValue", &R::goldAddValue},
                                  {"clearBonusGold", &R::clearBonusGold},
                                  {"expStartValue", &R::expStartValue},
                                  {"expAddValue", &R::expAddValue},
                                  {"clearBonusExpMulValue", &R::clearBonusExpMulValue}});
}

ItemGenerateRewardInfo ReadGeneratorRates(const Json& object) {
    using R = ItemGenerateRewardInfo;
    return ReadRecord<R>(object, {{"goldStartValue", &R::goldStartValue},
                                  {"goldAddValue", &R::goldAddValue},
                                  {"expStartValue", &R::expStartValue},
                                  {"expAddValue", &R::expAddValue},
                                  {"scrollStartStage", &R::scrollStartStage},
                                  {"scrollStartValue", &R::scrollStartValue},
                                  {"scrollIncreaseStageTerm", &R::scrollIncreaseStageTerm},
                                  {"equipStartStage", &R::equipStartStage},
                                  {"equipStartValue", &R::equipStartValue},
                                  {"equipIncreaseStageTerm", &R::equipIncreaseStageTerm}});
}

std::vector<std::string> RewardTexts(const Json& array) {
    std::vector<std::string> texts;
    // The label takes the size before the push, so a failure in the first text is reported as
    // entry 1. What gets stored is the result of CheckItemList, not the raw text.
    for (const Json& text : array.get_ref<const Json::array_t&>())
        Within(fmt::format("entry {}", texts.size() + 1),
               [&] { texts.push_back(RogueLikeUtil::CheckItemList(text.get_ref<const std::string&>())); });
    return texts;
}

void Store(std::string_view key, const std::string& text) {
    RemoteConfig& config = RemoteConfig::Get();
    // Parsing waits until a key has matched. Unknown settings and DiscordURL, whose text is taken
    // as it stands, therefore need not be valid JSON.
    const auto value = [&] { return Json::parse(text); };
    if (key == "AccAttendRewardList") config.AccAttendRewardList = RewardTexts(value());
    if (key == "AttendRewardList") config.AttendRewardList = RewardTexts(value());
    if (key == "InfinityAbilityMaxLvArr") config.InfinityAbilityMaxLvArr = WholeNumbers(value());
    if (key == "InfinityAbilityLvRiseArr") value().get_to(config.InfinityAbilityLvRiseArr);
    if (key == "StageRewardInfo") config.StageRewardInfo = ReadStageReward(value());
    if (key == "ItemGenerateRewardInfo") config.ItemGenerateRewardInfo = ReadGeneratorRates(value());
    // The text must be a JSON boolean, true or false; a number or a quoted word throws.
    if (key == "StoreLockCheck") value().get_to(config.StoreLockCheck);
    if (key == "RankingLock") value().get_to(config.RankingLock);
    if (key == "DiscordURL") config.DiscordURL = text;
}

int Rising(int start, int step, int stage) {
    // The product is formed in double, so a large step or stage cannot overflow int before ToInt
    // converts the sum. With start 500 and step 100, stage 3 gives 800.
    return ToInt(start + static_cast<double>(step) * stage);
}

/// One more for every `term` stages from `startStage` on.
int Stepped(int stage, int startStage, int startValue, int term) {
    // Counts the start stage itself as the first, and earlier stages give 0. With start stage 0,
    // value 5 and term 6, stage 4 counts 5 stages and gives 5, while stage 5 counts 6 and gives 6.
    // A term of 0 means no growth and avoids the division.
    const int stages = stage + 1 - startStage;
    return stages <= 0 ? 0 : startValue + (term == 0 ? 0 : stages / term);
}

}  // namespace

int StageRewardInfo::GetRewardGold(int stage, bool isClear) const {
    // The clear bonus joins the start value, so it does not grow with the stage. By default stage
    // 3 pays 800, or 1300 when cleared.
    return Rising(goldStartValue + (isClear ? clearBonusGold : 0), goldAddValue, stage);
}

int StageRewardInfo::GetRewardExp(int stage, bool isClear) const {
    // The inner call gives the stage's experience and the outer one multiplies it, again in
    // double. By default stage 3 gives 1000 + 3 x 200 = 1600, and 3200 when cleared.
    return Rising(0, Rising(expStartValue, expAddValue, stage), isClear ? clearBonusExpMulValue : 1);
}

void RemoteConfig::RequireAttendanceRewards() const {
    // The signed size matches the type of the day count. A list longer than the calendar passes.
    if (std::ssize(AttendRewardList) < LocalConfig::AttendanceDays)
        Fail("{}: AttendRewardList has {} rewards, but each of the {} days of the calendar needs one",
             ChartNames::RemoteConfigChart, AttendRewardList.size(), LocalConfig::AttendanceDays);
    if (AccAttendRewardList.empty())
        Fail("{}: AccAttendRewardList has no reward for the boxes", ChartNames::RemoteConfigChart);
}

int RemoteConfig::GetGenerateItem(GenerateRewardType type, int stage) {
    const auto& rates = Get().ItemGenerateRewardInfo;
    switch (type) {
        case GenerateRewardType::Gold:
            return Rising(rates.goldStartValue, rates.goldAddValue, stage);
        case GenerateRewardType::Exp:
            return Rising(rates.expStartValue, rates.expAddValue, stage);
        case GenerateRewardType::Scroll:
            return Stepped(stage, rates.scrollStartStage, rates.scrollStartValue, rates.scrollIncreaseStageTerm);
        case GenerateRewardType::Equipment:
            return Stepped(stage, rates.equipStartStage, rates.equipStartValue, rates.equipIncreaseStageTerm);
    }
    // Reached only by a value outside the four types. It stays apart from the 0 that Stepped gives
    // before its start stage.
    return -1;
}

void RemoteConfigSetting::JsonToConfigSetting(const Json& jsonData) {
    // Settings are stored row by row without a staging copy, so a row that throws leaves in place
    // what earlier rows have stored.
    ForEachRow<ChartRow>(ChartNames::RemoteConfigChart, jsonData, [](const ChartRow& row) {
        row.Read("value", [&](const std::string& text) { Store(row.Text("configType"), text); });
    });
}

}  // namespace ww
