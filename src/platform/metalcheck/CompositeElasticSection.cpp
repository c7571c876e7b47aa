#include "platform/metalcheck/CompositeElasticSection.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/metalcheck/CSteelVN_Export.h"

namespace {

constexpr double CompositeLengthZero = 1e-12;

double CompositeModulus(const CSteelInput& input, int matId) {
    for (const steel_mate& mate : input.mates) {
        if (mate.id == matId) return mate.E;
    }
    return 0.0;
}

// A piece of a plate's mid line as the rectangle of its thickness.
profiles::CoreLoop CompositePlatePiece(const steel_pair& from, const steel_pair& to, double thickness, int id) {
    const double dy = to.first - from.first, dz = to.second - from.second;
    const double length = std::hypot(dy, dz);
    const double ny = -dz / length * thickness / 2, nz = dy / length * thickness / 2;
    profiles::CoreLoop loop;
    loop.id = id;
    loop.points = {{from.first + ny, from.second + nz},
                   {to.first + ny, to.second + nz},
                   {to.first - ny, to.second - nz},
                   {from.first - ny, from.second - nz}};
    return loop;
}

}  // namespace

CompositeElasticSection::CompositeElasticSection(const CSteelVN_Export& section, bool deckEffective)
    : m_section(section), m_deckEffective(deckEffective) {
    const CSteelInput& input = section.GetInput();
    profiles::SectionCore core;
    std::vector<double> weights;  // by core loop id
    for (const steel_blck& block : input.blocks) {
        const double modulus = CompositeModulus(input, block.matId);
        if (modulus <= 0.0) return;
        if (m_modulus <= 0.0) m_modulus = modulus;
        for (std::size_t i = 1; i < block.polyline.size(); ++i) {
            const steel_pair& from = block.polyline[i - 1];
            const steel_pair& to = block.polyline[i];
            if (block.thickness <= 0.0 ||
                std::hypot(to.first - from.first, to.second - from.second) < CompositeLengthZero)
                continue;
            core.AddLoop(CompositePlatePiece(from, to, block.thickness, static_cast<int>(weights.size())));
            weights.push_back(1.0);
        }
    }
    if (weights.empty()) return;
    for (const steel_loop& loop : input.loops) {
        double ratio = 0.0;
        if (deckEffective) {
            const double modulus = CompositeModulus(input, loop.matId);
            if (modulus <= 0.0) return;
            ratio = modulus / m_modulus;
        }
        m_deckRatios.emplace_back(loop.id, ratio);
        profiles::CoreLoop deck;
        deck.id = static_cast<int>(weights.size());
        for (const steel_pair& point : loop.points) deck.points.push_back({point.first, point.second});
        core.AddLoop(deck);
        weights.push_back(ratio);
    }
    const double quarterPi = std::numbers::pi / 4;
    for (const steel_rbar& bar : input.rbars) {
        profiles::CoreSteel steel;
        steel.point = {bar.y, bar.z};
        steel.area = std::max(bar.number, 1) * quarterPi * bar.diameter * bar.diameter;
        core.AddSteel(steel);
    }
    for (const steel_pbar& tendon : input.pbars) {
        profiles::CoreSteel steel;
        steel.kind = profiles::CoreSteel::Tendon;
        steel.point = {tendon.y, tendon.z};
        steel.area = tendon.area * std::max(tendon.strands, 1) * std::max(tendon.number, 1);
        core.AddSteel(steel);
    }
    m_properties = core.Properties([&weights](const profiles::CoreLoop& loop) { return weights[loop.id]; },
                                   [](const profiles::CoreSteel&) { return 1.0; });
    m_valid = m_properties.area > 0.0 && m_properties.Iyy > 0.0;
}

double CompositeElasticSection::SteelStress(double nx, double my, double y, double z) const {
    const double dy = y - m_properties.centroid.y, dz = z - m_properties.centroid.z;
    const double iyy = m_properties.Iyy, izz = m_properties.Izz, iyz = m_properties.Iyz;
    // Bending about the horizontal axis alone: on an unsymmetric section the
    // neutral axis turns with the product of inertia.
    const double determinant = iyy * izz - iyz * iyz;
    const double bending = determinant > 0.0 ? my * (izz * dz - iyz * dy) / determinant : my * dz / iyy;
    return nx / m_properties.area + bending;
}

double CompositeElasticSection::DeckRatio(int loopId) const {
    for (const auto& [id, ratio] : m_deckRatios) {
        if (id == loopId) return ratio;
    }
    return 0.0;
}

composite_point_values CompositeElasticSection::NormalStresses(double nx, double my) const {
    composite_point_values values;
    if (!m_valid) return values;
    const CSteelInput& input = m_section.GetInput();
    for (const steel_bksp& point : input.bksps) values.emplace_back(point.id, SteelStress(nx, my, point.y, point.z));
    for (const steel_lpsp& point : input.lpsps) {
        values.emplace_back(point.id, DeckRatio(point.loopId) * SteelStress(nx, my, point.y, point.z));
    }
    for (const steel_rbsp& point : input.rbsps) {
        const auto bar = std::find_if(input.rbars.begin(), input.rbars.end(),
                                      [&point](const steel_rbar& record) { return record.id == point.barId; });
        if (bar != input.rbars.end()) values.emplace_back(point.id, SteelStress(nx, my, bar->y, bar->z));
    }
    for (const steel_pbsp& point : input.pbsps) {
        const auto tendon = std::find_if(input.pbars.begin(), input.pbars.end(),
                                         [&point](const steel_pbar& record) { return record.id == point.tendonId; });
        if (tendon != input.pbars.end()) values.emplace_back(point.id, SteelStress(nx, my, tendon->y, tendon->z));
    }
    return values;
}
