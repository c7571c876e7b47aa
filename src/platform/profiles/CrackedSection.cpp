#include "platform/profiles/CrackedSection.h"

#include <Eigen/Dense>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/profiles/CSection_Export.h"

namespace {

// The cracked zone settles in a few steps; one that keeps moving after
// this many has no stable state under the forces.
constexpr int CrackedSectionMaxSteps = 200;
// Relative change of the plane below which it has settled.
constexpr double CrackedSectionTolerance = 1e-13;
// A determinant this small relative to the diagonal's product leaves the
// forces uncarried.
constexpr double CrackedSectionSingular = 1e-14;

// A point this close to an outline's edge, relative to the edge's length,
// lies on it: stress points sit on the outline.
constexpr double CrackedSectionOnEdgeTolerance = 1e-9;

using CrackedSectionRing = std::vector<std::pair<double, double>>;

// The moments of a closed polygon of vertices (y, z), whichever its turn.
CrackedSection::Moments CrackedSectionPolygon(const CrackedSectionRing& ring) {
    CrackedSection::Moments m;
    const std::size_t count = ring.size();
    if (count < 3) return m;
    for (std::size_t i = 0; i < count; ++i) {
        const auto [y0, z0] = ring[i];
        const auto [y1, z1] = ring[(i + 1) % count];
        const double cross = y0 * z1 - y1 * z0;
        m.a += cross / 2.0;
        m.y += (y0 + y1) * cross / 6.0;
        m.z += (z0 + z1) * cross / 6.0;
        m.yy += (y0 * y0 + y0 * y1 + y1 * y1) * cross / 12.0;
        m.zz += (z0 * z0 + z0 * z1 + z1 * z1) * cross / 12.0;
        m.yz += (y0 * z1 + 2.0 * y0 * z0 + 2.0 * y1 * z1 + y1 * z0) * cross / 24.0;
    }
    return m.a < 0.0 ? m * -1.0 : m;
}

// The part of the polygon where the plane's strain is not positive
// (compression), cut along the line of zero strain.
CrackedSectionRing CrackedSectionCompressed(const CrackedSectionRing& ring, const CrackedSection::Plane& plane) {
    CrackedSectionRing out;
    const std::size_t count = ring.size();
    for (std::size_t i = 0; i < count; ++i) {
        const auto a = ring[i];
        const auto b = ring[(i + 1) % count];
        const double ea = CrackedSection::Strain(plane, a.first, a.second);
        const double eb = CrackedSection::Strain(plane, b.first, b.second);
        if (ea <= 0.0) out.push_back(a);
        if ((ea < 0.0 && eb > 0.0) || (ea > 0.0 && eb < 0.0)) {
            const double t = ea / (ea - eb);
            out.emplace_back(a.first + t * (b.first - a.first), a.second + t * (b.second - a.second));
        }
    }
    return out;
}

CrackedSectionRing CrackedSectionRingOf(const std::vector<double>& y, const std::vector<double>& z) {
    CrackedSectionRing ring;
    for (std::size_t i = 0; i < std::min(y.size(), z.size()); ++i) ring.emplace_back(y[i], z[i]);
    return ring;
}

// Whether the point lies on an edge of the ring, within a length tolerance
// relative to the edge.
bool CrackedSectionOnEdge(const CrackedSectionRing& ring, double y, double z) {
    for (std::size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
        const auto [yi, zi] = ring[i];
        const auto [yj, zj] = ring[j];
        const double dy = yj - yi, dz = zj - zi;
        const double length2 = dy * dy + dz * dz;
        if (length2 <= 0.0) continue;
        const double t = std::clamp(((y - yi) * dy + (z - zi) * dz) / length2, 0.0, 1.0);
        const double ey = yi + t * dy - y, ez = zi + t * dz - z;
        if (ey * ey + ez * ez <= CrackedSectionOnEdgeTolerance * CrackedSectionOnEdgeTolerance * length2) return true;
    }
    return false;
}

bool CrackedSectionInside(const CrackedSectionRing& ring, double y, double z) {
    bool inside = false;
    for (std::size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
        const auto [yi, zi] = ring[i];
        const auto [yj, zj] = ring[j];
        if ((zi > z) != (zj > z) && y < (yj - yi) * (z - zi) / (zj - zi) + yi) inside = !inside;
    }
    return inside;
}

}  // namespace

