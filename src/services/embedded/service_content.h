#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/json.h"

// What the operators publish. The JSON forms are both those of the shipped files and those in the service file.
namespace ww {

/// A text with versions for some countries. In JSON a text, or {"default": ..., "KR": ...}.
struct ServiceText {
    std::string text;
    std::map<std::string, std::string> byCountry;

    const std::string& For(const std::string& country) const;
};

struct ServiceMail {
    struct Item {
        std::string id;
        int count = 1;
        bool isPackage = false;
    };

    ServiceText title, content;
    std::vector<Item> items;
    /// From delivery until it expires.
    int days = 7;
};

struct ServiceNotice {
    ServiceText title, content;
    std::string imageKey, linkUrl;
};

/// Ranks the players by one column of one of their tables.
struct ServiceRanking {
    /// The ranks 0 to 0 stand for everyone.
    struct Reward {
        int startRank = 0, endRank = 0;
        std::string itemId;
        int count = 0;
    };

    std::string title, table, column;
    std::vector<Reward> rewards;
};

/// Item ids with their weights.
using ProbabilityCard = std::vector<std::pair<std::string, double>>;

/// Everything that a service needs before its first player comes.
struct ServiceContent {
    /// By name, each an array of plain rows.
    std::vector<std::pair<std::string, Json>> charts;
    std::vector<std::pair<std::string, ProbabilityCard>> cards;
    std::vector<ServiceRanking> rankings;
    std::vector<ServiceMail> welcomeMail;
    std::vector<ServiceNotice> notices;
    std::string version;
};

void to_json(Json& json, const ServiceMail& mail);
void from_json(const Json& json, ServiceMail& mail);
void to_json(Json& json, const ServiceNotice& notice);
void from_json(const Json& json, ServiceNotice& notice);
void to_json(Json& json, const ServiceRanking& ranking);
void from_json(const Json& json, ServiceRanking& ranking);

}  // namespace ww
