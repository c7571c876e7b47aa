#include "modelkeeper/query/display/CVND_QueryPane.h"

#include <algorithm>
#include <set>

#include "modelkeeper/core/VnArchiveCount.h"
#include "modelkeeper/query/dictionary/CQueryInnerDicTranslator.h"
#include "platform/afx/CArchive.h"
#include "platform/common/StringFormat.h"

namespace {

// The bar stresses whose envelope over all stress points a table shows
// with the points' coordinates.
bool CVND_QueryPaneIsBarStress(int effectType) { return effectType == 306 || effectType == 307; }

bool CVND_QueryPaneIsEffectGraph(int kind) { return kind == 2 || kind == 4; }

}  // namespace

void CVND_QueryPane::AddQuery(const CVND_Query& query) {
    if (CVND_QueryPaneIsEffectGraph(m_nPaneKind) && query.GetEffectIndexType() == Vn::EFFECT_INDEX_OK) return;
    m_vecQuery.push_back(query);
    if (m_nPaneKind != 1 || !CVND_QueryPaneIsBarStress(query.m_nEffectType) || query.m_nEffectIndex != 0 ||
        query.m_strPosition != "ALL")
        return;
    const char* const coordinates[] = {"应力点坐标x", "应力点坐标y"};
    for (int index = 1; index <= 2; ++index) {
        CVND_Query coordinate = query;
        coordinate.m_strItemName = coordinates[index - 1];
        coordinate.m_nEffectIndex = index;
        m_vecQuery.push_back(coordinate);
    }
}

CString CVND_QueryPane::GetCombNameList() const {
    CString joined;
    bool first = true;
    std::vector<CString> names;
    for (const CVND_Query& query : m_vecQuery) {
        query.GetCombNameList(names);
        for (const CString& name : names) {
            if (first) {
                joined = name;
                first = false;
            } else if (joined.Find(name.GetString()) < 0) {
                joined += "/" + name;
            }
        }
    }
    return joined;
}

std::vector<int> CVND_QueryPane::getEffectList() const {
    std::set<int> indices;
    for (const CVND_Query& query : m_vecQuery) indices.insert(query.GetBaseEffectIndex());
    return std::vector<int>(indices.begin(), indices.end());
}

bool CVND_QueryPane::isMultiCombPane() const {
    return std::any_of(m_vecQuery.begin(), m_vecQuery.end(), [](const CVND_Query& query) { return query.m_bMultiComb; });
}

bool CVND_QueryPane::IsCableColumGraph() const { return !m_vecQuery.empty() && m_vecQuery.front().IsCableColumGraph(); }

bool CVND_QueryPane::IsShowEffectGraph() const {
    return !m_vecQuery.empty() && CVND_QueryPaneIsEffectGraph(m_nPaneKind);
}

void CVND_QueryPane::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << 1 << m_strName << m_nPaneKind << static_cast<int>(m_vecQuery.size());
    } else {
        int version = 0;
        ar >> version >> m_strName >> m_nPaneKind;
        m_vecQuery.resize(static_cast<size_t>(ReadStoredCount(ar)));
    }
    for (CVND_Query& query : m_vecQuery) query.Serialize(ar);
    m_ShowInfo.Serialize(ar);
}

CString GenerateUIKey(const CVND_QueryPane& pane) {
    CString key = string_tools::format("%s-%d-", pane.m_strName.GetString(), pane.m_nPaneKind);
    for (const CVND_Query& query : pane.m_vecQuery) {
        const CString effect = CQueryInnerDicTranslator::GetEffectType(static_cast<Vn::EFFECT_TYPE>(query.m_nEffectType));
        key += string_tools::format("%s-%s-%d-%d-%s-%s-%d-%s-%s-%d|", "", effect.GetString(), query.m_nEffectIndex,
                                    query.m_nCombOption, query.m_strPosition.GetString(),
                                    query.m_LoadCase.m_strSubName.GetString(), query.m_nAux4,
                                    query.GetDisplaceNode() ? "节点位移" : "", query.m_strSubSection.GetString(),
                                    query.GetStresMethID());
    }
    return key;
}
