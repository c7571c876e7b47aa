#include "resulthub/results/forces/DispPair.h"

#include "resulthub/results/effects/ElementSimpleEffect.h"
#include "resulthub/results/forces/PairEnvelop.h"

namespace VnData {

DispPair& DispPair::operator+=(const DispPair& other) {
    first += other.first;
    second += other.second;
    return *this;
}

DispPair& DispPair::operator-=(const DispPair& other) {
    first -= other.first;
    second -= other.second;
    return *this;
}

DispPair& DispPair::operator*=(double factor) {
    first *= factor;
    second *= factor;
    return *this;
}

DispPair DispPair::operator+(const DispPair& other) const {
    DispPair sum = *this;
    return sum += other;
}

DispPair DispPair::operator-(const DispPair& other) const {
    DispPair difference = *this;
    return difference -= other;
}

void DispPair::Transfer(const CVnAxis3D& axis, bool toGlobal) {
    first.Transfer(axis, toGlobal);
    second.Transfer(axis, toGlobal);
}

bool DispPair::FromEnvelop(const std::vector<DispPair>& list, int index) {
    return PairFromEnvelop(*this, list, index);
}

void DispPair::GetEffect(ElementSimpleEffect& effect) const {
    first.GetEffect(effect.m_Left);
    second.GetEffect(effect.m_Right);
}

}  // namespace VnData
