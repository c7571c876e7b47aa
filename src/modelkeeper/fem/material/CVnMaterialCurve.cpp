#include "modelkeeper/fem/material/CVnMaterialCurve.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double MaterialCurveMegaPascal = 1000000.0;
// The ultimate compressive strain of concrete up to C50 and its fall of
// 1e-5 per grade above it (GB 50010-2010, 6.2.1, formula 6.2.1-5); the
// railway checks take 0.003 for every grade.
constexpr double MaterialCurveConcreteStrain = 0.0033;
constexpr double MaterialCurveRailwayStrain = 0.003;
constexpr double MaterialCurveStrainPerGrade = 1e-5;
constexpr double MaterialCurveReferenceGrade = 50.0;
// The compression block starts at 1 % of the limit strain.
constexpr double MaterialCurveBlockStart = 0.01;
// The tension point of the seismic concrete curve, in Pa.
constexpr double MaterialCurveSeismicTension = 0.001;

matPropPoint MaterialCurvePoint(double strain, double stress) {
    matPropPoint point;
    point.m_dStrain = strain;
    point.m_dStress = stress;
    return point;
}

double MaterialCurveUltimateStrain(int railway, double grade) {
    if (railway == 1) return MaterialCurveRailwayStrain;
    return std::min(MaterialCurveConcreteStrain,
                    MaterialCurveConcreteStrain - (grade - MaterialCurveReferenceGrade) * MaterialCurveStrainPerGrade);
}

void MaterialCurveConcrete(int railway, double grade, double fc, double tension, std::vector<matPropPoint>& points) {
    points.clear();
    const double limit = MaterialCurveUltimateStrain(railway, grade);
    const double stress = -fc * MaterialCurveMegaPascal;
    points.push_back(MaterialCurvePoint(-limit, stress));
    points.push_back(MaterialCurvePoint(-MaterialCurveBlockStart * limit, stress));
    points.push_back(MaterialCurvePoint(0.0, 0.0));
    points.push_back(MaterialCurvePoint(1.0, tension));
}

}  // namespace

double CVnMaterialCurve::m_dMinValue = 0.001;

void CVnMaterialCurve::GetConcreteCurve_Ult(int railway, double grade, double fc, std::vector<matPropPoint>& points) {
    MaterialCurveConcrete(railway, grade, fc, m_dMinValue, points);
}

void CVnMaterialCurve::GetConcreteCurve_Aseismic(int railway, double grade, double fc,
                                                 std::vector<matPropPoint>& points) {
    MaterialCurveConcrete(railway, grade, fc, MaterialCurveSeismicTension, points);
}

void CVnMaterialCurve::GetConcreteCurve_CrackS(double modulus, std::vector<matPropPoint>& points) {
    points.clear();
    points.push_back(MaterialCurvePoint(-1.0, -modulus * MaterialCurveMegaPascal));
    points.push_back(MaterialCurvePoint(0.0, 0.0));
    points.push_back(MaterialCurvePoint(1.0, m_dMinValue));
}

void CVnMaterialCurve::GetConcreteCurve_Ela(double modulus, std::vector<matPropPoint>& points) {
    points.clear();
    points.push_back(MaterialCurvePoint(-1.0, -modulus * MaterialCurveMegaPascal));
    points.push_back(MaterialCurvePoint(0.0, 0.0));
    points.push_back(MaterialCurvePoint(1.0, modulus * MaterialCurveMegaPascal));
}

void CVnMaterialCurve::GetSteelCurve_Ela(double modulus, std::vector<matPropPoint>& points, double mode) {
    points.clear();
    const double stress = modulus * MaterialCurveMegaPascal;
    if (mode > 0) {
        points.push_back(MaterialCurvePoint(-1.0, -stress));
        points.push_back(MaterialCurvePoint(0.0, 0.0));
        points.push_back(MaterialCurvePoint(1.0, stress));
    } else {
        points.push_back(MaterialCurvePoint(-1.0, -1.0));
        points.push_back(MaterialCurvePoint(0.0, 0.0));
        points.push_back(MaterialCurvePoint(-mode, stress));
    }
}

void CVnMaterialCurve::GetSteelCurve_Ult(double modulus, double fc, double ft, std::vector<matPropPoint>& points,
                                         double ultimateStrain) {
    points.clear();
    const double margin = 1.0 + m_dMinValue;
    const double tensileYield = ft / modulus;
    if (ultimateStrain > 0) {
        const double compressiveYield = fc / modulus;
        points.push_back(MaterialCurvePoint(-ultimateStrain, -margin * fc * MaterialCurveMegaPascal));
        matPropPoint yield = MaterialCurvePoint(-compressiveYield, -fc * MaterialCurveMegaPascal);
        yield.m_dParam2 = modulus * MaterialCurveMegaPascal;
        points.push_back(yield);
        points.push_back(MaterialCurvePoint(0.0, 0.0));
        points.push_back(MaterialCurvePoint(tensileYield, ft * MaterialCurveMegaPascal));
        points.push_back(MaterialCurvePoint(ultimateStrain, margin * ft * MaterialCurveMegaPascal));
        // A steel that yields beyond its ultimate strain has no curve.
        if (tensileYield > ultimateStrain || std::fabs(compressiveYield) > std::fabs(ultimateStrain)) points.clear();
        return;
    }
    points.push_back(MaterialCurvePoint(ultimateStrain, -1.0));
    points.push_back(MaterialCurvePoint(0.0, 0.0));
    if (-ultimateStrain > tensileYield) points.push_back(MaterialCurvePoint(tensileYield, ft * MaterialCurveMegaPascal));
    points.push_back(MaterialCurvePoint(-ultimateStrain, margin * ft * MaterialCurveMegaPascal));
}
