// The lattice component's data: its archive and cache forms, comparison and
// copy, and the cache of the lattice section instanced along the member.
#include "modelkeeper/component/lattice/CVND_CFTComponent.h"

#include <cmath>

#include "modelkeeper/component/lattice/LatticeCacheForm.h"
#include "modelkeeper/component/lattice/CVND_CFTComponentFields.h"
#include "modelkeeper/core/VnArchiveCount.h"
#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/section/template/CVND_Section.h"
#include "modelkeeper/section/instance/CVND_SectionInst.h"
#include "modelkeeper/section/instance/sectinstance.h"
#include "platform/common/CompareTools.h"
#include "platform/hostlink/HostLink.h"

// Serializable: the component table stores it by its class name.
IMPLEMENT_SERIAL(CVND_CFTComponent, CVND_CurveComponent, 1)

namespace {

constexpr int kCFTComponentArchiveVersion = 1;
constexpr double kCFTComponentValueTolerance = 1e-6;
// The loading-age mode the lattice's instances take their age with.
constexpr int kCFTComponentLoadAgeMode = 2;

}  // namespace

CVND_CFTComponent::CVND_CFTComponent() = default;

CVND_CFTComponent::~CVND_CFTComponent() { ClearCacheSectionInst(); }

void CVND_CFTComponent::Serialize(CArchive& ar) {
    CVND_CurveComponent::Serialize(ar);
    SerializeVersion(ar, kCFTComponentArchiveVersion);
    record_fields::ArchiveFieldsInPlace(ar, *this, FieldTable());
    if (ar.IsStoring()) {
        ar << static_cast<int>(m_vecCacheSectionInst.size());
        for (auto& [position, instance] : m_vecCacheSectionInst) {
            ar << position;
            if (instance) {
                instance->Serialize(ar);
            } else {
                // The cache never holds a null entry; the form has no room
                // for one.
                CVND_SectionInst().Serialize(ar);
            }
        }
        return;
    }
    // The stored cache replaces the one held, once every entry is read.
    const int count = ReadStoredCount(ar);
    std::vector<std::pair<double, std::unique_ptr<CVND_SectionInst>>> read;
    read.reserve(static_cast<std::size_t>(count));
    for (int entry = 0; entry < count; ++entry) {
        double position = 0;
        ar >> position;
        auto instance = std::make_unique<CVND_SectionInst>();
        instance->Serialize(ar);
        instance->SetModel(m_pModel);
        instance->SetComponent(this);
        read.emplace_back(position, std::move(instance));
    }
    ClearCacheSectionInst();
    m_vecCacheSectionInst = std::move(read);
}

void CVND_CFTComponent::SerializeCacheData(CArchive& ar) { SerializeLatticeCacheData(*this, ar); }

void CVND_CFTComponent::Copy(const CVND_Component& other) {
    CVND_CurveComponent::Copy(other);
    const auto* source = dynamic_cast<const CVND_CFTComponent*>(&other);
    if (!source || source == this) return;
    record_fields::CopyFields(*this, *source, FieldTable());
    ClearCacheSectionInst();
    for (const auto& [position, instance] : source->m_vecCacheSectionInst) {
        auto copy = std::make_unique<CVND_SectionInst>();
        if (instance) copy->Copy(*instance);
        copy->SetModel(m_pModel);
        copy->SetComponent(this);
        m_vecCacheSectionInst.emplace_back(position, std::move(copy));
    }
}

bool CVND_CFTComponent::IsDataSame(const CVND_Component& other) const {
    const auto* source = dynamic_cast<const CVND_CFTComponent*>(&other);
    if (!source) return CVND_CurveComponent::IsDataSame(other);
    // The records by their own comparison, the span within the tolerance.
    if (!record_fields::SameFields(*this, *source, FieldTable(),
                                   record_fields::RecordsAtMost{kCFTComponentValueTolerance}))
        return false;
    return CVND_CurveComponent::IsDataSame(other);
}

double CVND_CFTComponent::GetSpanLength() const {
    if (IsLessEqualEps(m_dSpanLength, 0))
        vn_print_info(hostlink::kMessageError, "构件\"%s\"跨径应大于0。", m_strName.GetString());
    return m_dSpanLength;
}

std::unique_ptr<CVND_SectionInst> CVND_CFTComponent::createSectionInst(const VnModelPreprocessingOptions& options,
                                                                       CVND_Section* section, double position,
                                                                       double length) {
    if (!section) return nullptr;
    auto instance = std::make_unique<CVND_SectionInst>();
    section->Transfer(instance.get());
    sectinstance request;
    request.m_dLength = length;
    request.m_dPos = position;
    instance->SetModel(m_pModel);
    instance->SetComponent(this);
    // Once more now that the instance knows its component and model.
    section->Transfer(instance.get());
    instance->Instance(options, request);
    instance->SetLoadAge(m_General.m_dLoadAge, kCFTComponentLoadAgeMode);
    instance->SetVertSection(m_General.m_bVerticalSect);
    return instance;
}

CVND_SectionInst* CVND_CFTComponent::FindCacheSectionInst(double x) const {
    for (const auto& [position, instance] : m_vecCacheSectionInst) {
        if (IsEqualEps(position, x)) return instance.get();
    }
    return nullptr;
}

CVND_SectionInst* CVND_CFTComponent::getCacheSectionInst(double x) const {
    CVND_SectionInst* nearest = nullptr;
    double nearestDistance = 0;
    for (const auto& [position, instance] : m_vecCacheSectionInst) {
        const double distance = std::fabs(position - x);
        // Ties go to the later entry.
        if (!nearest || distance <= nearestDistance || IsEqualEps(distance, nearestDistance)) {
            nearest = instance.get();
            nearestDistance = distance;
        }
        if (IsEqualEps(nearestDistance, 0)) break;
    }
    return nearest;
}

void CVND_CFTComponent::ClearCacheSectionInst() { m_vecCacheSectionInst.clear(); }
