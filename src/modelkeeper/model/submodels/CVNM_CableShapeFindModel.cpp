#include "modelkeeper/model/submodels/CVNM_CableShapeFindModel.h"

#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/section/template/SectionRecordArchive.h"
#include "platform/afx/CArchive.h"

IMPLEMENT_SERIAL(CVNM_CableShapeFindModel, CVNMObject, 1)

namespace {

constexpr int kCableShapeFindModelArchiveVersion = 4;
constexpr int kCableShapeFindModelCacheVersion = 1;

CVND_CSFNode MakeNode(double x, double value2, double value3, double value4, bool flag,
                      const CVNM_CableShapeFindModel::FurtherValues& further) {
    CVND_CSFNode node(x, value3);
    node.m_dValue2 = value2;
    node.m_dValue4 = value4;
    node.m_bFlag = flag;
    node.m_dFurther = further;
    return node;
}

// A copy of the hanger for another place: everything but the seventh value.
CVND_CSFHanger CopyWithoutSeventh(const CVND_CSFHanger& hanger) {
    CVND_CSFHanger copy = hanger;
    copy.m_dValue7 = 0.0;
    return copy;
}

}  // namespace

CVNM_CableShapeFindModel::CVNM_CableShapeFindModel() { m_Basic.AttachTo(this); }

void CVNM_CableShapeFindModel::Serialize(CArchive& ar) {
    CVNMObject::Serialize(ar);
    const int version = SerializeVersion(ar, kCableShapeFindModelArchiveVersion);
    if (ar.IsLoading() && (version < 1 || version > kCableShapeFindModelArchiveVersion)) ThrowUnknownVersion(ar);
    m_Basic.Serialize(ar);
    SerializeFields(ar, m_dValue1, m_dModulus1, m_dModulus2, m_nSetting1);
    if (version >= 2) SerializeFields(ar, m_dUnitWeight1, m_dUnitWeight2);
    SerializeFields(ar, m_vecNode, m_vecHanger);
    if (version >= 3) SerializeField(ar, m_bSwitch);
    if (version >= 4) SerializeField(ar, m_nSetting2);
}

void CVNM_CableShapeFindModel::SerializeCacheData(CArchive& ar) {
    CVNMObject::SerializeCacheData(ar);
    SerializeVersion(ar, kCableShapeFindModelCacheVersion);
    SerializeRecordList(ar, m_vecShape);
}

void CVNM_CableShapeFindModel::Copy(const CVNMObject& other) {
    CVNMObject::Copy(other);
    const auto* model = dynamic_cast<const CVNM_CableShapeFindModel*>(&other);
    if (!model || model == this) return;
    m_nSetting1 = model->m_nSetting1;
    m_Basic.Copy(model->m_Basic);
    m_dValue1 = model->m_dValue1;
    m_dModulus1 = model->m_dModulus1;
    m_dModulus2 = model->m_dModulus2;
    m_dUnitWeight1 = model->m_dUnitWeight1;
    m_dUnitWeight2 = model->m_dUnitWeight2;
    m_vecNode = model->m_vecNode;
    m_vecHanger = model->m_vecHanger;
    m_bSwitch = model->m_bSwitch;
    m_nSetting2 = model->m_nSetting2;
}

CVND_CSFNode* CVNM_CableShapeFindModel::AddSpan(double x, double value2, double value3, double value4, bool flag,
                                                const FurtherValues& further) {
    const CVND_CSFNode node = MakeNode(x, value2, value3, value4, flag, further);
    const bool first = m_vecNode.empty();
    m_vecNode.push_back(node);
    if (!first) return &m_vecNode.back();
    m_vecNode.push_back(node);
    return &m_vecNode.front();
}

CVND_CSFNode* CVNM_CableShapeFindModel::InsertSpan(int index, double x, double value2, double value3, double value4,
                                                   bool flag, const FurtherValues& further) {
    const int count = static_cast<int>(m_vecNode.size());
    if (index < 0 || (count == 0 && index > 0)) return nullptr;
    CVND_CSFNode* inserted = nullptr;
    const CVND_CSFNode node = MakeNode(x, value2, value3, value4, flag, further);
    if (count == 0) {
        m_vecNode.push_back(node);
        inserted = &m_vecNode.back();
    } else if (index >= count) {
        inserted = AddSpan(x, value2, value3, value4, flag, further);
    } else {
        inserted = &*m_vecNode.insert(m_vecNode.begin() + index, node);
    }
    UpdateHangerLocal();
    return inserted;
}

CVND_CSFNode* CVNM_CableShapeFindModel::InsertSpan(int index) {
    const int count = static_cast<int>(m_vecNode.size());
    if (count < 2 || index < 0) return nullptr;
    CVND_CSFNode* inserted = nullptr;
    if (index < count - 1) {
        const CVND_CSFNode copy = m_vecNode[index];
        inserted = &*m_vecNode.insert(m_vecNode.begin() + index, copy);
    } else {
        const CVND_CSFNode copy = m_vecNode.back();
        if (index == count - 1) {
            inserted = &*m_vecNode.insert(m_vecNode.begin() + index, copy);
        } else {
            m_vecNode.push_back(copy);
            inserted = &m_vecNode.back();
        }
    }
    // The copy adds a span of no length ahead of the hangers after it.
    UpdateHangerLocal();
    return inserted;
}

