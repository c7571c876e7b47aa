#pragma once
// The overturning check of a stage by overturning axis: for each body and
// each of its axes the support forces of the favourable and the unfavourable
// combination by load case, the live-load moments, the governing moments and
// the safety factor. The result file holds them; the system reads, prints
// and queries them.
#include <map>
#include <vector>

#include "platform/afx/CString.h"

class CDblPoint;
class CLine2;
class CVnBlockFile;
class CVNF_Model;
class CVND_OverturningItem;

namespace VnData {

// One support on an overturning axis under one load case.
struct VnOverTurnSupport {
    // x, y (doubles), id (unsigned 32-bit), dL, V, M (doubles).
    void Write(CVnBlockFile* file) const;
    bool Read(CVnBlockFile* file);
    void Print() const;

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
struct VnOverTurnSupports {
    void Write(CVnBlockFile* file) const;
    bool Read(CVnBlockFile* file);
    void Print() const;

    std::vector<VnOverTurnSupport> m_vecSupport;
};

// The largest (<最大弯矩>) and the smallest (<最小弯矩>) moment of one live
// load about the axis.
struct VnOverTurnSingleRst {
    void Write(CVnBlockFile* file) const;
    bool Read(CVnBlockFile* file);
    void Print() const;

    double m_dMax = 0.0;
    double m_dMin = 0.0;
};

// The live-load moments of one axis or body, by live-load name.
struct VnOverTurnItem {
    // The name, then the live loads in name order with their two moments.
    void Write(CVnBlockFile* file) const;
    bool Read(CVnBlockFile* file);
    // The live loads only; the item's own name is not printed.
    void Print() const;
    // Null when the item does not know the live load.
    const VnOverTurnSingleRst* Find(const CString& liveLoad) const;

    CString m_strName;
    std::map<CString, VnOverTurnSingleRst> m_mapLiveLoad;
};

// The result of one overturning axis.
struct VnOverAxisRst {
    // The layout: the side of the axis line, looking from its first support
    // to its second, on which the body's supports lie: -1 all on the left
    // (the first side), 1 all on the right, 0 on both sides or all on the
    // line (no edge axis).
    static constexpr int kFirstSide = -1;
    // The layout of the points about the axis line; a point within 0.01 of
    // the line takes no side.
    static int LayoutOf(const CLine2& axis, const std::vector<CDblPoint>& points);

    // "左侧支座" for the first side, "右侧支座" for any other.
    CString GetSideText() const;

    // Both support maps, the five moments and factor, the axis name, N1,
    // N2, both combination names, the live-load moments, the layout. The
    // axis index is not stored: a record read back has 0.
    void Write(CVnBlockFile* file) const;
    bool Read(CVnBlockFile* file);
    void Print() const;
    // The safety factor from the governing moments: for supports on the
    // other side (1) the favourable maximum against the unfavourable
    // minimum, else the favourable minimum against the unfavourable maximum.
    void UpdateFactor();
    // The side of the axis line (through the two supports of the axis at
    // the record's axis index) on which the body's supports lie.
    void CalcSupportLayout(const CVNF_Model* model, const CVND_OverturningItem& body);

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
struct VnOverTurnRst {
    void Write(CVnBlockFile* file) const;
    bool Read(CVnBlockFile* file);
    void Print() const;
    // The first axis of the name, its axis index included; false when none.
    bool GetOverAxisRst(const CString& axis, VnOverAxisRst& out) const;

    std::vector<VnOverAxisRst> m_vecAxis;
};

}  // namespace VnData