CrackedSection::Moments& CrackedSection::Moments::operator+=(const Moments& other) {
    a += other.a;
    z += other.z;
    y += other.y;
    zz += other.zz;
    yy += other.yy;
    yz += other.yz;
    return *this;
}

CrackedSection::Moments CrackedSection::Moments::operator*(double factor) const {
    return {a * factor, z * factor, y * factor, zz * factor, yy * factor, yz * factor};
}

CrackedSection::CrackedSection(const CSectionInput& input) : m_input(input) {
    for (const obj_loop& loop : input.loops) {
        m_vecOutline.push_back({loop.solid, MaterialModulus(loop.matId), loop.y, loop.z});
    }
    for (const obj_rbar& bar : input.rbars) {
        if (!bar.valid) continue;
        const double area = std::max(bar.number, 1) * std::numbers::pi * bar.diameter * bar.diameter / 4.0;
        m_vecSteel.push_back({bar.y, bar.z, area, MaterialModulus(bar.matId)});
    }
    for (const obj_pbar& tendon : input.pbars) {
        if (!tendon.bonded) continue;
        m_vecSteel.push_back({tendon.y, tendon.z, tendon.area * std::max(tendon.number, 1), MaterialModulus(tendon.matId)});
    }
    for (const obj_hole& duct : input.holes) {
        m_vecDuct.push_back({duct.y, duct.z, duct.area, ConcreteModulus(duct.y, duct.z)});
    }
}

double CrackedSection::MaterialModulus(int id) const {
    for (const obj_mate& material : m_input.mates) {
        if (material.id == id) return material.E;
    }
    return 0.0;
}

double CrackedSection::ReferenceModulus() const {
    for (const Outline& outline : m_vecOutline) {
        if (outline.solid) return outline.modulus;
    }
    return 0.0;
}

double CrackedSection::ConcreteModulus(double y, double z) const {
    // Inside a hole there is no concrete; on a solid outline's edge there is.
    for (const Outline& outline : m_vecOutline) {
        const CrackedSectionRing ring = CrackedSectionRingOf(outline.y, outline.z);
        if (!outline.solid && CrackedSectionInside(ring, y, z) && !CrackedSectionOnEdge(ring, y, z)) return 0.0;
    }
    for (const Outline& outline : m_vecOutline) {
        const CrackedSectionRing ring = CrackedSectionRingOf(outline.y, outline.z);
        if (outline.solid && (CrackedSectionInside(ring, y, z) || CrackedSectionOnEdge(ring, y, z))) {
            return outline.modulus;
        }
    }
    return ReferenceModulus();
}

const obj_rbar* CrackedSection::FindBar(int id) const {
    for (const obj_rbar& bar : m_input.rbars) {
        if (bar.id == id) return &bar;
    }
    return nullptr;
}

const obj_pbar* CrackedSection::FindTendon(int id) const {
    for (const obj_pbar& tendon : m_input.pbars) {
        if (tendon.id == id) return &tendon;
    }
    return nullptr;
}

double CrackedSection::BarModulus(int id) const {
    const obj_rbar* bar = FindBar(id);
    return bar ? MaterialModulus(bar->matId) : 0.0;
}

double CrackedSection::TendonModulus(int id) const {
    const obj_pbar* tendon = FindTendon(id);
    return tendon ? MaterialModulus(tendon->matId) : 0.0;
}

