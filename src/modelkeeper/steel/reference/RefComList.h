#pragma once
// The components a bar or tendon object is applied to, with everything
// derived from them for laying out reinforcement: the named reference lines
// of the elevation, plan and section planes, one record per component with
// the positions of its elements, the element section lines with the
// template lines of their sections, and the name maps with which a layout
// follows its lines when the components change. It answers where along the
// joined components an element lies and how many bars fit around a
// circular section.
//
// Only the component list, the installed ids, the mirror flags, the extend
// information and five name maps are stored; the rest is rebuilt from the
// model by UpdateFrameRefLines. Not synchronised: the parallel install
// loops only read it.
#include <map>
#include <utility>
#include <vector>

#include "modelkeeper/steel/reference/CConstructionLine.h"
#include "platform/afx/CString.h"

class CArchive;
class CVNM_SynModel;
class CVNM_ComponentTable;
class CVND_CompElement;
class CVnLayoutItem;

// The reference planes, as an int selects them: 0 elevation, 1 plan, any
// other value the section.
enum RefPlaneType { kPlaneElevation = 0, kPlanePlan = 1, kPlaneSection = 2 };

using ConstructionLineMap = std::map<CString, CConstructionLine>;
using NameMap = std::map<CString, CString>;

// One applied component: its id, its length, each element's start and end
// along it by element number, and the stations: each element's start in
// element order, then the end of the last, with the element's number.
struct RefComRecord {
    unsigned m_nID = 0xFFFFFFFF;
    double m_dLength = 0;
    std::map<unsigned, std::pair<double, double>> m_mapElement;
    std::vector<std::pair<double, unsigned>> m_vecStation;
    // The stations are finite and in ascending order: a station is then
    // found by halving instead of walking them.
    bool m_bStationsAscending = false;
};

class RefComList {
public:
    static const unsigned m_sVersion;

    RefComList() = default;
    RefComList(const RefComList&) = default;
    RefComList& operator=(const RefComList&) = default;
    virtual ~RefComList() = default;

    // Replaces the names; the paths are cleared and, with a model, filled
    // with the path of each component the table finds, in table order.
    // False without a model.
    bool SetComponentList(CVNM_SynModel* model, const std::vector<CString>& names);
    // Renews paths from names and names from paths (see the .cpp); 1 when
    // every entry resolved, 0 when some did not or there is nothing to do.
    int UpdateCompnentNameAndPath(CVNM_SynModel* model);
    // Rebuilds the derived members from the model; returns 1.
    int UpdateFrameRefLines(CVNM_SynModel* model);
    // The same with the components taken from the given table.
    int UpdateFrameRefLines(CVNM_SynModel* model, const CVNM_ComponentTable& table);

    // The single name, several joined by "-".
    CString GetName() const;
    int IsContainCompnent(const CString& name) const;
    const std::vector<CString>& GetComponentNames() const { return m_vecCompName; }
    const std::vector<CString>& GetComponentPaths() const { return m_vecCompPath; }

    const ConstructionLineMap& GetRefLineMap(int plane) const;
    int FindRefLine(const CString& name, int plane, CConstructionLine& line) const;
    // The ordered lines of the plane by the integer part of their start x
    // (X) or y (Y): names, or groups opened by the frame lines.
    void GetOrderlyRefLineX(std::vector<CString>& names, int plane) const;
    void GetOrderlyRefLineY(std::vector<CString>& names, int plane) const;
    void GetOrderlyRefLineX(std::vector<ReflineGroup>& groups, int plane) const;
    void GetOrderlyRefLineY(std::vector<ReflineGroup>& groups, int plane) const;
    // The support lines of the elevation by integer start x.
    void GetZhiZuoList(std::map<int, CString>& supports) const;

    // Around a circular section between the top and bottom edges.
    int CalcCircleLayoutSteelCount(double cover, double spacing) const;
    double CalcCircleLayoutSteelSpace(double cover, int count) const;

    // Distances along the components joined end to end.
    void GetCompLenVec(std::vector<double>& lengths) const;
    CString GetCompNameAndRelativeXPosition(double x, double& local) const;
    void GetElementList(CVNM_SynModel* model, std::vector<CVND_CompElement*>& elements) const;
    // The element at the distance; x becomes the distance within its
    // component. Null without a model or when no element lies there.
    CVND_CompElement* GetInElement(CVNM_SynModel* model, double& x) const;
    // The element of the station list (distance, element) at the distance
    // d: the element of the station before the first one at or beyond d
    // (within 0.0001 counts as at), the list halved first when it is long,
    // and the last element when none is. ascending: the stations are finite
    // and in ascending order, which finds the same station by halving.
    static unsigned StationElement(const std::vector<std::pair<double, unsigned>>& stations, double d,
                                   bool ascending);
    int GetInElementStartEnd(const CVND_CompElement* element, std::pair<double, double>& range) const;
    void GetEleStartEndMap(const CString& componentName, std::map<unsigned, std::pair<double, double>>& out) const;

