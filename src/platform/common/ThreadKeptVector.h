#pragma once
// A vector that the calling thread keeps between uses, storage and items,
// for lists that are built anew thousands of times on every thread, where
// allocating a list for each use would cost more than filling it. A use
// takes the thread's vector as it was left: the user empties or overwrites
// it. A use inside another of the same item type takes an empty vector of
// its own, and the vector of whichever ends last is kept.
#include <utility>
#include <vector>

template <class Item>
class ThreadKeptVector {
public:
    ThreadKeptVector() : m_items(std::move(Kept())) {}
    ~ThreadKeptVector() { Kept() = std::move(m_items); }
    ThreadKeptVector(const ThreadKeptVector&) = delete;
    ThreadKeptVector& operator=(const ThreadKeptVector&) = delete;

    std::vector<Item>& Items() { return m_items; }

private:
    static std::vector<Item>& Kept() {
        thread_local std::vector<Item> kept;
        return kept;
    }
    std::vector<Item> m_items;
};
