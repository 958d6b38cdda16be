#pragma once

#include <string>

namespace ww {

class Schema;
class SignalBus;

/// settings/WebLinks.xml: the pages that the game opens in the device's browser. The community's is a remote setting.
struct WebLinks {
    static WebLinks Load();
    /// Opens the page in the device's browser. When there is none to open, or the device cannot, a system message
    /// says so.
    static void Open(const std::string& address, SignalBus& signals);

    void Describe(Schema& schema);

    std::string termsOfUse, privacyPolicy, refundPolicy, storePage, supportMail;
};

}  // namespace ww