    // The section lines at the distance, without renames, laid on their
    // common rectangle as the rebuild lays the section plane.
    void GetSectionLinesAt(const CVNM_ComponentTable& table, double x, ConstructionLineMap& out) const;
    // The sideways shift of an inclined layout at a point of its instance
    // (section point: z across, y up) at x within the element: tan of the
    // inclination times the point's height above the line's base, that
    // base taken from the sections at the element's ends when both name
    // the line. False, the shift 0, for an upright layout or a missing line.
    int GetItemPointOnElement(const CVnLayoutItem& layout, const CVND_CompElement* element, double x,
                              const CDblPoint3& point, double& shift) const;
    // The template line names of a section, fetched once per section.
    void GetEleSecLine(CVNM_SynModel* model, const CString& section, std::vector<CString>& names);
    void AddEleSecLine(const CConstructionLine& line, const CString& section);
    const std::vector<std::pair<CConstructionLine, CString>>& GetEleSecLines() const { return m_vecEleSecLine; }

    void SetExtendInfo(const CString& key, const CString& value) { m_mapExtendInfo[key] = value; }
    CString GetExtendInfo(const CString& key) const;

    // Removes the installed instances (kind 0 bars, 1 tendons) from the
    // sub-sections of the elements; the installed ids stay.
    void ClearElementInfo(CVNM_SynModel* model, int kind) const;
    // The same for one installed id, which leaves the list.
    void ClearElementInfoEx(CVNM_SynModel* model, unsigned id, int kind);

    int IsHorMirror() const { return m_nMirror & 1; }
    int IsAlongMirror() const { return (m_nMirror >> 1) & 1; }
    void SetMirror(int flags) { m_nMirror = flags; }
    int GetMirror() const { return m_nMirror; }
    int IsCircleSection() const { return m_bCircleSection; }
    int IsFuGanGJ() const { return m_bFuGanGJ; }
    const NameMap& GetOldCompRefLineNameMapDM() const { return m_mapOldRefLineNameDM; }

    // Lists with equal extend information "rowNO" merge into one whose
    // names carry the others after commas; ExtendMulRow splits them again.
    static void MergeToRow(std::vector<RefComList>& lists);
    static void ExtendMulRow(const RefComList& list, std::vector<RefComList>& out);

    virtual void Serialize(CArchive& ar);

    // Stored members.
    std::vector<CString> m_vecCompPath;
    std::vector<CString> m_vecCompName;
    NameMap m_mapLayoutReplace;
    std::vector<unsigned> m_vecInstallID;
    int m_nMirror = 0;
    NameMap m_mapOldRefLineNameLM;
    NameMap m_mapOldRefLineNamePM;
    NameMap m_mapStiffenerReplace;
    NameMap m_mapExtendInfo;
    // Derived members.
    ConstructionLineMap m_mapRefLineLM;
    ConstructionLineMap m_mapRefLinePM;
    ConstructionLineMap m_mapRefLineDM;
    std::vector<RefComRecord> m_vecCompRecord;
    std::vector<std::pair<CConstructionLine, CString>> m_vecEleSecLine;
    std::map<CString, std::vector<CQVCurve>> m_mapSecTemplateLine;
    int m_bFuGanGJ = 0;
    int m_bCircleSection = 0;
    std::map<CString, ConstructionLineMap> m_mapFuGanRefLine;
    NameMap m_mapOldRefLineNameDM;

protected:
    // The mid-span positions along the components, where the section plane
    // is taken; the component table's answer.
    virtual void GetMidSpanPositions(const CVNM_ComponentTable& table, std::vector<double>& positions) const;

private:
    void RebuildSectionPlane(const CVNM_ComponentTable& table);
    void RebuildRecords(const CVNM_ComponentTable& table);
    void RebuildBellyBarLines(const CVNM_ComponentTable& table);
    void ClearInstances(CVNM_SynModel* model, const std::vector<unsigned>& ids, int kind) const;
};