CVND_CSFHanger* CVNM_CableShapeFindModel::AddHanger(double x, double value2, double value3, double value4,
                                                    double value5, double value6, double value8, bool flag,
                                                    int spanNo) {
    CVND_CSFHanger hanger(x, value5, value6, value8, nullptr);
    hanger.m_dValue2 = value2;
    hanger.m_dValue3 = value3;
    hanger.m_dValue4 = value4;
    hanger.m_bFlag = flag;
    hanger.m_nSpanNo = spanNo != 0 ? spanNo : GetSpanNo(x);
    m_vecHanger.push_back(hanger);
    return &m_vecHanger.back();
}

CVND_CSFHanger* CVNM_CableShapeFindModel::InsertHanger(int index, double x, double value2, double value3,
                                                       double value4, double value5, double value6, double value8,
                                                       bool flag) {
    if (static_cast<unsigned>(index) >= m_vecHanger.size())
        return AddHanger(x, value2, value3, value4, value5, value6, value8, flag, 0);
    CVND_CSFHanger hanger(x, value5, value6, value8, this);
    hanger.m_dValue2 = value2;
    hanger.m_dValue3 = value3;
    hanger.m_dValue4 = value4;
    hanger.m_bFlag = flag;
    return &*m_vecHanger.insert(m_vecHanger.begin() + index, hanger);
}

CVND_CSFHanger* CVNM_CableShapeFindModel::InsertHanger(int index) {
    const int count = static_cast<int>(m_vecHanger.size());
    if (index > count) return nullptr;
    if (index < 0) {
        m_vecHanger.emplace_back();
        return &m_vecHanger.back();
    }
    const CVND_CSFHanger hanger = index == 0 ? CVND_CSFHanger() : CopyWithoutSeventh(m_vecHanger[index - 1]);
    return &*m_vecHanger.insert(m_vecHanger.begin() + index, hanger);
}

bool CVNM_CableShapeFindModel::eraseSpan(int span) {
    if (span < 0 || span >= GetN_Spans()) return false;
    m_vecNode.erase(m_vecNode.begin() + span + 1);
    UpdateHangerLocal();
    return true;
}

bool CVNM_CableShapeFindModel::eraseHanger(int index) {
    if (index < 0 || index >= static_cast<int>(m_vecHanger.size())) return false;
    m_vecHanger.erase(m_vecHanger.begin() + index);
    return true;
}

bool CVNM_CableShapeFindModel::resizeSpans(int n) {
    if (GetN_Spans() >= n) return false;
    CVND_CSFNode added;
    if (m_vecNode.size() >= 2) added = m_vecNode.back();
    while (GetN_Spans() < n) m_vecNode.push_back(added);
    return true;
}

bool CVNM_CableShapeFindModel::resizeHangers(int n) {
    if (static_cast<int>(m_vecHanger.size()) >= n) return false;
    CVND_CSFHanger added = m_vecHanger.empty() ? CVND_CSFHanger() : CopyWithoutSeventh(m_vecHanger.back());
    added.m_nSpanNo = GetSpanNo(added.m_dX);
    m_vecHanger.resize(static_cast<std::size_t>(n), added);
    return true;
}

int CVNM_CableShapeFindModel::CheckSpans() const {
    if (m_vecNode.empty()) return 0;
    const double first = m_vecNode.front().m_dX;
    int direction = 0;
    for (std::size_t i = 1; i < m_vecNode.size(); ++i) {
        const double x = m_vecNode[i].m_dX;
        if (direction == 0) {
            if (x > first) {
                direction = 1;
            } else if (x != first) {
                // Before the first node, or not a number.
                direction = -1;
            }
        } else if ((x - first) * direction < 0) {
            return 0;
        }
    }
    return direction;
}

int CVNM_CableShapeFindModel::GetSpanNo(double x) const {
    if (m_vecNode.empty()) return 0;
    const int direction = CheckSpans();
    if (direction == 0) return -1;
    if (direction * m_vecNode.front().m_dX > direction * x) return -2;
    for (int span = 0; span < GetN_Spans(); ++span) {
        if (direction * x <= direction * m_vecNode[span + 1].m_dX) return span;
    }
    return -3;
}

CVND_CSFNode* CVNM_CableShapeFindModel::GetStartNode(int span) {
    return span >= 0 && span < GetN_Spans() ? &m_vecNode[span] : nullptr;
}

CVND_CSFNode* CVNM_CableShapeFindModel::GetEndNode(int span) {
    return span >= 0 && span < GetN_Spans() ? &m_vecNode[span + 1] : nullptr;
}

bool CVNM_CableShapeFindModel::UpdateHangerLocal() {
    for (CVND_CSFHanger& hanger : m_vecHanger) hanger.m_nSpanNo = GetSpanNo(hanger.m_dX);
    return !m_vecHanger.empty();
}
