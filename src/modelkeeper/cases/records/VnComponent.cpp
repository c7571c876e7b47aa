#include "modelkeeper/cases/records/VnComponent.h"

#include <algorithm>
#include <boost/thread/locks.hpp>
#include <boost/thread/shared_mutex.hpp>
#include <cmath>

#include "modelkeeper/cases/VnMessage.h"
#include "modelkeeper/cases/records/VnRecordStreams.h"
#include "modelkeeper/core/RecordFields.h"

namespace Vn {

namespace {

// Below this a length or a transfer length counts as zero.
constexpr double kZeroLength = 1e-30;

using record_fields::Field;
using record_fields::Fields;

const auto& ElementFields() {
    static const auto table =
        Fields(Field("m_nLeftNode", &VnElement::m_nLeftNode), Field("m_nRightNode", &VnElement::m_nRightNode),
               Field("m_nID", &VnElement::m_nID), Field("m_dLength", &VnElement::m_dLength),
               Field("m_mapSlab", &VnElement::m_mapSlab));
    return table;
}

// Every member but the cache of end lengths, which is never stored and
// never compared.
const auto& ComponentFields() {
    static const auto table = Fields(
        Field("m_vecElement", &VnComponent::m_vecElement), Field("m_nStartMark", &VnComponent::m_nStartMark),
        Field("m_nEndMark", &VnComponent::m_nEndMark), Field("m_dLcsStart", &VnComponent::m_dLcsStart),
        Field("m_dLcsEnd", &VnComponent::m_dLcsEnd), Field("m_vecDistance", &VnComponent::m_vecDistance),
        Field("m_vecSlabNo", &VnComponent::m_vecSlabNo), Field("m_mapElementIndex", &VnComponent::m_mapElementIndex));
    return table;
}

}  // namespace

// ---- VnElement ----

void VnElement::Write(CVnBlockFile* file) const { record_fields::WriteBlockFields(file, *this, ElementFields()); }

bool VnElement::Read(CVnBlockFile* file) { return record_fields::ReadBlockFields(file, *this, ElementFields()); }

void VnElement::Serialize(CArchive& ar) { record_fields::ArchiveFields(ar, *this, ElementFields()); }

// ---- VnEndLengthCache ----

struct VnEndLengthCache::Impl {
    mutable boost::shared_mutex mutex;
    Chain chain;
    std::map<int, std::pair<double, double>> lengths;
};

VnEndLengthCache::VnEndLengthCache() : m_impl(std::make_unique<Impl>()) {}
VnEndLengthCache::~VnEndLengthCache() = default;
VnEndLengthCache::VnEndLengthCache(const VnEndLengthCache&) : m_impl(std::make_unique<Impl>()) {}

VnEndLengthCache& VnEndLengthCache::operator=(const VnEndLengthCache&) {
    Clear();
    return *this;
}

bool VnEndLengthCache::Find(const Chain& chain, int node, std::pair<double, double>& out) const {
    boost::shared_lock<boost::shared_mutex> lock(m_impl->mutex);
    if (!(m_impl->chain == chain)) {
        return false;
    }
    const auto found = m_impl->lengths.find(node);
    if (found == m_impl->lengths.end()) {
        return false;
    }
    out = found->second;
    return true;
}

void VnEndLengthCache::Store(const Chain& chain, int node, const std::pair<double, double>& lengths) const {
    boost::unique_lock<boost::shared_mutex> lock(m_impl->mutex);
    if (!(m_impl->chain == chain)) {
        m_impl->lengths.clear();
        m_impl->chain = chain;
    }
    m_impl->lengths[node] = lengths;
}

void VnEndLengthCache::Clear() const {
    boost::unique_lock<boost::shared_mutex> lock(m_impl->mutex);
    m_impl->lengths.clear();
    m_impl->chain = Chain();
}

std::size_t VnEndLengthCache::Size() const {
    boost::shared_lock<boost::shared_mutex> lock(m_impl->mutex);
    return m_impl->lengths.size();
}

// ---- VnComponent ----

void VnComponent::UpdateDistance() {
    m_mapEndLength.Clear();
    m_vecDistance.assign(m_vecElement.size() + 1, 0.0);
    m_mapElementIndex.clear();
    double sum = 0;
    for (std::size_t i = 0; i < m_vecElement.size(); ++i) {
        sum += m_vecElement[i].m_dLength;
        m_vecDistance[i + 1] = sum;
        m_mapElementIndex[m_vecElement[i].m_nID] = static_cast<int>(i);
    }
    m_vecSlabNo.clear();
    for (const VnElement& element : m_vecElement) {
        for (const auto& slab : element.m_mapSlab) {
            if (std::find(m_vecSlabNo.begin(), m_vecSlabNo.end(), slab.second) == m_vecSlabNo.end()) {
                m_vecSlabNo.push_back(slab.second);
            }
        }
    }
    if (m_vecSlabNo.empty()) {
        VnTraceEx(__FILE__, __LINE__, "组合梁的混凝土板截面序号错误");
        m_vecSlabNo.push_back(1);
    }
}

double VnComponent::GetLength() const {
    return m_vecDistance.empty() ? 0.0 : m_vecDistance.back();
}

double VnComponent::GetNodeDistance(int a, int b) const {
    const int low = std::min(a, b);
    const int high = std::max(a, b);
    if (low < 0 || high >= static_cast<int>(m_vecDistance.size())) {
        return 0;
    }
    return m_vecDistance[static_cast<std::size_t>(high)] - m_vecDistance[static_cast<std::size_t>(low)];
}

const VnElement* VnComponent::GetElement(int id) const {
    for (const VnElement& element : m_vecElement) {
        if (element.m_nID == id) {
            return &element;
        }
    }
    return nullptr;
}

int VnComponent::GetElementIndex(int id) const {
    const auto found = m_mapElementIndex.find(id);
    return found != m_mapElementIndex.end() ? found->second : -1;
}

double VnComponent::GetElementLength(int id) const {
    const VnElement* element = GetElement(id);
    return element != nullptr ? element->m_dLength * 0.001 : 0.0;
}

bool VnComponent::IsHaveConcretePlate(int slabNumber) const {
    for (const VnElement& element : m_vecElement) {
        for (const auto& slab : element.m_mapSlab) {
            if (slab.second == slabNumber) {
                return true;
            }
        }
    }
    return false;
}

bool VnComponent::IsLeftSide(int node, int elementId) const {
    if (m_vecElement.empty()) {
        return false;
    }
    const long long index = static_cast<long long>(elementId) - m_vecElement.front().m_nID;
    if (index < 0 || index >= static_cast<long long>(m_vecElement.size())) {
        return false;
    }
    return node >= m_vecElement[static_cast<std::size_t>(index)].m_nRightNode;
}

void VnComponent::GetNodeList(std::vector<int>& out) const {
    out.clear();
    for (const VnElement& element : m_vecElement) {
        for (int node : {element.m_nLeftNode, element.m_nRightNode}) {
            if (std::find(out.begin(), out.end(), node) == out.end()) {
                out.push_back(node);
            }
        }
    }
}

VnEndLengthCache::Chain VnComponent::GetChain() const {
    VnEndLengthCache::Chain chain;
    chain.count = m_vecElement.size();
    if (!m_vecElement.empty()) {
        const VnElement& first = m_vecElement.front();
        const VnElement& last = m_vecElement.back();
        chain.firstId = first.m_nID;
        chain.firstLeft = first.m_nLeftNode;
        chain.firstRight = first.m_nRightNode;
        chain.firstLength = first.m_dLength;
        chain.lastId = last.m_nID;
        chain.lastLeft = last.m_nLeftNode;
        chain.lastRight = last.m_nRightNode;
        chain.lastLength = last.m_dLength;
    }
    return chain;
}

void VnComponent::GetEndLength(int node, double& fromStart, double& toEnd) const {
    const VnEndLengthCache::Chain chain = GetChain();
    std::pair<double, double> lengths;
    if (!m_mapEndLength.Find(chain, node, lengths)) {
        double total = 0;
        for (const VnElement& element : m_vecElement) {
            total += element.m_dLength;
        }
        double start = 0;
        bool found = false;
        for (const VnElement& element : m_vecElement) {
            if (node == element.m_nLeftNode) {
                found = true;
            } else if (node == element.m_nRightNode) {
                start += element.m_dLength;
                found = true;
            }
            if (found) {
                break;
            }
            start += element.m_dLength;
        }
        lengths = {start, total - start};
        m_mapEndLength.Store(chain, node, lengths);
    }
    fromStart = lengths.first;
    toEnd = lengths.second;
}

double VnComponent::GetLcs(double distance) const {
    const double length = GetLength();
    if (std::fabs(length) > kZeroLength) {
        return m_dLcsStart + (m_dLcsEnd - m_dLcsStart) * distance / length;
    }
    VnTraceEx(__FILE__, __LINE__, "构件长度=0");
    return 1.0;
}

double VnComponent::GetLcs(int node) const {
    double fromStart = 0;
    double toEnd = 0;
    GetEndLength(node, fromStart, toEnd);
    return GetLcs(fromStart);
}

double VnComponent::GetEndPointCof(double d, double x, double r) const {
    return GetEndPointCof(d, x, r, m_nStartMark);
}

// Within the transfer length of a marked end the share falls linearly to the
// end itself, else it falls linearly over the transfer length.
double VnComponent::GetEndPointCof(double d, double x, double r, int mark) const {
    if (d < x) {
        const double span = mark != 0 ? d : x;
        if (std::fabs(span) <= kZeroLength) {
            VnTraceEx(__FILE__, __LINE__, "纵向剪力分布长度=0");
            return 0;
        }
        return (span - r) / span;
    }
    return x > r ? (x - r) / x : 0.0;
}

bool VnComponent::GetFactor(int k, int e, double x, double& factorFirst, double& factorSecond) const {
    if (std::fabs(x) <= kZeroLength) {
        return false;
    }
    factorFirst = 1;
    factorSecond = 1;
    if (k < 0 || k >= static_cast<int>(m_vecDistance.size()) || e < 0 || e >= static_cast<int>(m_vecElement.size())) {
        return false;
    }
    const double a = m_vecDistance[static_cast<std::size_t>(k)];
    const double b = GetLength() - a;
    const VnElement& element = m_vecElement[static_cast<std::size_t>(e)];
    if (element.m_nLeftNode == 0 || element.m_nRightNode == 0) {
        return false;
    }
    // The element's side of the node decides which end the share runs to.
    const bool startSide = e < k;
    const double d = startSide ? a : b;
    const int mark = startSide ? m_nStartMark : m_nEndMark;
    factorFirst = GetEndPointCof(d, x, GetNodeDistance(e, k), mark);
    factorSecond = GetEndPointCof(d, x, GetNodeDistance(e + 1, k), mark);
    const double startWeight = a > x ? 1.0 : (m_nStartMark != 0 ? a / x : 1.0 - (x - a) * (x - a) / (x * x));
    const double endWeight = b > x ? 1.0 : (m_nEndMark != 0 ? b / x : 1.0 - (x - b) * (x - b) / (x * x));
    const double weights = startWeight + endWeight;
    if (std::fabs(weights) <= kZeroLength) {
        VnTraceEx(__FILE__, __LINE__, "构件长度=0");
        factorFirst = 1;
        factorSecond = 1;
        return false;
    }
    factorFirst *= 2 / weights;
    factorSecond *= 2 / weights;
    return true;
}

void VnComponent::Write(CVnBlockFile* file) const {
    record_fields::WriteBlockFields(file, *this, ComponentFields());
}

bool VnComponent::Read(CVnBlockFile* file) {
    m_mapEndLength.Clear();
    return record_fields::ReadBlockFields(file, *this, ComponentFields());
}

void VnComponent::Serialize(CArchive& ar) {
    if (ar.IsLoading()) m_mapEndLength.Clear();
    record_fields::ArchiveFields(ar, *this, ComponentFields());
}

void VnComponent::Print() const {
    VnPrint("<单元构成>\n");
    VnPrint("<端部标记 起点=\"%d\" 终点=\"%d\" 纵向传递长度=\"%G,%G\"/>\n", m_nStartMark, m_nEndMark, m_dLcsStart,
            m_dLcsEnd);
    for (const VnElement& element : m_vecElement) {
        CString slabs;
        for (const auto& [name, number] : element.m_mapSlab) {
            slabs.AppendFormat(" %s@%d", name.GetString(), number);
        }
        VnPrint("<单元 ID=\"%d\" 左节点=\"%d\" 右节点=\"%d\" 单元长度=\"%G\"  混凝土板=\"%s\"/>\n", element.m_nID,
                element.m_nLeftNode, element.m_nRightNode, element.m_dLength, slabs.GetString());
    }
    VnPrint("</单元构成>\n");
}

bool operator==(const VnComponent& a, const VnComponent& b) {
    return record_fields::SameFields(a, b, ComponentFields());
}

// ---- VnComponents ----

const VnComponent* VnComponents::FindComp(int elementId) const {
    for (const auto& entry : m_mapComponent) {
        if (entry.second.IsContain(elementId)) {
            return &entry.second;
        }
    }
    return nullptr;
}

const VnElement* VnComponents::FindElement(int elementId) const {
    const VnComponent* component = FindComp(elementId);
    return component != nullptr ? component->GetElement(elementId) : nullptr;
}

void VnComponents::Write(CVnBlockFile* file) const {
    vnrecord::WriteRecordMap(file, m_mapComponent);
}

bool VnComponents::Read(CVnBlockFile* file) {
    return vnrecord::ReadRecordMap(file, m_mapComponent);
}

void VnComponents::Serialize(CArchive& ar) {
    vnrecord::SerializeRecordMap(ar, m_mapComponent, [](CArchive& archive, VnComponent& component) {
        component.Serialize(archive);
    });
}

void VnComponents::Print() const {
    for (const auto& [name, component] : m_mapComponent) {
        VnPrint("<构件 name=\"%s\">\n", name.GetString());
        component.Print();
        VnPrint("</构件>\n");
    }
}

}  // namespace Vn
