#include "platform/bentline/CBentLineBuilder.h"

#include <cmath>
#include <memory>
#include <numbers>

#include "platform/arcs/CQVHorizontalCurve.h"
#include "platform/arcs/QVTolerance.h"
#include "platform/convolution/CQVCSConvolution.h"
#include "platform/convolution/GENERAL.h"

namespace {

thread_local double t_dToleranceFactor = 1.0;

// Signed curvature, positive turning counter-clockwise, of a radius that is
// positive turning clockwise.
double CurvatureOf(double radius) { return radius == 0 ? 0 : -1 / radius; }

// Chord length of the clothoid of length L minus the wanted chord.
double ChordResidual(double k0, double k1, double L, double chord)
{
    return CQVCSConvolution::Integrate(k0, k1, L, L).Length() - chord;
}

// A length L at which the clothoid's chord equals the given chord, searched
// first next to the guess, then upwards from the chord itself (a chord is
// never longer than its curve). Returns a negative value when there is none.
double SolveLength(double k0, double k1, double guess, double chord)
{
    const auto f = [&](double L) { return ChordResidual(k0, k1, L, chord); };
    double low = 0;
    double high = 0;
    bool bracketed = false;
    if (guess > chord) {
        const double below = std::max(chord, guess * (1 - 1e-3));
        const double above = guess * (1 + 1e-3);
        if (f(below) <= 0 && f(above) >= 0) {
            low = below;
            high = above;
            bracketed = true;
        }
    }
    if (!bracketed) {
        low = chord;
        if (f(low) >= 0) {
            return low;   // a straight transition
        }
        high = std::max(guess, chord);
        for (int attempt = 0; attempt < 60 && f(high) < 0; ++attempt) {
            low = high;
            high *= 1.25;
            // Past a full turn the chord no longer grows with the length.
            if (high * std::max(std::fabs(k0), std::fabs(k1)) > 4 * std::numbers::pi) {
                return -1;
            }
        }
        if (f(high) < 0) {
            return -1;
        }
    }
    // Bisection keeps the bracket; the function is smooth, so the secant
    // step of the regula falsi (Illinois variant) converges fast.
    double fLow = f(low);
    double fHigh = f(high);
    int side = 0;
    for (int iteration = 0; iteration < 200; ++iteration) {
        const double next = (low * fHigh - high * fLow) / (fHigh - fLow);
        const double fNext = f(next);
        if (std::fabs(fNext) <= 1e-14 * chord || std::fabs(high - low) <= 1e-15 * high) {
            return next;
        }
        if ((fNext < 0) == (fLow < 0)) {
            low = next;
            fLow = fNext;
            if (side == -1) {
                fHigh *= 0.5;
            }
            side = -1;
        } else {
            high = next;
            fHigh = fNext;
            if (side == 1) {
                fLow *= 0.5;
            }
            side = 1;
        }
    }
    return 0.5 * (low + high);
}

} // namespace

CBentLineToleranceGuard::CBentLineToleranceGuard(double factor) : m_dPrevious(t_dToleranceFactor)
{
    t_dToleranceFactor = factor;
}

CBentLineToleranceGuard::~CBentLineToleranceGuard() { t_dToleranceFactor = m_dPrevious; }

double CBentLineToleranceGuard::Factor() { return t_dToleranceFactor; }

bool CBentLineBuilder::Run()
{
    m_result.Clear();
    m_bBuilt = false;
    if (m_points.size() < 2) {
        return false;
    }
    CQVHorizontalCurve curve;
    for (size_t i = 1; i < m_points.size(); ++i) {
        const BentLinePoint& from = m_points[i - 1];
        const BentLinePoint& to = m_points[i];
        const CDblPoint chordVector = to.m_point - from.m_point;
        const double chord = chordVector.Length();
        if (chord <= GetDistanceEpsilon()) {
            return false;
        }
        const double k0 = CurvatureOf(from.m_dLeavingRadius);
        const double k1 = CurvatureOf(to.m_dArrivingRadius);
        const double length = SolveLength(k0, k1, to.m_dStation - from.m_dStation, chord);
        if (length <= 0) {
            return false;
        }
        const CDblPoint local = CQVCSConvolution::Integrate(k0, k1, length, length);
        CONVOLUTIONINFO info;
        info.m_ptStart = from.m_point;
        info.m_nDirection = 1;
        info.m_dStartRadius = from.m_dLeavingRadius;
        info.m_dEndRadius = to.m_dArrivingRadius;
        // A transition turning only counter-clockwise keeps positive radii
        // in its own sense.
        if (k0 >= 0 && k1 >= 0 && (k0 > 0 || k1 > 0)) {
            info.m_nDirection = 0;
            info.m_dStartRadius = -info.m_dStartRadius;
            info.m_dEndRadius = -info.m_dEndRadius;
        }
        info.m_dStartAngle = GENERAL::GetVector2dAngle(chordVector) - std::atan2(local.y, local.x);
        info.m_dLength = length;
        auto segment = std::make_unique<CQVCSConvolution>("缓和曲线", info);
        const double miss = segment->EndPoint().DistanceTo(to.m_point);
        if (miss > CBentLineToleranceGuard::Factor() * GetDistanceEpsilon()) {
            return false;
        }
        curve.AddCurveSegment(segment.release(), CString(), 1);
    }
    m_result = std::move(curve);
    m_bBuilt = true;
    return true;
}

bool CBentLineBuilder::GetResult(CQVHorizontalCurve& curve) const
{
    if (!m_bBuilt || m_result.IsEmpty()) {
        return false;
    }
    curve = m_result;
    return true;
}
