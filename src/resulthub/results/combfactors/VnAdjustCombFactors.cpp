#include "resulthub/results/combfactors/VnAdjustCombFactors.h"

namespace VnData {

bool VnAdjustCombFactors::FindStressCombFactor(bool left, const CString& name, int envelope, StressCombFactor& out) const {
    return (left ? m_Left : m_Right).FindStressCombFactor(name, envelope, out);
}

void VnAdjustCombFactors::Write(CVnBlockFile* file) const {
    m_Left.Write(file);
    m_Right.Write(file);
}

// Both ends are read before either is taken, so that a short block changes neither.
bool VnAdjustCombFactors::Read(CVnBlockFile* file) {
    VnAdjustCombFactors read = *this;
    if (!read.m_Left.Read(file) || !read.m_Right.Read(file)) return false;
    *this = std::move(read);
    return true;
}

}  // namespace VnData
