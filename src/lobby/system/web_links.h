#pragma once

#include <string>

namespace ww {

class Schema;

/// settings/WebLinks.xml: the pages that the game opens in the device's browser. The community's is a remote setting.
struct WebLinks {
    static WebLinks Load();
    /// An empty address opens nothing.
    static void Open(const std::string& address);

    void Describe(Schema& schema);

    std::string termsOfUse, privacyPolicy, refundPolicy, storePage, supportMail;
};

}  // namespace ww
