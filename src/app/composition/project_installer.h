#pragma once

namespace ww {

class Container;
struct BackEndOptions;

struct ProjectInstaller {
    /// Binds everything that lasts for the whole run, and makes the objects that outlive the scenes.
    static void InstallBindings(Container& container, const BackEndOptions& backEnd);
};

}  // namespace ww
