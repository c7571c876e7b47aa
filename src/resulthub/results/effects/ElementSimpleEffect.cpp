#include "resulthub/results/effects/ElementSimpleEffect.h"

#include "resulthub/results/forces/DispPair.h"
#include "resulthub/results/forces/ForcePair.h"
#include "resulthub/stress/StressPair.h"

namespace VnData {

namespace {

constexpr int kElementSimpleEffectComponents = 6;
constexpr int kStressWidth = 8;

bool EndToForce(const NodeSimpleEffect& end, Force& force) {
    const int width = end.GetEffectDim();
    return (width == 3 || width == kElementSimpleEffectComponents) && end.ToForce(force, width);
}

void EndToStress(const NodeSimpleEffect& end, Stress& stress) {
    stress.SetDataSize(true);
    for (int i = 0; i < kElementSimpleEffectComponents; ++i) stress[i] = end.GetEffectData(i);
}

}  // namespace

void ElementSimpleEffect::Clear() {
    m_Left.Clear();
    m_Right.Clear();
}

void ElementSimpleEffect::Resize(int n, bool typed) {
    m_Left.Resize(n, typed);
    m_Right.Resize(n, typed);
}

void ElementSimpleEffect::Scale(double factor) {
    m_Left.Scale(factor);
    m_Right.Scale(factor);
}

void ElementSimpleEffect::SetForce(const ForcePair& pair, bool threeComponents) {
    const int count = threeComponents ? 3 : kElementSimpleEffectComponents;
    m_Left.SetForce(pair.first, count);
    m_Right.SetForce(pair.second, count);
}

void ElementSimpleEffect::SetDisplace(const DispPair& pair) {
    m_Left.SetDisplace(pair.first);
    m_Right.SetDisplace(pair.second);
}

bool ElementSimpleEffect::ToForcePair(ForcePair& pair, int) const {
    const bool left = EndToForce(m_Left, pair.first);
    const bool right = EndToForce(m_Right, pair.second);
    return left || right;
}

bool ElementSimpleEffect::ToDispPair(DispPair& pair) const {
    const bool left = m_Left.GetEffectDim() == kElementSimpleEffectComponents && m_Left.ToDisplace(pair.first);
    const bool right = m_Right.GetEffectDim() == kElementSimpleEffectComponents && m_Right.ToDisplace(pair.second);
    return left || right;
}

bool ElementSimpleEffect::ToStressPair(StressPair& pair) const {
    if (m_Left.GetEffectDim() != kStressWidth || m_Right.GetEffectDim() != kStressWidth) return false;
    EndToStress(m_Left, pair.first);
    EndToStress(m_Right, pair.second);
    return true;
}

}  // namespace VnData
