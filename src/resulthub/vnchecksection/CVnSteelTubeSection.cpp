#include "resulthub/vnchecksection/CVnSteelTubeSection.h"

CVnSteelTubeSection::~CVnSteelTubeSection() = default;

double CVnSteelTubeSection::GetSteelRate(int tube) const {
    if (m_nType != TUBE_LATTICE) {
        if (tube < 0 || static_cast<size_t>(tube) >= m_vecTube.size()) return 0.0;
        const Vn::LatticeElementSection& section = m_vecTube[static_cast<size_t>(tube)];
        return section.GetConcreteArea() > 0.0 ? section.GetSteelRate() : 0.0;
    }
    double steel = 0.0;
    double concrete = 0.0;
    for (const Vn::LatticeElementSection& section : m_vecTube) {
        steel += section.GetSteelArea();
        concrete += section.GetConcreteArea();
    }
    return concrete > 0.0 ? steel / concrete : 0.0;
}
