#include "codes/profiles/SectionCore.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace profiles {

namespace {

constexpr double SectionCoreTinyGradient = 1e-14;
constexpr double SectionCoreTinyLength = 1e-15;

// Five-point Gauss-Legendre abscissae and weights on [−1, 1].
constexpr double SectionCoreGaussX[5] = {-0.9061798459386640, -0.5384693101056831, 0.0, 0.5384693101056831,
                                         0.9061798459386640};
constexpr double SectionCoreGaussW[5] = {0.2369268850561891, 0.4786286704993665, 0.5688888888888889,
                                         0.4786286704993665, 0.2369268850561891};

CorePoint SectionCoreTurn(double y, double z, double cosine, double sine) {
    return CorePoint{y * cosine - z * sine, y * sine + z * cosine};
}

double SectionCoreSignedArea(const std::vector<CorePoint>& points) {
    double twice = 0.0;
    const std::size_t count = points.size();
    for (std::size_t i = 0; i < count; ++i) {
        const CorePoint& a = points[i];
        const CorePoint& b = points[(i + 1) % count];
        twice += a.y * b.z - b.y * a.z;
    }
    return 0.5 * twice;
}

// The frame of a strain plane: v along the strain gradient, u across it,
// (u, v) turned like (y, z) so that outline orientations keep their sign.
struct SectionCoreFrame {
    double ny = 0.0, nz = 1.0;  // unit gradient direction
    double gradient = 0.0;      // strain per metre along it
};

SectionCoreFrame SectionCoreFrameOf(const StrainPlane& plane) {
    SectionCoreFrame frame;
    const double length = std::hypot(plane.kappaZ, plane.kappaY);
    if (length > SectionCoreTinyGradient) {
        frame.ny = plane.kappaZ / length;
        frame.nz = plane.kappaY / length;
        frame.gradient = length;
    }
    return frame;
}

// Integrals over one subinterval of an edge's ∮ of u·σ, u²/2·σ and u·v·σ dv.
struct SectionCoreEdgeSums {
    double force = 0.0;
    double alongU = 0.0;
    double alongV = 0.0;
};

}  // namespace

StressLaw::StressLaw(Function stress, std::vector<double> breaks) : m_stress(std::move(stress)), m_breaks(std::move(breaks)) {
    std::sort(m_breaks.begin(), m_breaks.end());
}

StressLaw StressLaw::Elastic(double modulus) {
    return StressLaw([modulus](double strain) { return modulus * strain; }, {});
}

StressLaw StressLaw::ElasticPlastic(double modulus, double compressionLimit, double tensionLimit) {
    std::vector<double> breaks;
    if (modulus > 0.0) breaks = {-compressionLimit / modulus, tensionLimit / modulus};
    return StressLaw(
        [modulus, compressionLimit, tensionLimit](double strain) {
            return std::clamp(modulus * strain, -compressionLimit, tensionLimit);
        },
        breaks);
}

StressLaw StressLaw::Block(double stress, double limitStrain) {
    return StressLaw([stress, limitStrain](double strain) { return strain <= limitStrain ? stress : 0.0; },
                     {limitStrain});
}

StressLaw StressLaw::Beyond(double weight) {
    return StressLaw([weight](double strain) { return strain > 0.0 ? weight : 0.0; }, {0.0});
}

StressLaw StressLaw::FromCurve(const std::vector<double>& points) {
    std::vector<double> strains;
    std::vector<double> stresses;
    for (std::size_t i = 0; i + 4 < points.size(); i += 5) {
        strains.push_back(points[i]);
        stresses.push_back(points[i + 1]);
    }
    if (strains.empty()) return StressLaw();
    std::vector<double> breaks = strains;
    return StressLaw(
        [strains, stresses](double strain) {
            if (strain <= strains.front()) return stresses.front();
            if (strain >= strains.back()) return stresses.back();
            const auto upper = std::upper_bound(strains.begin(), strains.end(), strain);
            const std::size_t j = static_cast<std::size_t>(upper - strains.begin());
            const double span = strains[j] - strains[j - 1];
            if (span <= 0.0) return stresses[j];
            return stresses[j - 1] + (stresses[j] - stresses[j - 1]) * (strain - strains[j - 1]) / span;
        },
        breaks);
}

SectionCore::SectionCore(const CSectionInput& input) : SectionCore(input, input.sect.rotation) {}

