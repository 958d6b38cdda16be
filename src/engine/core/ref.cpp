#include "engine/core/ref.h"

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include <cxxabi.h>

#include "engine/core/error.h"

namespace ww {

void Lifetime::Free(Flag* flag) {
    delete flag;
}

std::string Tracked::DebugName() const {
    const char* mangled = typeid(*this).name();
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : mangled;
}

void FailEmptyRef(std::string_view type) {
    Fail("followed an empty handle to {}", type);
}

}  // namespace ww