CrackedSection::Moments CrackedSection::ConcreteMoments(const Plane& plane, bool compressedOnly) const {
    Moments total;
    for (const Outline& outline : m_vecOutline) {
        CrackedSectionRing ring = CrackedSectionRingOf(outline.y, outline.z);
        if (compressedOnly) ring = CrackedSectionCompressed(ring, plane);
        const Moments part = CrackedSectionPolygon(ring) * outline.modulus;
        total += outline.solid ? part : part * -1.0;
    }
    for (const Point& duct : m_vecDuct) {
        if (compressedOnly && Strain(plane, duct.y, duct.z) > 0.0) continue;
        const double w = duct.area * duct.modulus;
        total += Moments{w, w * duct.z, w * duct.y, w * duct.z * duct.z, w * duct.y * duct.y, w * duct.y * duct.z} *
                 -1.0;
    }
    return total;
}

CrackedSection::Moments CrackedSection::SteelMoments() const {
    Moments total;
    for (const Point& steel : m_vecSteel) {
        const double w = steel.area * steel.modulus;
        total += {w, w * steel.z, w * steel.y, w * steel.z * steel.z, w * steel.y * steel.y, w * steel.y * steel.z};
    }
    return total;
}

double CrackedSection::WidthAt(double level) const {
    double width = 0.0;
    for (const Outline& outline : m_vecOutline) {
        std::vector<double> crossings;
        const std::size_t count = std::min(outline.y.size(), outline.z.size());
        for (std::size_t i = 0; i < count; ++i) {
            const std::size_t j = (i + 1) % count;
            const double za = outline.z[i], zb = outline.z[j];
            if ((za > level) == (zb > level)) continue;
            crossings.push_back(outline.y[i] + (level - za) / (zb - za) * (outline.y[j] - outline.y[i]));
        }
        std::sort(crossings.begin(), crossings.end());
        double chord = 0.0;
        for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) chord += crossings[i + 1] - crossings[i];
        width += outline.solid ? chord : -chord;
    }
    return width;
}

bool CrackedSection::Solve(double n, double my, double mz, bool planar, Plane& plane) const {
    const Moments steel = SteelMoments();
    // Start from the whole section; each step takes the compressed zone of
    // the last plane until the zone, and so the plane, settles.
    Plane current{0.0, 0.0, 0.0};
    bool whole = true;
    for (int step = 0; step < CrackedSectionMaxSteps; ++step) {
        Moments m = ConcreteMoments(current, !whole);
        m += steel;
        Eigen::Matrix3d k;
        k << m.a, m.z, m.y, m.z, m.zz, m.yz, m.y, m.yz, m.yy;
        Eigen::Vector3d f(n, my, mz);
        Plane next{0.0, 0.0, 0.0};
        if (planar) {
            const Eigen::Matrix2d k2 = k.topLeftCorner<2, 2>();
            if (std::fabs(k2.determinant()) <= CrackedSectionSingular * std::fabs(k2(0, 0) * k2(1, 1))) return false;
            const Eigen::Vector2d u = k2.partialPivLu().solve(f.head<2>());
            next = {u[0], u[1], 0.0};
        } else {
            if (std::fabs(k.determinant()) <= CrackedSectionSingular * std::fabs(k(0, 0) * k(1, 1) * k(2, 2)))
                return false;
            const Eigen::Vector3d u = k.partialPivLu().solve(f);
            next = {u[0], u[1], u[2]};
        }
        if (!std::isfinite(next[0]) || !std::isfinite(next[1]) || !std::isfinite(next[2])) return false;
        const double scale = std::max({std::fabs(next[0]), std::fabs(next[1]), std::fabs(next[2]), 1e-300});
        const double change = std::max({std::fabs(next[0] - current[0]), std::fabs(next[1] - current[1]),
                                        std::fabs(next[2] - current[2])});
        current = next;
        if (!whole && change <= CrackedSectionTolerance * scale) {
            plane = current;
            return true;
        }
        whole = false;
    }
    return false;
}
