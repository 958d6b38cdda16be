#pragma once

#include <fstream>
#include <optional>

#include <gmock/gmock.h>

#include "driver/temp_folder.h"
#include "services/client/back_end_client.h"
#include "services/client/typed_value.h"
#include "services/embedded/embedded_server.h"
#include "services/embedded/service_database.h"
#include "services/embedded/service_operator.h"

namespace ww {

/// An initialised client with a connection of its own, whose queued calls can be waited for.
class TestDevice : public BackEndClient {
public:
    /// The service keeps to `clock`, as the game's own does to the game's calendar.
    explicit TestDevice(const std::filesystem::path& serviceFile, const Options& options = {},
                        std::function<DateTime()> clock = Clock::SystemUtcNow)
        : BackEndClient(std::make_unique<EmbeddedServer>(std::make_shared<ServiceDatabase>(serviceFile, clock), 1),
                        options) {
        Initialize();
    }

    template <class Method, class... Args>
    BackEndAnswer Ask(Method method, const Args&... arguments) {
        std::optional<BackEndAnswer> answer;
        (this->*method)(arguments..., [&](const BackEndAnswer& given) { answer = given; });
        while (!answer) Poll();
        return *answer;
    }

    BackEndAnswer SignIn() { return Ask(&BackEndClient::GuestLogin, "test"); }
    std::string Id() { return GetUserInfo().value["row"]["gamerId"]; }
    std::string Insert(const std::string& table, const Param& row) {
        return Ask(&BackEndClient::InsertRow, table, row).value.at("inDate");
    }
    /// The plain row without its id; null when there is none.
    Json Row(const std::string& table) {
        Json rows = Ask(&BackEndClient::GetMyRow, table).FlattenRows();
        if (rows.empty()) return nullptr;
        rows[0].erase("inDate");
        return rows[0];
    }
};

}  // namespace ww
