#pragma once
// One pier or abutment along the bridge: its station and kind (0 ordinary,
// 1 unit-dividing pier, 2 corbel), the components that belong to it, its
// two bearing rows and the positions where its concentrated loads act.
#include <vector>

#include "modelkeeper/component/substructure/NodeEleLoad.h"
#include "modelkeeper/component/substructure/SubstructureRecord.h"
#include "modelkeeper/fem/design/CVND_Position.h"
#include "platform/afx/CString.h"

class CVNF_Model;
class CXmlFileWriter;

class CVND_PierAbut_Arrange : public SubstructureRecord<CVND_PierAbut_Arrange> {
public:
    // The newest archive layout the record knows, and its field table.
    static constexpr int kArchiveVersion = 2;
    static const auto& Fields();

    // Its attributes, into the element the caller opened; an empty list of
    // components or positions writes no attribute.
    void ExportXmlFile(CXmlFileWriter* writer) const;

    // The load positions as node or element loads of the finite-element
    // model, in order. False without a synthesis model, for a component
    // entry without data and, reported with the caller's text, for a
    // position that names no node; the records made before stay. A position
    // between no two nodes is skipped.
    bool GetLoadInfo(const CVNF_Model& femModel, std::vector<NodeEleLoad>& loads, const CString& caller) const;

    double m_dStation = 0.0;
    CString m_strName;
    int m_nKind = 0;
    std::vector<CString> m_vecComponent;
    std::vector<CVND_Position> m_vecPosition;
    CString m_strFirstSupport;
    double m_dFirstFriction = 0.0;
    CString m_strSecondSupport;
    double m_dSecondFriction = 0.0;
    // Stored for the host.
    CString m_strText;
    std::vector<unsigned> m_vecValue;
};

extern template class SubstructureRecord<CVND_PierAbut_Arrange>;
