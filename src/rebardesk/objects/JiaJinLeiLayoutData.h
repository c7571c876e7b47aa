#pragma once
// The layout of a stiffening-rib row: the rib assignments to master plates,
// start and end point, and the distance to the first rib followed by the
// spacings.
#include <map>
#include <vector>

#include "rebardesk/core/CRefLinePoint.h"

// One rib assignment: layout side 0 one side "单侧", 1 both sides "双侧".
struct JiaJinLeiPlateInfo {
    CString m_masterName;
    CString m_typeName;
    int m_typeId = -1;
    int m_layoutSide = 0;
    int m_nValue = 0;
};

struct JiaJinLeiLayoutData {
    // The assignment's type id from its name; a name the map lacks is taken
    // from the map's entry of the assignment's id, so that a renamed type
    // keeps its rows.
    static void UpdateRibType(JiaJinLeiPlateInfo& plate, const std::map<CString, int>& types);

    // As for stirrup rows: spacings of 0 go, the end lies at the last rib,
    // rows move along x only and mirror their values.
    void RemoveZeroEntries();
    void UpdateEndPoint();
    void Translate(double dx, double dy);
    void Mirror(double x1, double y1, double x2, double y2);

    std::vector<JiaJinLeiPlateInfo> m_plates;
    CRefLinePoint m_start;
    CRefLinePoint m_end;
    std::vector<double> m_values;
};
