#pragma once
// A fixed number of items that the tasks filling them construct, each task
// its own, for lists of thousands of per-item slots that tasks on every
// thread fill: built on the caller's thread first, as a vector builds its
// items, every line of the list would be written there once, at a cache
// miss a line when the memory was last written on other cores, before the
// tasks write it again. An item is used once it is built; the items built
// are destroyed with the list, and only those.
#include <cstddef>
#include <memory>
#include <new>

template <class Item>
class TaskBuiltItems {
public:
    explicit TaskBuiltItems(std::size_t count)
        : m_count(count), m_pBuilt(std::make_unique<bool[]>(count)), m_pItems(std::allocator<Item>().allocate(count)) {}
    ~TaskBuiltItems() {
        for (std::size_t index = 0; index < m_count; ++index)
            if (m_pBuilt[index]) std::destroy_at(m_pItems + index);
        std::allocator<Item>().deallocate(m_pItems, m_count);
    }
    TaskBuiltItems(const TaskBuiltItems&) = delete;
    TaskBuiltItems& operator=(const TaskBuiltItems&) = delete;

    // Constructs the item at index, which no task has built yet: tasks
    // build different items at once, none the same one.
    Item& Build(std::size_t index) {
        Item* item = ::new (static_cast<void*>(m_pItems + index)) Item();
        m_pBuilt[index] = true;
        return *item;
    }

    Item& operator[](std::size_t index) { return m_pItems[index]; }
    std::size_t size() const { return m_count; }

private:
    std::size_t m_count;
    // Whether each item is built, so that a task that failed leaves none
    // destroyed that was never built.
    std::unique_ptr<bool[]> m_pBuilt;
    Item* m_pItems;
};
