// Instancing of a sub-section against its template, its stress-point data,
// the bars and tendons crossing it and the stirrup regions of its mesh.
#include <algorithm>
#include <cmath>

#include "modelkeeper/cases/VnMessage.h"
#include "modelkeeper/section/template/CVND_Section.h"
#include "modelkeeper/section/instance/CVND_SectionInst.h"
#include "modelkeeper/section/subsection/CVND_SubSection.h"
#include "platform/common/StringTools.h"
#include "platform/hostlink/HostLink.h"
#include "platform/shapes/PolygonServices.h"

namespace {

constexpr int kSubSectionInstancePropertyDigits = 8;

// Formulas that stand for the centroid, which only the property
// calculation knows.
const char* const kSubSectionInstanceCentroidX = "scx";
const char* const kSubSectionInstanceCentroidY = "scy";

void EvaluateUnless(SectionCoorValue& value, const char* kept, CVND_Section* section, const CString& context) {
    if (value.m_bFlag != 0 || value.m_strValue == kept) return;
    value.SetValue(section->DoEval(value.m_strValue, context));
}

// A record replaces the one of its instance, else goes before the first of
// a later instance: the tendons and bars of a section come in instance order
// whichever order the parallel installation added them in, so that the
// stress points made from them, and the sums over them, are the same every
// run.
template <class Record>
void AddByInstance(std::vector<Record>& records, const Record& record) {
    auto same = std::find_if(records.begin(), records.end(),
                             [&](const Record& held) { return held.m_nInstance == record.m_nInstance; });
    if (same != records.end()) {
        *same = record;
        return;
    }
    const auto later = std::find_if(records.begin(), records.end(),
                                    [&](const Record& held) { return held.m_nInstance > record.m_nInstance; });
    records.insert(later, record);
}

CVnPoint2D Incentre(const CVnSectMesh::Node& p1, const CVnSectMesh::Node& p2, const CVnSectMesh::Node& p3) {
    const double a = std::hypot(p3.y - p2.y, p3.z - p2.z);
    const double b = std::hypot(p3.y - p1.y, p3.z - p1.z);
    const double c = std::hypot(p2.y - p1.y, p2.z - p1.z);
    const double sum = a + b + c;
    return CVnPoint2D((a * p1.y + b * p2.y + c * p3.y) / sum, (a * p1.z + b * p2.z + c * p3.z) / sum);
}

}  // namespace

void CVND_SubSection::Instance(const VnModelPreprocessingOptions&, CVND_Section* section) {
    // Without an instance there is no model to find the material in.
    m_pMaterial = nullptr;
    m_nMaterialStamp = 0;
    if (m_pSectionInst) GetMaterial(m_pSectionInst->GetModel());
    if (!section || !IsNumericalCrossSection()) return;
    for (auto& [key, text] : m_mapProperty) {
        if (text.IsEmpty()) continue;
        text = string_tools::num_to_string(section->DoEval(text, key), kSubSectionInstancePropertyDigits);
    }
}

void CVND_SubSection::Instance_basic(CVND_Section* section) {
    if (!section) return;
    for (size_t i = 0; i < m_StressPointList.size(); ++i) {
        CString context;
        context.Format("应力点%d", static_cast<int>(i + 1));
        EvaluateUnless(m_StressPointList[i].m_X, kSubSectionInstanceCentroidX, section, context);
        EvaluateUnless(m_StressPointList[i].m_Y, kSubSectionInstanceCentroidY, section, context);
    }
    for (CVND_SectionConsPoint& joint : m_vecConsPoint) {
        if (joint.m_Pos.m_bFlag == 0) joint.m_Pos.SetValue(section->DoEval(joint.m_Pos.m_strValue, CString()));
    }
}

bool CVND_SubSection::GetExtData(const CString& pointName, SectionExtData& data) const {
    for (size_t i = 0; i < m_StressPointList.size(); ++i) {
        if (m_StressPointList[i].m_strName != pointName) continue;
        if (i >= m_vecExtData.size()) return false;
        data = m_vecExtData[i];
        return true;
    }
    VnHostMessage(hostlink::kMessageError, "%s，应力点名称\"%s\"不存在，请在结构建模-截面视图中检查。",
                  GetPrefix().GetString(), pointName.GetString());
    return false;
}

bool CVND_SubSection::GetExtData(int index, SectionExtData& data) const {
    if (index < 0 || static_cast<size_t>(index) >= m_vecExtData.size()) return false;
    data = m_vecExtData[static_cast<size_t>(index)];
    return true;
}

void CVND_SubSection::AddSteelInstance(const CVND_SubSectionSteel& bar, int end) {
    // An echo in every section the bar passes, gathered with its count: the
    // installation of the bars refuses their material once, as an error.
    if (bar.m_BarSteel.m_MatInfo.m_strName.IsEmpty()) {
        VnHostMessage(hostlink::kMessageDataError, "穿过%s，纵筋材料为空，请检查钢筋编辑器中的材料。",
                      GetPrefix().GetString());
    }
    AddByInstance(end != 0 ? m_ThroughtSteels : m_ThroughtSteels2, bar);
}

void CVND_SubSection::AddTendonInstance(const CVND_SubSectionTendon& tendon, int end) {
    AddByInstance(end != 0 ? m_ThroughtTendons : m_ThroughtTendons2, tendon);
}

void CVND_SubSection::SortSectionSteel() {
    const auto byInstance = [](const CVND_SubSectionSteel& first, const CVND_SubSectionSteel& second) {
        return first.m_nInstance < second.m_nInstance;
    };
    std::sort(m_ThroughtSteels.begin(), m_ThroughtSteels.end(), byInstance);
    std::sort(m_ThroughtSteels2.begin(), m_ThroughtSteels2.end(), byInstance);
}

void CVND_SubSection::SetStirrupRegionMesh(const std::vector<CVnPolygon2D>& regions) {
    if (regions.empty()) return;
    const std::vector<CVnSectMesh::Node>& nodes = m_Mesh.m_vecNode;
    const auto node = [&](int number) -> const CVnSectMesh::Node* {
        if (number < 1 || static_cast<size_t>(number) > nodes.size()) return nullptr;
        return &nodes[static_cast<size_t>(number) - 1];
    };
    for (CVnSectMesh::Triangle& triangle : m_Mesh.m_vecTriangle) {
        // A triangle naming a node the mesh lacks belongs to a damaged mesh:
        // it keeps its flag rather than being judged by memory outside the
        // node list.
        const CVnSectMesh::Node* p1 = node(triangle.node1);
        const CVnSectMesh::Node* p2 = node(triangle.node2);
        const CVnSectMesh::Node* p3 = node(triangle.node3);
        if (!p1 || !p2 || !p3) continue;
        triangle.tag = IsInnerPolygon2DList(regions, Incentre(*p1, *p2, *p3)) ? 1 : 0;
    }
}

bool CVND_SubSection::GetSectData(bool, CVND_SubSection& target) const {
    target.Copy(*this);
    return true;
}
