#include "platform/outcomeplus/CVerTendon.h"

#include <algorithm>
#include <cmath>

#include "platform/hostlink/HostLink.h"

namespace {

// Threaded prestressing bars are those up to this characteristic strength.
constexpr double kThreadedBarLimit = 1080e6;

// Annex C: fcm = 0.8·fcu,k + 8 MPa, fcm0 = 10 MPa, h0 = 100 mm, t1 = 1 day,
// βsc = 5 for ordinary Portland and rapid-hardening cements.
double MeanStrength(double fcuk) { return 0.8 * fcuk + 8.0; }

void ReportUncarried(const char* what) {
    vn_print_info(hostlink::kMessageWarning, "竖向预应力损失: %s, 本规范的该项计算未收录", what);
}

struct BarLosses {
    double friction = 0.0;
    double retraction = 0.0;
    double elastic = 0.0;
    double relaxationFinal = 0.0;
    double compression = 0.0;  // σpcI after the instantaneous losses
};

}  // namespace

double VerTendonRelaxationRatio(double days) {
    static const double kDays[] = {2.0, 10.0, 20.0, 30.0, 40.0};
    static const double kRatio[] = {0.50, 0.61, 0.74, 0.87, 1.00};
    if (days <= 0.0) return 0.0;
    if (days <= kDays[0]) return kRatio[0];
    for (int i = 1; i < 5; ++i) {
        if (days <= kDays[i])
            return kRatio[i - 1] + (kRatio[i] - kRatio[i - 1]) * (days - kDays[i - 1]) / (kDays[i] - kDays[i - 1]);
    }
    return 1.0;
}

bool VerTendonTimeFunctionsCarry(double fcuk) { return fcuk >= 25.0 && fcuk <= 50.0; }

bool VerTendonHumidityCarried(double humidity) { return humidity >= 0.40 && humidity < 0.99; }

double VerTendonShrinkage(double t, double ts, double fcuk, double humidity, double thicknessMm) {
    if (t <= ts) return 0.0;
    const double fcm = MeanStrength(fcuk);
    const double strengthStrain = (160.0 + 10.0 * 5.0 * (9.0 - fcm / 10.0)) * 1e-6;
    const double humidityFactor = 1.55 * (1.0 - humidity * humidity * humidity);
    const double relative = thicknessMm / 100.0;
    const double elapsed = t - ts;
    const double timeFactor = std::sqrt(elapsed / (350.0 * relative * relative + elapsed));
    return strengthStrain * humidityFactor * timeFactor;
}

double VerTendonCreep(double t, double t0, double fcuk, double humidity, double thicknessMm) {
    if (t <= t0 || t0 <= 0.0) return 0.0;
    const double fcm = MeanStrength(fcuk);
    const double relative = thicknessMm / 100.0;
    const double humidityFactor = 1.0 + (1.0 - humidity) / (0.46 * std::cbrt(relative));
    const double strengthFactor = 5.3 / std::sqrt(fcm / 10.0);
    const double ageFactor = 1.0 / (0.1 + std::pow(t0, 0.2));
    const double betaH = std::min(150.0 * (1.0 + std::pow(1.2 * humidity, 18.0)) * relative + 250.0, 1500.0);
    const double elapsed = t - t0;
    const double timeFactor = std::pow(elapsed / (betaH + elapsed), 0.3);
    return humidityFactor * strengthFactor * ageFactor * timeFactor;
}

