#pragma once
// An ordered list of plane points with the class library's array names.
#include <vector>

#include "platform/numerics/CDblPoint.h"

class CDblPointArray : public std::vector<CDblPoint> {
public:
    using std::vector<CDblPoint>::vector;

    int GetSize() const { return static_cast<int>(size()); }
    void Add(const CDblPoint& point) { push_back(point); }
    const CDblPoint& GetAt(int index) const { return at(static_cast<size_t>(index)); }
    void RemoveAll() { clear(); }
};
