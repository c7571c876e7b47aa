#include "resulthub/stress/StressPair.h"

#include "resulthub/mainstress/MainStressPairs.h"
#include "resulthub/results/effects/ElementSimpleEffect.h"

namespace VnData {

namespace {

void StressPairFillMainStress(const Stress& stress, CMainStress& out) {
    double major = 0.0;
    double minor = 0.0;
    stress.GetPlainMainStress(major, minor);
    out.m_dTensile = minor;
    out.m_dCompressive = major;
}

}  // namespace

StressPair::StressPair() : first(true), second(true) {}

StressPair& StressPair::operator+=(const StressPair& other) {
    first += other.first;
    second += other.second;
    return *this;
}

void StressPair::From(const ElementSimpleEffect& effect, bool full) {
    first.From(effect.m_Left, full);
    second.From(effect.m_Right, full);
}

void StressPair::FillSimpleEffect(ElementSimpleEffect& effect) const {
    first.FillSimpleEffect(effect.m_Left, false);
    second.FillSimpleEffect(effect.m_Right, false);
}

void StressPair::Normalize() {
    first.Normalize(true);
    second.Normalize(false);
}

StressPair& StressPair::operator-=(const StressPair& other) {
    first -= other.first;
    second -= other.second;
    return *this;
}

void StressPair::GetMainStressPair(MainStressPair& out) const {
    StressPairFillMainStress(first, out.first);
    StressPairFillMainStress(second, out.second);
}

}  // namespace VnData
