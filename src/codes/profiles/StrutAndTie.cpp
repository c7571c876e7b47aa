#include "codes/profiles/StrutAndTie.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace profiles {

namespace {

// B.2.3 and B.3.3: a strut meets its ties at 25° at least.
constexpr double kLeastStrutAngle = 25.0;  // degrees
// B.3.3-3: the strain the concrete takes besides the tie's.
constexpr double kStrutStrainOffset = 0.002;

StrutAndTieResult NotComputed(const char* reason) {
    StrutAndTieResult result;
    result.reason = reason;
    return result;
}

}  // namespace

double StrutAndTieClauses::ConcreteFactor(double grade) {
    if (grade >= 25.0 && grade <= 50.0) return 1.30;
    if (grade >= 55.0 && grade <= 80.0) return 1.35;
    return 0.0;
}

StrutAndTieResult StrutAndTieClauses::Tie(double fsd, double barArea, double fpd, double tendonArea) {
    if (fsd < 0.0 || barArea < 0.0 || fpd < 0.0 || tendonArea < 0.0)
        return NotComputed("拉杆的钢筋强度或面积为负");
    StrutAndTieResult result;
    result.resistance = fsd * barArea + fpd * tendonArea;
    result.computed = result.resistance > 0.0;
    if (!result.computed) result.reason = "拉杆没有钢筋";
    return result;
}

StrutAndTieResult StrutAndTieClauses::Strut(double grade, double fcd, double area, double thetaDegrees,
                                            double tieStrain, double barStrength, double barArea) {
    const double betaC = ConcreteFactor(grade);
    if (betaC <= 0.0) return NotComputed("混凝土强度等级不在附录B的C25~C80之内, βc未知");
    if (fcd <= 0.0 || area <= 0.0) return NotComputed("压杆的混凝土强度或有效面积不大于0");
    if (thetaDegrees < kLeastStrutAngle || thetaDegrees > 90.0)
        return NotComputed("压杆与拉杆的夹角应在25°~90°之间 (B.2.3, B.3.3)");
    if (tieStrain < 0.0) return NotComputed("拉杆应变为负");
    const double cotangent = 1.0 / std::tan(thetaDegrees * std::numbers::pi / 180.0);
    const double epsilon1 = tieStrain + (tieStrain + kStrutStrainOffset) * cotangent * cotangent;
    StrutAndTieResult result;
    result.strength = std::min(betaC * fcd / (0.8 + 170.0 * epsilon1), 0.85 * betaC * fcd);
    result.resistance = result.strength * area + std::max(barStrength, 0.0) * std::max(barArea, 0.0);
    result.computed = true;
    return result;
}

StrutAndTieResult StrutAndTieClauses::Node(double grade, double fcd, double area, StrutAndTieNode node) {
    const double betaC = ConcreteFactor(grade);
    if (betaC <= 0.0) return NotComputed("混凝土强度等级不在附录B的C25~C80之内, βc未知");
    if (fcd <= 0.0 || area <= 0.0) return NotComputed("节点的混凝土强度或界面面积不大于0");
    const double factor = node == StrutAndTieNode::CCC ? 0.85 : node == StrutAndTieNode::CCT ? 0.75 : 0.65;
    StrutAndTieResult result;
    result.strength = factor * betaC * fcd;
    result.resistance = result.strength * area;
    result.computed = true;
    return result;
}

}  // namespace profiles