SectionCore::SectionCore(const CSectionInput& input, double rotationDegrees) {
    const double angle = rotationDegrees * std::numbers::pi / 180.0;
    double cosine = std::cos(angle);
    double sine = std::sin(angle);
    // Quarter turns exactly, so that a turned rectangle keeps its edges.
    if (std::fabs(cosine) < 1e-12) cosine = 0.0;
    if (std::fabs(sine) < 1e-12) sine = 0.0;

    for (const obj_loop& record : input.loops) {
        CoreLoop loop;
        loop.matId = record.matId;
        loop.phase = record.phase;
        loop.id = record.id;
        loop.solid = record.solid;
        const std::size_t count = std::min(record.y.size(), record.z.size());
        for (std::size_t i = 0; i < count; ++i) loop.points.push_back(SectionCoreTurn(record.y[i], record.z[i], cosine, sine));
        if (loop.points.size() >= 3) m_loops.push_back(std::move(loop));
    }
    const double quarterPi = std::numbers::pi / 4.0;
    for (const obj_rbar& record : input.rbars) {
        if (!record.valid) continue;
        CoreSteel steel;
        steel.kind = CoreSteel::Bar;
        steel.point = SectionCoreTurn(record.y, record.z, cosine, sine);
        steel.diameter = record.diameter;
        steel.area = std::max(record.number, 1) * quarterPi * record.diameter * record.diameter;
        steel.matId = record.matId;
        steel.phase = record.phase;
        steel.id = record.id;
        m_steels.push_back(steel);
    }
    for (const obj_pbar& record : input.pbars) {
        CoreSteel steel;
        steel.kind = CoreSteel::Tendon;
        steel.point = SectionCoreTurn(record.y, record.z, cosine, sine);
        steel.diameter = record.diameter;
        steel.area = record.area * std::max(record.strands, 1) * std::max(record.number, 1);
        steel.sigma0 = record.sigma0;
        steel.matId = record.matId;
        steel.phase = record.phase;
        steel.id = record.id;
        steel.bentAtCrack = record.bentAtCrack;
        m_steels.push_back(steel);
    }
    for (const obj_xbar& record : input.xbars) {
        CoreSteel steel;
        steel.kind = CoreSteel::ExternalTendon;
        steel.point = SectionCoreTurn(record.y, record.z, cosine, sine);
        steel.diameter = record.diameter;
        steel.area = record.area * std::max(record.strands, 1) * std::max(record.number, 1);
        steel.sigma0 = record.sigma0;
        steel.ultimateStress = record.ultimateStress;
        steel.matId = record.matId;
        steel.phase = record.phase;
        steel.id = record.id;
        m_steels.push_back(steel);
    }
    for (const obj_hole& record : input.holes) {
        CoreSteel steel;
        steel.kind = CoreSteel::Duct;
        steel.point = SectionCoreTurn(record.y, record.z, cosine, sine);
        steel.area = record.area;
        steel.matId = record.matId;
        steel.phase = record.phase;
        steel.id = record.id;
        m_steels.push_back(steel);
    }
    if (input.sect.area > 0.0) {
        m_reference = SectionCoreTurn(input.sect.centroidY, input.sect.centroidZ, cosine, sine);
    } else {
        m_reference = LoopProperties().centroid;
    }
}

CoreProperties SectionCore::LoopProperties() const {
    return Properties([](const CoreLoop&) { return 1.0; }, [](const CoreSteel&) { return 0.0; });
}

CoreProperties SectionCore::Properties(const LoopWeight& loopWeight, const SteelWeight& steelWeight) const {
    // Sums about the origin first, then moved to the centroid.
    double area = 0.0, sy = 0.0, sz = 0.0, iyy = 0.0, izz = 0.0, iyz = 0.0;
    for (const CoreLoop& loop : m_loops) {
        const double weight = loopWeight ? loopWeight(loop) : 1.0;
        if (weight == 0.0) continue;
        const double signedArea = SectionCoreSignedArea(loop.points);
        if (signedArea == 0.0) continue;
        const double factor = weight * (loop.solid ? 1.0 : -1.0) * (signedArea > 0.0 ? 1.0 : -1.0);
        const std::size_t count = loop.points.size();
        for (std::size_t i = 0; i < count; ++i) {
            const CorePoint& a = loop.points[i];
            const CorePoint& b = loop.points[(i + 1) % count];
            const double cross = a.y * b.z - b.y * a.z;
            area += factor * cross / 2.0;
            sy += factor * cross * (a.y + b.y) / 6.0;
            sz += factor * cross * (a.z + b.z) / 6.0;
            izz += factor * cross * (a.y * a.y + a.y * b.y + b.y * b.y) / 12.0;
            iyy += factor * cross * (a.z * a.z + a.z * b.z + b.z * b.z) / 12.0;
            iyz += factor * cross * (a.y * b.z + 2.0 * a.y * a.z + 2.0 * b.y * b.z + b.y * a.z) / 24.0;
        }
    }
    for (const CoreSteel& steel : m_steels) {
        const double weight = (steelWeight ? steelWeight(steel) : 0.0) * (steel.kind == CoreSteel::Duct ? -1.0 : 1.0);
        if (weight == 0.0) continue;
        const double a = weight * steel.area;
        area += a;
        sy += a * steel.point.y;
        sz += a * steel.point.z;
        izz += a * steel.point.y * steel.point.y;
        iyy += a * steel.point.z * steel.point.z;
        iyz += a * steel.point.y * steel.point.z;
    }
    CoreProperties properties;
    properties.area = area;
    if (std::fabs(area) <= 0.0) return properties;
    properties.centroid = CorePoint{sy / area, sz / area};
    properties.Izz = izz - area * properties.centroid.y * properties.centroid.y;
    properties.Iyy = iyy - area * properties.centroid.z * properties.centroid.z;
    properties.Iyz = iyz - area * properties.centroid.y * properties.centroid.z;
    return properties;
}

