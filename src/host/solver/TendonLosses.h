#pragma once
// The prestress losses of one post-tensioned longitudinal tendon along its
// points, by the highway concrete bridge code (JTG 3362-2018, 6.2), and the
// theoretical elongations at its tensioned ends. Plain values in, plain
// values out, SI units throughout: stresses and moduli in Pa, lengths in m,
// angles in rad, ages and durations in days.
//
// The lists of the result run by point index like the points given, so that
// they copy straight into a tendon's result record: distance into
// m_vecDistance, friction into m_vecLoss1 (σl1), anchorage into m_vecLoss2
// (σl2), the elongations into m_dExtensionLeft and m_dExtensionRight. The
// elastic shortening σl4 needs the structure and is the caller's; σl3
// (temperature difference at steam curing) does not arise after tensioning.
//
// A function that cannot compute reports why through the host's messages
// (a data error naming the cause) and returns false with its output
// emptied; it never returns a partial result as a success.
#include <vector>

namespace solver {

// Which ends of the tendon the jacks pull.
enum class TendonTensionedEnds { Left, Right, Both };

// One point of a tendon, from its left end.
struct TendonLossPoint {
    // Distance along the tendon from its left end, m.
    double distance = 0.0;
    // The sum of the absolute deviation angles of the tendon's axis from the
    // left end to this point (elevation and plan together), rad. Between two
    // points the angle is taken to grow in proportion to the distance.
    double angle = 0.0;
};

struct TendonFrictionInput {
    // From the left end to the right end: distances ascending (two points may
    // share a distance, a kink), angles never decreasing; at least two points
    // and a length above zero. The first point is the left end, the last the
    // right end.
    std::vector<TendonLossPoint> points;
    double area = 0.0;           // Ap of the tendon, m²
    double modulus = 0.0;        // Ep, Pa
    double strength = 0.0;       // fpk, Pa (not used by the instantaneous losses)
    double controlStress = 0.0;  // σcon under the anchor at a tensioned end, Pa
    double friction = 0.0;       // μ, between tendon and duct, per rad
    double deviation = 0.0;      // k, the duct's local deviation, per m
    // ΣΔl at the left and the right anchorage (anchor deformation, tendon
    // draw-in, joint compression), m. Only a tensioned end's value is used:
    // the fixed anchor of a far end seats while the jack is still pulling.
    double slipLeft = 0.0;
    double slipRight = 0.0;
    TendonTensionedEnds ends = TendonTensionedEnds::Left;
};

struct TendonInstantLosses {
    // Per point, as given.
    std::vector<double> distance;
    // σl1 = σcon·(1 − e^−(μθ + kx)), θ and x from the point's tensioning end
    // (6.2.2), Pa. Tensioned at both ends, each point takes the end whose loss
    // is the smaller there.
    std::vector<double> friction;
    // σl2, the anchorage loss with the reverse friction of the draw-in, Pa.
    std::vector<double> anchorage;
    // σcon − σl1 − σl2: the tendon's stress once anchored, Pa.
    std::vector<double> anchored;
    // The theoretical elongation at each end while it is jacked to σcon, m;
    // 0 at an end that is not tensioned. Tensioned at both ends, each end's
    // elongation runs to the meeting point.
    double elongationLeft = 0.0;
    double elongationRight = 0.0;
    // The length lf over which the draw-in at each end is resisted by
    // reverse friction, m: 0 at an end that is not tensioned or has no
    // draw-in, infinite where the duct has no friction. An lf longer than
    // the end's tensioned length means the draw-in reaches the far end (or
    // the meeting point) and the loss spreads over the whole of it.
    double influenceLeft = 0.0;
    double influenceRight = 0.0;
    // Where the friction losses from the two ends are equal, m from the left
    // end; the left end's distance tensioned at the left only, the right
    // end's at the right only. Tensioned at both ends with no friction at
    // all, the middle of the tendon.
    double meeting = 0.0;
};

// The friction and anchorage losses and the end elongations of a
// post-tensioned tendon (JTG 3362-2018 6.2.2, 6.2.3 with its annex on the
// reverse friction of the anchorage draw-in; the theoretical elongation of
// the highway bridge construction code, 7.6.3).
//
// The draw-in loss follows the annex's simplification: the friction loss
// from a tensioned end to the far end of its tensioned length l (the other
// end, or the meeting point when both ends are jacked) is taken as linear,
// Δσd = (σcon − σl)/l per m; then lf = √(Δl·Ep/Δσd), and at a distance d from
// the tensioned end σl2 = 2·Δσd·(lf − d) for d < lf and 0 beyond; when lf
// exceeds l the loss is Δσ'w − 2·Δσd·d with Δσ'w = Δl·Ep/l + Δσd·l, so that
// the loss's area over l is Δl·Ep either way.
//
// The elongation adds, segment by segment from the tensioned end, ΔL =
// Pp·L/(Ap·Ep) with the segment's mean force Pp = P·(1 − e^−(kx+μθ))/(kx+μθ),
// P the force at the segment's start, x and θ its length and angle.
//
// False, with the data error named, for fewer than two points, distances
// not finite or decreasing, a zero length, angles decreasing, Ap, Ep or σcon
// not above zero, negative μ, k or draw-in, or a draw-in so large that the
// anchored stress is not above zero somewhere.
bool ComputeTendonInstantLosses(const TendonFrictionInput& input, TendonInstantLosses& out);

}  // namespace solver
