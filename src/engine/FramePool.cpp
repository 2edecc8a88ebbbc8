/*
 * Keeps freed coroutine frames in one free list per size class and hands them out again before
 * asking the heap. allocateFrame puts a FrameHeader naming the pool in front of each frame, and
 * releaseFrame steps back to it to learn where the block goes. The header holds a plain pointer,
 * so a pool must outlive the frames taken from it.
 */
#include "engine/FramePool.h"

#include "engine/Task.h"

#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define CC_POOL_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define CC_POOL_ASAN 1
#endif
#endif
#ifdef CC_POOL_ASAN
#include <sanitizer/asan_interface.h>
#endif

namespace cc {

namespace {

// A free block is poisoned under AddressSanitizer, so a task frame used after its end is still
// reported as it would be with the heap.
void poison(void* p, std::size_t n) {
#ifdef CC_POOL_ASAN
    ASAN_POISON_MEMORY_REGION(p, n);
#else
    (void)p, (void)n;
#endif
}

void unpoison(void* p, std::size_t n) {
#ifdef CC_POOL_ASAN
    ASAN_UNPOISON_MEMORY_REGION(p, n);
#else
    (void)p, (void)n;
#endif
}

}  // namespace

FramePool::~FramePool() {
    for (std::size_t c = 0; c < kClasses; ++c)
        while (FreeBlock* b = free_[c]) {
            unpoison(b, (c + 1) * kStep);
            free_[c] = b->next;
            ::operator delete(b);
        }
}

void* FramePool::allocate(std::size_t bytes) {
    // Rounds up to a class: 1 to 64 bytes give 0, 65 gives 1, 2048 gives 31. From 2049 on the
    // class is 32, past the last list.
    const std::size_t c = bytes == 0 ? 0 : (bytes - 1) / kStep;
    if (c >= kClasses) return ::operator new(bytes);
    if (FreeBlock* b = free_[c]) {
        // The link lies inside the poisoned block, so this must come before reading it.
        unpoison(b, (c + 1) * kStep);
        free_[c] = b->next;
        return b;
    }
    return ::operator new((c + 1) * kStep);
}

void FramePool::release(void* block, std::size_t bytes) noexcept {
    if (!block) return;
    const std::size_t c = bytes == 0 ? 0 : (bytes - 1) / kStep;
    if (c >= kClasses) {
        ::operator delete(block);
        return;
    }
    auto* b = static_cast<FreeBlock*>(block);
    b->next = free_[c];
    free_[c] = b;
    // Comes last, since the link above is written into the block itself.
    poison(b, (c + 1) * kStep);
}

namespace detail {

void* allocateFrame(FramePool* pool, std::size_t bytes) {
    const std::size_t total = sizeof(FrameHeader) + bytes;
    void* block = pool ? pool->allocate(total) : ::operator new(total);
    auto* header = ::new (block) FrameHeader{pool};
    return header + 1;
}

void releaseFrame(void* frame, std::size_t bytes) noexcept {
    if (!frame) return;
    FrameHeader* header = static_cast<FrameHeader*>(frame) - 1;
    FramePool* pool = header->pool;
    if (pool) pool->release(header, sizeof(FrameHeader) + bytes);
    else ::operator delete(header);
}

}  // namespace detail

}  // namespace cc
