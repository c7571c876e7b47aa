#pragma once
// Seismic records with a distinctive value in every member, for the golden
// files of their stored forms: each value is its base plus the member's
// place, so that a member stored in another's place shows in the bytes.
#include <string>

#include "modelkeeper/loads/earthquake/CVND_BendRigiRdjust.h"
#include "modelkeeper/loads/earthquake/CVND_SeismicWave.h"

namespace seismic_golden {

inline CString Text(const char* stem, int number) { return CString(std::string(stem) + std::to_string(number)); }

inline CVND_ConstructSet FilledConstructSet(int base) {
    CVND_ConstructSet set;
    set.m_strExpression = Text("表达式", base);
    set.m_strDisplay = Text("显示", base);
    set.m_strComponentName = Text("构件", base);
    set.m_nComponentID = base + 1;
    set.m_strSegmentName = Text("节段", base);
    set.m_nSegmentID = base + 2;
    set.m_strElementList = Text("1-", base);
    set.m_bConsName = 1;
    return set;
}

inline CVND_NodeSet FilledNodeSet(int base) {
    CVND_NodeSet set;
    set.m_strExpression = Text("节点表达式", base);
    set.m_strDisplay = Text("节点显示", base);
    set.m_strComponentName = Text("构件", base);
    set.m_nComponentID = base + 1;
    set.m_strSegmentName = Text("节段", base);
    set.m_nSegmentID = base + 2;
    set.m_strNodeList = Text("2-", base);
    set.m_bFeatureName = 1;
    set.m_nBlockType = 1;
    set.m_nSide = base + 3;
    set.m_vecNodeName = {Text("特征", base), Text("特征", base + 1)};
    return set;
}

inline CVND_SeismicWave FilledWave(int base) {
    CVND_SeismicWave wave;
    wave.m_strName = Text("波", base);
    wave.m_dInterval = 0.02 + base;
    wave.m_vecFrequency = {base + 0.125, -0.5, 1.75};
    wave.m_vecTime = {base + 0.0, base + 0.02, base + 0.04};
    wave.m_nAuxOption = base + 7;
    return wave;
}

inline CVND_BendRigiRdjust FilledBendRigiRdjust(int base) {
    CVND_BendRigiRdjust adjust(FilledConstructSet(base));
    adjust.m_IyFinitePointFunc = {{base + 0.5, 0.8}, {base + 10.5, 0.6}};
    adjust.m_IzFinitePointFunc = {{base + 2.25, 0.9}};
    adjust.m_AuxNodeSet = FilledNodeSet(base + 10);
    return adjust;
}

}  // namespace seismic_golden
