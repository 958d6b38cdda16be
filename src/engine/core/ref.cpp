/*
 * Allocates the small flags that tell handles whether their target is alive, and names tracked
 * objects for error reports. Each thread takes flags first from its list of freed ones, then from
 * the unused rest of its current block.
 */
#include "engine/core/ref.h"

#include <cstddef>
#include <cstdlib>
#include <memory>
#include <new>
#include <typeinfo>

#include <cxxabi.h>

#include "engine/core/error.h"
#include "engine/core/scene_heap.h"

namespace ww {
namespace {

// A free slot stores the link to the next one in the flag's own memory.
union FreeFlag {
    FreeFlag* next;
    std::byte bytes[8];
};

/// Plain values, which nothing frees: a flag can outlive the program's statics.
struct FlagBlocks {
    static constexpr size_t kFlags = 8192;

    FreeFlag* free = nullptr;
    FreeFlag* next = nullptr;
    FreeFlag* end = nullptr;
};
thread_local constinit FlagBlocks blocks;

}  // namespace

Lifetime::Flag* Lifetime::Make() {
    static_assert(sizeof(Flag) <= sizeof(FreeFlag) && alignof(Flag) <= alignof(FreeFlag));
    // Each flag is then a heap allocation of its own; `Free` must take the same branch.
    if (kSanitized) return new Flag;
    FreeFlag* slot = blocks.free;
    if (slot)
        blocks.free = slot->next;
    else {
        // Both pointers start null, so the first call also lands here.
        if (blocks.next == blocks.end) {
            blocks.next = static_cast<FreeFlag*>(std::malloc(FlagBlocks::kFlags * sizeof(FreeFlag)));
            if (!blocks.next) throw std::bad_alloc();
            blocks.end = blocks.next + FlagBlocks::kFlags;
        }
        slot = blocks.next++;
    }
    return new (slot) Flag;
}

void Lifetime::Free(Flag* flag) {
    if (kSanitized) {
        delete flag;
        return;
    }
    flag->~Flag();
    auto* slot = reinterpret_cast<FreeFlag*>(flag);
    slot->next = blocks.free;
    // The slot joins the list of the thread that frees it, and is the next one handed out there.
    blocks.free = slot;
}

std::string Tracked::DebugName() const {
    // Gives the dynamic type, so derived classes are named without an override.
    const char* mangled = typeid(*this).name();
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr),
                                                      std::free);
    // Falls back to the raw name when demangling fails.
    return name ? name.get() : mangled;
}

void FailEmptyRef(std::string_view type) {
    Fail("followed an empty handle to {}", type);
}

}  // namespace ww
