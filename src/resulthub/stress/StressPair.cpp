#include "resulthub/stress/StressPair.h"

#include "resulthub/mainstress/MainStressPairs.h"

namespace VnData {

namespace {

void FillMainStress(const Stress& stress, CMainStress& out) {
    double major = 0.0;
    double minor = 0.0;
    stress.GetPlainMainStress(major, minor);
    out.m_dTensile = minor;
    out.m_dCompressive = major;
}

}  // namespace

StressPair::StressPair() : first(true), second(true) {}

StressPair& StressPair::operator-=(const StressPair& other) {
    first -= other.first;
    second -= other.second;
    return *this;
}

void StressPair::GetMainStressPair(MainStressPair& out) const {
    FillMainStress(first, out.first);
    FillMainStress(second, out.second);
}

}  // namespace VnData
