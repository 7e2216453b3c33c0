#include "model/BlockPool.h"

#include <array>
#include <new>

// Under AddressSanitizer every block goes straight back to the allocator: its quarantine catches
// a use after free more surely than a kept block can, and its leak check finds no block that
// only a thread's free list still points to.
#if defined(__SANITIZE_ADDRESS__)
#define QUILLORA_POOL_PASSES_THROUGH 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUILLORA_POOL_PASSES_THROUGH 1
#endif
#endif

namespace {
#ifdef QUILLORA_POOL_PASSES_THROUGH
constexpr bool passesThrough = true;
#else
constexpr bool passesThrough = false;
#endif
constexpr std::size_t granule = 16;
constexpr std::size_t classCount = 8;
constexpr std::size_t largestBlock = granule * classCount;
// Enough for the boards of a deep search; more freed blocks than this go back at once.
constexpr std::size_t keptPerClass = 1 << 14;

struct FreeBlock {
    FreeBlock* next;
};

// Plain data, so that it stays usable while the thread's other objects are destroyed; the
// keeper below empties it when the thread ends.
struct FreeLists {
    std::array<FreeBlock*, classCount> heads;
    std::array<std::size_t, classCount> counts;
    bool closed;
};

thread_local FreeLists freeLists{};

struct FreeListKeeper {
    FreeListKeeper() = default;
    FreeListKeeper(const FreeListKeeper&) = delete;
    FreeListKeeper& operator=(const FreeListKeeper&) = delete;
    ~FreeListKeeper() {
        for (std::size_t index = 0; index < classCount; ++index) {
            while (FreeBlock* block = freeLists.heads[index]) {
                freeLists.heads[index] = block->next;
                ::operator delete(block);
            }
            freeLists.counts[index] = 0;
        }
        // Objects destroyed after this point hand their memory straight back.
        freeLists.closed = true;
    }
};

// Called before a thread's first block is made, so that its lists are emptied when it ends.
void keepFreeLists() {
    thread_local FreeListKeeper keeper;
    static_cast<void>(keeper);
}

std::size_t classOf(std::size_t size) {
    return (size + granule - 1) / granule - 1;
}
} // namespace

void* takePoolBlock(std::size_t size) {
    if (passesThrough || size == 0 || size > largestBlock) {
        return ::operator new(size);
    }
    const std::size_t index = classOf(size);
    FreeBlock* block = freeLists.heads[index];
    if (block == nullptr) {
        keepFreeLists();
        return ::operator new((index + 1) * granule);
    }
    freeLists.heads[index] = block->next;
    freeLists.counts[index] -= 1;
    return block;
}

void givePoolBlockBack(void* memory, std::size_t size) noexcept {
    if (memory == nullptr) {
        return;
    }
    if (passesThrough || size == 0 || size > largestBlock) {
        ::operator delete(memory);
        return;
    }
    const std::size_t index = classOf(size);
    if (freeLists.closed || freeLists.counts[index] >= keptPerClass) {
        ::operator delete(memory);
        return;
    }
    auto* block = static_cast<FreeBlock*>(memory);
    block->next = freeLists.heads[index];
    freeLists.heads[index] = block;
    freeLists.counts[index] += 1;
}
