#pragma once
// Frees objects that nothing refers to any more on other threads while the
// caller goes on with its work, so that freeing the instances and models of
// the last recalculation fills the time in which the caller works on one
// thread. A caller limited to its own thread frees them at once. Whatever
// was handed over is freed when the object is destroyed: the destructor
// waits for it, on every return.
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

class BackgroundRelease {
public:
    BackgroundRelease();
    ~BackgroundRelease();
    BackgroundRelease(const BackgroundRelease&) = delete;
    BackgroundRelease& operator=(const BackgroundRelease&) = delete;

    // Takes the objects; they are freed perTask at a time on every thread
    // that is free, in no particular order, so none may refer to another.
    template <class Object>
    void Release(std::vector<std::unique_ptr<Object>> objects, std::size_t perTask) {
        if (objects.empty()) return;
        auto owned = std::make_shared<std::vector<std::unique_ptr<Object>>>(std::move(objects));
        Start(owned->size(), perTask, [owned](std::size_t begin, std::size_t end) {
            for (std::size_t k = begin; k != end; ++k) (*owned)[k].reset();
        });
    }

    // Returns once everything handed over is freed.
    void Wait();

private:
    void Start(std::size_t count, std::size_t perTask, std::function<void(std::size_t, std::size_t)> releaseRange);

    // The thread library stays out of this header.
    struct Tasks;
    std::unique_ptr<Tasks> m_pTasks;
};
