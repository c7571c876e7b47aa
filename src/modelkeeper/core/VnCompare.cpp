#include "modelkeeper/core/VnCompare.h"

#include <cmath>
#include <set>

namespace {

template <typename Value>
void KeepFirstOccurrences(std::vector<Value>& values) {
    std::set<Value> seen;
    std::vector<Value> kept;
    for (const Value& value : values) {
        if (seen.insert(value).second) kept.push_back(value);
    }
    values.swap(kept);
}

}  // namespace

bool IsSameString(const CString& a, const CString& b) { return a == b; }

bool IsSameInt(int a, int b) { return a == b; }

bool IsSameBool(bool a, bool b) { return a == b; }

bool IsSameDouble(double a, double b, double tolerance) { return std::fabs(a - b) <= tolerance; }

bool IsSamePoint3(const CDblPoint3& a, const CDblPoint3& b) {
    return IsSameDouble(a.x, b.x, kVnDefaultTolerance) && IsSameDouble(a.y, b.y, kVnDefaultTolerance) &&
           IsSameDouble(a.z, b.z, kVnDefaultTolerance);
}

bool IsSameVector3d(const CQVMathLib2::Vector3d& a, const CQVMathLib2::Vector3d& b) {
    return IsSameDouble(a.x, b.x, kVnDefaultTolerance) && IsSameDouble(a.y, b.y, kVnDefaultTolerance) &&
           IsSameDouble(a.z, b.z, kVnDefaultTolerance);
}

void RemoveDuplicatesKeepOrder(std::vector<CString>& values) { KeepFirstOccurrences(values); }

void RemoveDuplicatesKeepOrder(std::vector<int>& values) { KeepFirstOccurrences(values); }

void RemoveDuplicatesKeepOrder(std::vector<GuiFanConst::EComponentType>& values) { KeepFirstOccurrences(values); }
