#pragma once
// The prestress losses of a straight vertical prestressing bar in a web,
// over the construction periods from its tensioning to the service stage,
// by the highway concrete bridge code (JTG 3362-2018, 6.2 and Annex C).
//
// Post-tensioned, anchored at the tensioning end; the bar is evaluated at
// m_nPointCount points from the tensioning end (x = 0) to the far end
// (x = m_dLength). Stresses in Pa, lengths in m, ages and durations in days.
//
//   σl1 = σcon·(1 − e^(−k·x))                    friction, no curvature
//   σl2 = Δl·Ep / l                              anchorage retraction
//   σl3 = 0                                      no steam curing of a bar
//   σl4 = ½·αEp·σpc,  σpc = (σcon − σl1 − σl2)·Ap/A   tensioning of the
//         neighbouring bars one after the other
//   σl5   threaded bars (fpk ≤ 1080 MPa): 0.05σcon, 0.035σcon over-tensioned;
//         else ψ·ζ·(0.52·σpe/fpk − 0.26)·σpe, σpe = σcon − σl1 − σl2 − σl4,
//         never below 0; reached over 40 days by the ratios 0.50, 0.61,
//         0.74, 0.87, 1.00 at 2, 10, 20, 30 and 40 days (linear between,
//         0.50 for the first two days)
//   σl6 = 0.9·[Ep·εcs(t, t0) + αEp·σpcI·φ(t, t0)] / (1 + 15·ρ·ρps),
//         ρ = Ap/A, ρps = 1 (the bar is at the centre of its area),
//         σpcI = (σcon − σl1 − σl2 − σl4)·Ap/A, εcs and φ by Annex C
//
// σl1, σl2 and σl4 arise in the first period; σl5 and σl6 in each period by
// the growth of their time functions. σpe and σpc are totals at each
// period's end: σpe = σcon − Σσl, σpc = σpe·Ap/A.
#include <array>
#include <vector>

class CVerTendon {
public:
    // Fills the eight result series, one list per duration with one value
    // per point. False, the series empty, for inputs it cannot compute or
    // losses it does not carry (the railway codes, shrinkage and creep
    // outside C25 to C50), each reported once per call.
    bool Solve();

    double m_dArea = 0.0;               // Ap, m²
    double m_dElasticModulus = 0.0;     // Ep, Pa
    double m_dTensileStrength = 0.0;    // fpk, Pa
    double m_dRetraction = 0.0;         // Δl, m
    double m_dControlStress = 0.0;      // σcon, Pa
    double m_dDeviation = 0.0;          // k, 1/m
    double m_dRelaxation = 0.0;         // ζ
    double m_dOverTensionFactor = 1.0;  // ψ: 0.9 over-tensioned, else 1
    int m_nPointCount = 2;
    int m_bRailway = 0;
    double m_dStructArea = 0.0;         // A, m²
    double m_dNotionalThickness = 0.0;  // h, m
    int m_nShrinkAge = 3;               // ts, days
    int m_nLoadAge = 7;                 // t0, days
    int m_nConcreteGrade = 40;          // fcu,k, MPa
    double m_dConcreteModulus = 0.0;    // Ec, Pa
    double m_dLength = 0.0;             // l, m
    double m_dHumidity = 0.8;           // RH as a fraction
    bool m_bShrink = true;
    bool m_bCreep = true;
    std::vector<int> m_vecDuration;

    enum Series { SigmaPe = 0, Sigma1, Sigma2, Sigma3, Sigma4, Sigma5, Sigma6, SigmaPc, SeriesCount };
    // Per series, per duration, per point.
    std::array<std::vector<std::vector<double>>, SeriesCount> m_Result;
};

// The ratio of the relaxation loss reached after the days to its final value.
double VerTendonRelaxationRatio(double days);
// Whether Annex C's shrinkage and creep functions below carry concrete of
// cube strength fcu,k (MPa): C25 to C50.
bool VerTendonTimeFunctionsCarry(double fcuk);
// Whether the annex's humidity function carries the relative humidity (a
// fraction): 40 % up to, not including, 99 %.
bool VerTendonHumidityCarried(double humidity);
// Shrinkage strain εcs(t, ts) and creep coefficient φ(t, t0) of Annex C for
// concrete of cube strength fcu,k (MPa), relative humidity as a fraction and
// notional thickness h (mm).
double VerTendonShrinkage(double t, double ts, double fcuk, double humidity, double thicknessMm);
double VerTendonCreep(double t, double t0, double fcuk, double humidity, double thicknessMm);
