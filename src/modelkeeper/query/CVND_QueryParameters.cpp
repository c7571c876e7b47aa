// The extra parameter of a query record: one kind at a time, whose payload
// members are shared, so a setter of another kind takes over the kind and
// what it writes of the payload.
#include "modelkeeper/query/dictionary/CQueryDictionaryX.h"
#include "modelkeeper/query/CVND_Query.h"

namespace {

enum CVND_QueryExtraKind : int {
    CVND_QueryNoExtra = 0,
    CVND_QueryPushover = 1,
    CVND_QueryIncrement = 2,
    CVND_QueryPipe = 3,
    CVND_QuerySimuSupport = 4,
    CVND_QueryCableColumn = 5,
    CVND_QuerySecTop = 6,
    CVND_QueryMomentCurvature = 7,
    CVND_QueryRailwayCheck = 8,
    CVND_QueryVibration = 9,
    CVND_QueryDisplaceNode = 10,
    CVND_QueryConnect = 11,
    CVND_QueryStability = 12,
    CVND_QueryPlate = 13,
    CVND_QueryCoupling = 14,
    CVND_QuerySupport = 15,
    CVND_QueryStressType = 16,
    CVND_QueryPushHinge = 17,
    CVND_QueryStressMethod = 18,
    CVND_QueryBinding = 19,
    CVND_QueryOverturn = 20,
    CVND_QueryOverturnArgs = 21,
    CVND_QueryBDmode = 22,
};

// The stress method's value on effect 300 until another one is set.
constexpr int CVND_QueryDefaultStressMethod = 3;

}  // namespace

void CVND_Query::SetPushoverId(unsigned id) {
    m_nExtraKind = CVND_QueryPushover;
    m_nExtraValue = static_cast<int>(id);
}

void CVND_Query::SetIncrement(bool increment) {
    m_nExtraKind = CVND_QueryIncrement;
    m_bExtraFlag = increment;
}
bool CVND_Query::IsIncrement() const { return m_nExtraKind == CVND_QueryIncrement && m_bExtraFlag; }
int CVND_Query::GetEffectStype() const { return m_nExtraKind == CVND_QueryIncrement && !m_bExtraFlag ? 1 : 0; }

void CVND_Query::SetPipeName(const CString& name) {
    m_nExtraKind = CVND_QueryPipe;
    m_strExtraText = name;
}

void CVND_Query::SetSimuSupportGroup(const CString& group) {
    m_nExtraKind = CVND_QuerySimuSupport;
    m_strExtraText = group;
}
CString CVND_Query::GetSimuSupportGroup() const {
    return m_nExtraKind == CVND_QuerySimuSupport ? m_strExtraText : CString();
}

void CVND_Query::SetCableColumGraph(bool on) {
    m_nExtraKind = CVND_QueryCableColumn;
    m_bExtraFlag = on;
}
bool CVND_Query::IsCableColumGraph() const { return m_nExtraKind == CVND_QueryCableColumn && m_bExtraFlag; }

void CVND_Query::SetSecTop(bool on) {
    m_nExtraKind = CVND_QuerySecTop;
    m_bExtraFlag = on;
}
bool CVND_Query::IsSecTop() const { return m_nExtraKind == CVND_QuerySecTop && m_bExtraFlag; }

void CVND_Query::SetMC_N(double first, double second, double third) {
    m_nExtraKind = CVND_QueryMomentCurvature;
    m_dMcValue1 = first;
    m_dMcValue2 = second;
    m_dMcValue3 = third;
}
bool CVND_Query::GetMC_N(double* values, bool withThird) const {
    if (m_nExtraKind != CVND_QueryMomentCurvature) return false;
    values[0] = m_dMcValue1;
    values[1] = m_dMcValue2;
    if (withThird) values[2] = m_dMcValue3;
    return true;
}

void CVND_Query::SetTieluCheck(bool on) {
    m_nExtraKind = CVND_QueryRailwayCheck;
    m_bExtraFlag = on;
}
bool CVND_Query::GetTieluCheck() const { return m_nExtraKind == CVND_QueryRailwayCheck && m_bExtraFlag; }

void CVND_Query::SetVibvate(bool on) {
    m_nExtraKind = CVND_QueryVibration;
    m_bExtraFlag = on;
}
bool CVND_Query::GetVibvate() const { return m_nExtraKind == CVND_QueryVibration && m_bExtraFlag; }

void CVND_Query::SetDisplaceNode(bool on) {
    m_nExtraKind = CVND_QueryDisplaceNode;
    m_bExtraFlag = on;
}
bool CVND_Query::GetDisplaceNode() const { return m_nExtraKind == CVND_QueryDisplaceNode && m_bExtraFlag; }

void CVND_Query::SetHasConnect(bool on, const CString& connectType) {
    m_nExtraKind = CVND_QueryConnect;
    m_bExtraFlag = on;
    m_strExtraText = connectType;
}
bool CVND_Query::IsHasConnect() const { return m_nExtraKind == CVND_QueryConnect && m_bExtraFlag; }
CONNECTELETYPE CVND_Query::GetConnectType() const {
    return m_nExtraKind == CVND_QueryConnect ? CQueryDictionaryX::GetConnectType(m_strExtraText) : CONNECT_NONE;
}

void CVND_Query::SetStability(bool on) {
    m_nExtraKind = CVND_QueryStability;
    m_bExtraFlag = on;
}
bool CVND_Query::GetStability() const { return m_nExtraKind == CVND_QueryStability && m_bExtraFlag; }