bool CVerTendon::Solve() {
    for (auto& series : m_Result) series.clear();
    if (m_bRailway) {
        ReportUncarried("铁路规范的预应力损失");
        return false;
    }
    if (m_dArea <= 0.0 || m_dStructArea <= 0.0 || m_dLength <= 0.0 || m_dElasticModulus <= 0.0 ||
        m_dConcreteModulus <= 0.0 || m_dControlStress <= 0.0 || m_nPointCount < 2 || m_vecDuration.empty()) {
        return false;
    }
    const bool timeDependent = m_bShrink || m_bCreep;
    if (timeDependent && !VerTendonTimeFunctionsCarry(m_nConcreteGrade)) {
        ReportUncarried("C25 至 C50 以外混凝土的收缩徐变");
        return false;
    }
    if (timeDependent && m_dNotionalThickness <= 0.0) return false;

    const double ratio = m_dArea / m_dStructArea;
    const double modularRatio = m_dElasticModulus / m_dConcreteModulus;
    const double thicknessMm = m_dNotionalThickness * 1000.0;
    const double fcuk = m_nConcreteGrade;
    const double t0 = m_nLoadAge;

    std::vector<BarLosses> points(static_cast<std::size_t>(m_nPointCount));
    for (std::size_t i = 0; i < points.size(); ++i) {
        BarLosses& bar = points[i];
        const double x = m_dLength * static_cast<double>(i) / static_cast<double>(m_nPointCount - 1);
        bar.friction = m_dControlStress * (1.0 - std::exp(-m_dDeviation * x));
        bar.retraction = m_dRetraction * m_dElasticModulus / m_dLength;
        const double anchored = m_dControlStress - bar.friction - bar.retraction;
        bar.elastic = 0.5 * modularRatio * anchored * ratio;
        const double transferred = anchored - bar.elastic;
        if (m_dTensileStrength <= kThreadedBarLimit) {
            bar.relaxationFinal = (m_dOverTensionFactor < 1.0 ? 0.035 : 0.05) * m_dControlStress;
        } else if (m_dTensileStrength > 0.0) {
            bar.relaxationFinal = std::max(0.0, m_dOverTensionFactor * std::fabs(m_dRelaxation) *
                                                    (0.52 * transferred / m_dTensileStrength - 0.26) * transferred);
        }
        bar.compression = transferred * ratio;
    }
    // The creep and shrinkage loss reached after the days since tensioning.
    auto timeLoss = [&](const BarLosses& bar, double days) {
        if (days <= 0.0) return 0.0;
        double strain = 0.0, creep = 0.0;
        if (m_bShrink) {
            strain = VerTendonShrinkage(t0 + days, m_nShrinkAge, fcuk, m_dHumidity, thicknessMm) -
                     VerTendonShrinkage(t0, m_nShrinkAge, fcuk, m_dHumidity, thicknessMm);
        }
        if (m_bCreep) creep = VerTendonCreep(t0 + days, t0, fcuk, m_dHumidity, thicknessMm);
        return 0.9 * (m_dElasticModulus * strain + modularRatio * bar.compression * creep) / (1.0 + 15.0 * ratio);
    };

    std::vector<double> lost(points.size(), 0.0);
    double start = 0.0;
    for (std::size_t period = 0; period < m_vecDuration.size(); ++period) {
        const double end = start + std::max(0, m_vecDuration[period]);
        for (auto& series : m_Result) series.emplace_back(points.size(), 0.0);
        for (std::size_t i = 0; i < points.size(); ++i) {
            const BarLosses& bar = points[i];
            double losses[SeriesCount] = {};
            if (period == 0) {
                losses[Sigma1] = bar.friction;
                losses[Sigma2] = bar.retraction;
                losses[Sigma4] = bar.elastic;
            }
            losses[Sigma5] = bar.relaxationFinal * (VerTendonRelaxationRatio(end) - VerTendonRelaxationRatio(start));
            losses[Sigma6] = timeLoss(bar, end) - timeLoss(bar, start);
            for (int item = Sigma1; item <= Sigma6; ++item) {
                m_Result[static_cast<std::size_t>(item)][period][i] = losses[item];
                lost[i] += losses[item];
            }
            const double effective = m_dControlStress - lost[i];
            m_Result[SigmaPe][period][i] = effective;
            m_Result[SigmaPc][period][i] = effective * ratio;
        }
        start = end;
    }
    return true;
}
