#pragma once
// The overturning check of a stage by overturning axis: for each body and
// each of its axes the support forces of the favourable and the unfavourable
// combination by load case, the live-load moments, the governing moments and
// the safety factor. The overturning check fills, stores and reports them.
#include <map>
#include <vector>

#include "platform/afx/CString.h"

namespace VnData {

// One support on an overturning axis under one load case.
struct VnOverTurnSupport {
    // <xc>, <yc>
    double m_dX = 0.0;
    double m_dY = 0.0;
    // <支座 ID>
    unsigned int m_nSupportID = 0;
    // <dL>: the support's distance from the axis.
    double m_dL = 0.0;
    // <V>: the support force; <M>: its moment about the axis.
    double m_dV = 0.0;
    double m_dM = 0.0;
};

// The supports of one load case.
using VnOverTurnSupports = std::vector<VnOverTurnSupport>;

// The largest (<最大弯矩>) and the smallest (<最小弯矩>) moment of one live
// load about the axis.
struct VnOverTurnSingleRst {
    double m_dMax = 0.0;
    double m_dMin = 0.0;
};

// The live-load moments of one axis or body, by live-load name.
struct VnOverTurnItem {
    CString m_strName;
    std::map<CString, VnOverTurnSingleRst> m_mapLiveLoad;
};

// The result of one overturning axis.
struct VnOverAxisRst {
    // The side the supports lie on: -1 all on the first side, 1 all on the
    // other, 0 both sides or none.
    static constexpr int kFirstSide = -1;

    // "左侧支座" for the first side, "右侧支座" for any other.
    CString GetSideText() const;

    // Load-case name to its supports.
    std::map<CString, VnOverTurnSupports> m_mapFavourable;
    std::map<CString, VnOverTurnSupports> m_mapUnfavourable;
    VnOverTurnItem m_LiveLoad;
    // The axis within the model's overturning setting, by which the check
    // lays out the supports; copied, never stored.
    int m_nAxisIndex = 0;
    double m_dFavourableMax = 0.0;
    double m_dUnfavourableMax = 0.0;
    double m_dFavourableMin = 0.0;
    double m_dUnfavourableMin = 0.0;
    double m_dSafety = 0.0;
    CString m_strAxisName;
    unsigned int m_nN1 = 0;
    unsigned int m_nN2 = 0;
    CString m_strFavourableComb;
    CString m_strUnfavourableComb;
    int m_nSide = 0;
};

// The axes of one overturning body.
using VnOverTurnRst = std::vector<VnOverAxisRst>;

}  // namespace VnData