void CVND_Query::SetPlateName(const CString& name) {
    m_nExtraKind = CVND_QueryPlate;
    m_strExtraText = name;
}
void CVND_Query::setWebCheck(bool on) {
    m_nExtraKind = CVND_QueryPlate;
    m_bExtraFlag = on;
}
bool CVND_Query::IsCheckPlateSection() const { return m_nExtraKind == CVND_QueryPlate; }
bool CVND_Query::IsWebCheck() const { return m_nExtraKind == CVND_QueryPlate && m_bExtraFlag; }
CString CVND_Query::GetPlateName() const { return m_nExtraKind == CVND_QueryPlate ? m_strExtraText : m_strPosition; }

void CVND_Query::SetCoupling(bool on) {
    m_nExtraKind = CVND_QueryCoupling;
    m_bExtraFlag = on;
}
bool CVND_Query::IsCoupling() const { return m_nExtraKind == CVND_QueryCoupling && m_bExtraFlag; }

void CVND_Query::SetSupportID(unsigned id) {
    m_nExtraKind = CVND_QuerySupport;
    m_nExtraValue = static_cast<int>(id);
}
unsigned CVND_Query::GetSupportID() const {
    return m_nExtraKind == CVND_QuerySupport ? static_cast<unsigned>(m_nExtraValue) : 0u;
}

void CVND_Query::SetStressType(bool on) {
    m_nExtraKind = CVND_QueryStressType;
    m_bExtraFlag = on;
}
bool CVND_Query::IsCheckStress() const {
    if (m_nEffectType == Vn::EFFECT_ELASTIC_STRESS && m_nExtraKind == CVND_QueryStressType) return m_bExtraFlag;
    return true;
}

void CVND_Query::SetPushHingeName(const CString& name) {
    m_nExtraKind = CVND_QueryPushHinge;
    m_strExtraText = name;
}
CString CVND_Query::GetPushHingeName() const {
    return m_nExtraKind == CVND_QueryPushHinge ? m_strExtraText : CString();
}
bool CVND_Query::IsPushHingeDef() const { return m_nExtraKind == CVND_QueryPushHinge; }

void CVND_Query::SetStressMethordID(int method) {
    // Composite-girder stresses (302) read as main-material stresses (300)
    // unless only the composite method (-1) is asked for.
    constexpr int composite = 302;
    const bool elastic = m_nEffectType == Vn::EFFECT_ELASTIC_STRESS;
    if (method < -1 || method > 1 || (!elastic && m_nEffectType != composite)) return;
    m_nExtraKind = CVND_QueryStressMethod;
    if (method == -1) {
        m_nExtraValue = -1;
        return;
    }
    m_nExtraValue = method == 0 && elastic ? -1 : 1;
    m_nEffectType = Vn::EFFECT_ELASTIC_STRESS;
}
int CVND_Query::GetStresMethID() const {
    if (m_nEffectType == Vn::EFFECT_ELASTIC_STRESS && m_nExtraKind == CVND_QueryStressMethod) return m_nExtraValue;
    return CVND_QueryDefaultStressMethod;
}

void CVND_Query::BindingForce(bool on) {
    m_bBindingForce = on;
    if (m_nExtraKind == CVND_QueryNoExtra) m_nExtraKind = CVND_QueryBinding;
}
bool CVND_Query::IsBindingForce() const { return m_nExtraKind != CVND_QueryNoExtra && m_bBindingForce; }

void CVND_Query::SetOverturnMethord(int method) {
    m_nExtraKind = CVND_QueryOverturn;
    m_nExtraValue = method;
}
int CVND_Query::GetOverturnMethord() const { return m_nExtraKind == CVND_QueryOverturn ? m_nExtraValue : 1; }
void CVND_Query::SetIsLeftSlanting(bool on) {
    m_nExtraKind = CVND_QueryOverturn;
    m_bExtraFlag = on;
}
bool CVND_Query::IsLeftSlanting() const { return m_nExtraKind == CVND_QueryOverturn && m_bExtraFlag; }
bool CVND_Query::IsOverturn() const { return m_nExtraKind == CVND_QueryOverturn; }

void CVND_Query::SetOSTargs(const std::vector<double>& first, const std::vector<double>& second) {
    m_nExtraKind = CVND_QueryOverturnArgs;
    m_vecOstArgs.clear();
    for (const std::vector<double>* values : {&first, &second}) {
        for (size_t position = 0; position < 3; ++position)
            m_vecOstArgs.push_back(position < values->size() ? (*values)[position] : 1.0);
    }
}
void CVND_Query::GetOSTargs(std::vector<double>& first, std::vector<double>& second) const {
    first.assign(3, 1.0);
    second.assign(3, 1.0);
    if (m_nExtraKind != CVND_QueryOverturnArgs || m_vecOstArgs.size() < 5) return;
    for (size_t position = 0; position < 3; ++position) {
        first[position] = m_vecOstArgs[position];
        if (position + 3 < m_vecOstArgs.size()) second[position] = m_vecOstArgs[position + 3];
    }
}

void CVND_Query::SetBDmode(bool on) {
    m_nExtraKind = CVND_QueryBDmode;
    m_bExtraFlag = on;
}
bool CVND_Query::IsBDmode() const { return m_nExtraKind == CVND_QueryBDmode && m_bExtraFlag; }
