#include "platform/inputshell/SVTool.h"

#include <atomic>
#include <cmath>
#include <mutex>
#include <random>

#include "platform/arcs/CQVCurve.h"

namespace {

std::mutex g_svToolIdMutex;
std::atomic<bool> g_svToolCtrlDown{false};

std::mt19937_64& SvToolGenerator() {
    static std::mt19937_64 generator{std::random_device{}()};
    return generator;
}

std::uint64_t SvToolNext() {
    std::lock_guard lock(g_svToolIdMutex);
    return SvToolGenerator()();
}

}  // namespace

namespace SVTool {

bool IsEqual(double a, double b, double tolerance) { return std::fabs(a - b) <= tolerance; }
bool IsLarger(double a, double b, double tolerance) { return a > b + tolerance; }
bool IsLargerEQ(double a, double b, double tolerance) { return a >= b - tolerance; }
bool IsLittler(double a, double b, double tolerance) { return a < b - tolerance; }
bool IsLittlerEQ(double a, double b, double tolerance) { return a <= b + tolerance; }

CString CreateGUIDTag() {
    const std::uint64_t high = SvToolNext();
    const std::uint64_t low = SvToolNext();
    CString tag;
    tag.Format("{%08X-%04X-%04X-%04X-%04X%08X}", static_cast<unsigned>(high >> 32),
               static_cast<unsigned>((high >> 16) & 0xFFFF), static_cast<unsigned>(high & 0xFFFF),
               static_cast<unsigned>(low >> 48), static_cast<unsigned>((low >> 32) & 0xFFFF),
               static_cast<unsigned>(low & 0xFFFFFFFF));
    return tag;
}

std::int64_t CreateInt64ID() { return static_cast<std::int64_t>(SvToolNext() >> 1); }

void SeedIDs(std::uint64_t seed) {
    std::lock_guard lock(g_svToolIdMutex);
    SvToolGenerator().seed(seed);
}

bool IsCtrlKeyDown() { return g_svToolCtrlDown.load(); }
void SetCtrlKeyDown(bool down) { g_svToolCtrlDown.store(down); }

double DistancePtToCurve(const CDblPoint& point, const CQVCurve& curve) {
    if (curve.IsEmpty()) return -1;
    CDblPoint nearest;
    return curve.ShortestDistance(point, nearest);
}

void SpliteBySpace(const std::vector<CDblPoint>& positions, std::vector<std::vector<CDblPoint>>& groups) {
    groups.clear();
    if (positions.empty()) return;
    if (positions.size() < 3) {
        groups.push_back(positions);
        return;
    }
    groups.push_back({positions[0], positions[1]});
    double spacing = positions[0].DistanceTo(positions[1]);
    for (size_t i = 2; i < positions.size(); ++i) {
        const double step = positions[i - 1].DistanceTo(positions[i]);
        if (IsEqual(step, spacing, kSpaceTolerance)) {
            groups.back().push_back(positions[i]);
            continue;
        }
        groups.push_back({positions[i - 1], positions[i]});
        spacing = step;
    }
}

}  // namespace SVTool
