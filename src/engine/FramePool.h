#pragma once
// FramePool: where the coroutine frames of the components' tasks live. A task's frame is freed
// when it ends and the next task of about that size takes the same block, so a game that keeps
// restarting the same tasks (the board's hint watch every few seconds at rest) stops allocating
// once it has run them once. Blocks come in 64-byte steps up to 2 KiB; larger frames and frames
// of tasks without an owning component go to the heap as usual. One pool per TaskScheduler, used
// from the game's own thread only.

#include <array>
#include <cstddef>

namespace cc {

class FramePool {
public:
    FramePool() = default;
    ~FramePool();
    FramePool(const FramePool&) = delete;
    FramePool& operator=(const FramePool&) = delete;

    void* allocate(std::size_t bytes);
    // `bytes` as given to allocate.
    void release(void* block, std::size_t bytes) noexcept;

private:
    static constexpr std::size_t kStep = 64, kClasses = 32;
    struct FreeBlock {
        FreeBlock* next;
    };
    std::array<FreeBlock*, kClasses> free_{};
};

}  // namespace cc
