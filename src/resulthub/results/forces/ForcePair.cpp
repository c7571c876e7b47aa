#include "resulthub/results/forces/ForcePair.h"

#include "resulthub/results/effects/ElementSimpleEffect.h"
#include "resulthub/results/forces/PairEnvelop.h"

namespace VnData {

ForcePair& ForcePair::operator+=(const ForcePair& other) {
    first += other.first;
    second += other.second;
    return *this;
}

ForcePair& ForcePair::operator-=(const ForcePair& other) {
    first -= other.first;
    second -= other.second;
    return *this;
}

ForcePair& ForcePair::operator*=(double factor) {
    first *= factor;
    second *= factor;
    return *this;
}

ForcePair& ForcePair::operator-(const ForcePair& other) {
    return *this -= other;
}

void ForcePair::Normalize() {
    second *= -1.0;
}

void ForcePair::ImpactScale(double a, double b) {
    first.ImpactScale(a, b);
    second.ImpactScale(a, b);
}

bool ForcePair::FromEnvelop(const std::vector<ForcePair>& list, int index) {
    return PairFromEnvelop(*this, list, index);
}

void ForcePair::Write(CVnBlockFile* file) const {
    first.Write(file);
    second.Write(file);
}

bool ForcePair::Read(CVnBlockFile* file) {
    ForcePair read;
    if (!read.first.Read(file) || !read.second.Read(file)) {
        return false;
    }
    *this = read;
    return true;
}

void ForcePair::GetEffect(ElementSimpleEffect& effect) const {
    first.GetEffect(effect.m_Left);
    second.GetEffect(effect.m_Right);
}

}  // namespace VnData
