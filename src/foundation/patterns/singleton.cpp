/*
 * Holds the parts of the singleton templates that need no template parameter: the shared parent
 * object, readable type names and the report of a use after quitting.
 */
#include "foundation/patterns/singleton.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

namespace ww {
namespace {

struct SingletonRoot {
    Ref<Object> object;
};

}  // namespace

Object& SingletonUtil::Parent() {
    Ref<Object>& root = PerRun<SingletonRoot>().object;
    if (!root) root = &Object::Create("Singletons", &World::Current().PersistentRoot());
    return *root;
}

std::string SingletonUtil::FullName(const std::type_info& type) {
    // The demangler allocates its result with malloc, so std::free has to release it. On failure
    // it gives null, and the raw type name is returned instead.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : type.name();
}

void SingletonUtil::ReportUseAfterQuit(const std::type_info& type, bool hasInstance, bool isDestroyed) {
    const auto word = [](bool value) { return value ? "True" : "False"; };
    Errors::Report("Singleton", fmt::format("Already singleton is Destroyed. :{} InstanceHave: {}, Destroyed: {}",
                                            FullName(type), word(hasInstance), word(isDestroyed)));
}

}  // namespace ww
