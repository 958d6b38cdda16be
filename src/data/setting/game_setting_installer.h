#pragma once

namespace ww {

class Container;

struct GameSettingInstaller {
    /// Loads the settings, and binds them as a whole and each under its own type. What is bound already stays.
    static void InstallBindings(Container& container);
};

}  // namespace ww
