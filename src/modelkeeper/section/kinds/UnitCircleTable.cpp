#include "modelkeeper/section/kinds/UnitCircleTable.h"

#include <cmath>
#include <map>
#include <mutex>

namespace {

constexpr double kUnitCircleTableFullTurn = 360.0;
constexpr double kQuarter = 90.0;
constexpr double kDegree = 3.141592653589793 / 180.0;

std::mutex g_tableLock;

// cos and sin of an angle in [0°, 90°), exact where the value is rational.
void FirstQuadrant(double degrees, double& cosine, double& sine) {
    if (degrees == 0) {
        cosine = 1;
        sine = 0;
    } else if (degrees == 30) {
        cosine = std::cos(degrees * kDegree);
        sine = 0.5;
    } else if (degrees == 60) {
        cosine = 0.5;
        sine = std::sin(degrees * kDegree);
    } else {
        cosine = std::cos(degrees * kDegree);
        sine = std::sin(degrees * kDegree);
    }
}

// Turned into the first quadrant and back, so that cos 90° is 0 and not
// 6e-17.
void UnitPoint(double degrees, double& cosine, double& sine) {
    const int quadrant = static_cast<int>(std::floor(degrees / kQuarter));
    double c = 0, s = 0;
    FirstQuadrant(degrees - quadrant * kQuarter, c, s);
    switch (quadrant % 4) {
        case 0: cosine = c; sine = s; break;
        case 1: cosine = -s; sine = c; break;
        case 2: cosine = -c; sine = -s; break;
        default: cosine = s; sine = -c; break;
    }
}

UnitCircleTable::Steps MakeSteps(int count) {
    UnitCircleTable::Steps steps;
    steps.cosines.resize(static_cast<std::size_t>(count));
    steps.sines.resize(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const double degrees = kUnitCircleTableFullTurn * i / count;
        UnitPoint(degrees, steps.cosines[static_cast<std::size_t>(i)], steps.sines[static_cast<std::size_t>(i)]);
    }
    return steps;
}

}  // namespace

const UnitCircleTable::Steps& UnitCircleTable::Get(int count) {
    static std::map<int, Steps> tables;
    const int key = count < 1 ? 0 : count;
    std::lock_guard<std::mutex> guard(g_tableLock);
    auto found = tables.find(key);
    if (found == tables.end()) found = tables.emplace(key, MakeSteps(key)).first;
    return found->second;
}

std::vector<CVnPoint2DEx> UnitCircleTable::Points(double x0, double y0, double radius, int count) {
    const Steps& steps = Get(count);
    std::vector<CVnPoint2DEx> points;
    points.reserve(steps.cosines.size());
    for (std::size_t i = 0; i < steps.cosines.size(); ++i)
        points.emplace_back(x0 + radius * steps.cosines[i], y0 + radius * steps.sines[i]);
    return points;
}
