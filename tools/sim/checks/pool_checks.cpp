#include <map>

#include "battle/pool/object_mgr.h"
#include "engine/scene/prefab.h"
#include "sim/check.h"

// The battle keeps one shared pool per key: two templates with one key would hand out each other's objects.
namespace ww::sim {

WW_CHECK(PoolKeys) {
    std::vector<std::string> names;
    findings.Try([&] { names = Prefab::All(); });
    std::map<std::string, std::string> owners;
    for (const std::string& name : names)
        findings.Try([&] {
            const Object& prototype = Prefab(name).Prototype();
            if (!prototype.Get<PoolObject>()) return;
            const auto [owner, added] = owners.try_emplace(ObjectMgr::GetName(prototype), name);
            if (!added)
                findings.Add(fmt::format("{} and {} share the pool key \"{}\"", owner->second, name, owner->first));
        });
}

}  // namespace ww::sim