void SectionCore::Extent(double dy, double dz, double& least, double& greatest) const {
    least = 0.0;
    greatest = 0.0;
    bool first = true;
    for (const CoreLoop& loop : m_loops) {
        if (!loop.solid) continue;
        for (const CorePoint& point : loop.points) {
            const double projection = (point.y - m_reference.y) * dy + (point.z - m_reference.z) * dz;
            if (first || projection < least) least = projection;
            if (first || projection > greatest) greatest = projection;
            first = false;
        }
    }
}

double SectionCore::StrainAt(const StrainPlane& plane, const CorePoint& point) const {
    return plane.eps0 + plane.kappaY * (point.z - m_reference.z) + plane.kappaZ * (point.y - m_reference.y);
}

SectionForces SectionCore::IntegrateLoops(const StrainPlane& plane, const LoopLaw& law) const {
    const SectionCoreFrame frame = SectionCoreFrameOf(plane);
    // u along t = (nz, −ny), v along n, both from the reference point.
    const double ty = frame.nz;
    const double tz = -frame.ny;
    double force = 0.0, alongU = 0.0, alongV = 0.0;
    std::vector<double> cuts;
    for (const CoreLoop& loop : m_loops) {
        const StressLaw* stressLaw = law ? law(loop) : nullptr;
        if (!stressLaw) continue;
        const double signedArea = SectionCoreSignedArea(loop.points);
        if (signedArea == 0.0) continue;
        const double factor = (loop.solid ? 1.0 : -1.0) * (signedArea > 0.0 ? 1.0 : -1.0);
        const std::size_t count = loop.points.size();
        for (std::size_t i = 0; i < count; ++i) {
            const CorePoint& a = loop.points[i];
            const CorePoint& b = loop.points[(i + 1) % count];
            const double ua = (a.y - m_reference.y) * ty + (a.z - m_reference.z) * tz;
            const double va = (a.y - m_reference.y) * frame.ny + (a.z - m_reference.z) * frame.nz;
            const double ub = (b.y - m_reference.y) * ty + (b.z - m_reference.z) * tz;
            const double vb = (b.y - m_reference.y) * frame.ny + (b.z - m_reference.z) * frame.nz;
            if (std::fabs(vb - va) <= SectionCoreTinyLength) continue;
            cuts.assign({va, vb});
            if (frame.gradient > 0.0) {
                for (double breakStrain : stressLaw->Breaks()) {
                    const double v = (breakStrain - plane.eps0) / frame.gradient;
                    if (v > std::min(va, vb) && v < std::max(va, vb)) cuts.push_back(v);
                }
            }
            std::sort(cuts.begin(), cuts.end());
            const double slope = (ub - ua) / (vb - va);
            double edgeForce = 0.0, edgeU = 0.0, edgeV = 0.0;
            for (std::size_t c = 0; c + 1 < cuts.size(); ++c) {
                const double half = 0.5 * (cuts[c + 1] - cuts[c]);
                const double middle = 0.5 * (cuts[c + 1] + cuts[c]);
                for (int g = 0; g < 5; ++g) {
                    const double v = middle + half * SectionCoreGaussX[g];
                    const double u = ua + slope * (v - va);
                    const double sigma = stressLaw->Stress(plane.eps0 + frame.gradient * v);
                    const double w = half * SectionCoreGaussW[g] * sigma;
                    edgeForce += w * u;
                    edgeU += w * u * u * 0.5;
                    edgeV += w * u * v;
                }
            }
            // The cuts run upwards; the edge may run downwards.
            const double direction = vb > va ? 1.0 : -1.0;
            force += factor * direction * edgeForce;
            alongU += factor * direction * edgeU;
            alongV += factor * direction * edgeV;
        }
    }
    SectionForces forces;
    forces.N = force;
    forces.My = tz * alongU + frame.nz * alongV;
    forces.Mz = ty * alongU + frame.ny * alongV;
    return forces;
}

SectionForces SectionCore::IntegrateSteels(const StrainPlane& plane, const SteelStress& stress) const {
    SectionForces forces;
    if (!stress) return forces;
    for (const CoreSteel& steel : m_steels) {
        const double sigma = stress(steel, StrainAt(plane, steel.point));
        const double force = sigma * steel.area * (steel.kind == CoreSteel::Duct ? -1.0 : 1.0);
        forces.N += force;
        forces.My += force * (steel.point.z - m_reference.z);
        forces.Mz += force * (steel.point.y - m_reference.y);
    }
    return forces;
}

SectionForces SectionCore::Integrate(const StrainPlane& plane, const LoopLaw& law, const SteelStress& stress) const {
    SectionForces forces = IntegrateLoops(plane, law);
    forces += IntegrateSteels(plane, stress);
    return forces;
}

}  // namespace profiles
