#pragma once
// The definition of CVND_SectionInst::AssignFields, for the two sources
// that use it (copying and reading an archive aside).
#include <mutex>
#include <type_traits>
#include <utility>

#include "modelkeeper/section/instance/CVND_SectionInst.h"
#include "modelkeeper/section/subsection/CVND_SubSection.h"
#include "modelkeeper/section/template/CVND_Rib.h"
#include "modelkeeper/section/template/SectionObjectList.h"

template <class Other>
void CVND_SectionInst::AssignFields(Other&& other) {
    // Moved only out of an instance handed over as a temporary.
    constexpr bool moving = !std::is_lvalue_reference_v<Other>;
    const auto take = [](auto& field) -> decltype(auto) {
        if constexpr (moving) return std::move(field);
        else return std::as_const(field);
    };
    const auto takeList = [](auto& from, auto& to) {
        if constexpr (moving) {
            // The list without its empty entries, as a clone of it would be.
            to.clear();
            to.reserve(from.size());
            for (auto& object : from)
                if (object) to.push_back(std::move(object));
            from.clear();
        } else {
            CloneObjectList(from, to);
        }
    };
    ClearSubSections();
    ClearRibs();
    m_VarList = take(other.m_VarList);
    m_vecPosVar = take(other.m_vecPosVar);
    takeList(other.m_vecSubSection, m_vecSubSection);
    m_Basic = take(other.m_Basic);
    m_vecSeat = take(other.m_vecSeat);
    m_vecAnchorPoint = take(other.m_vecAnchorPoint);
    m_vecSteelReferPoint = take(other.m_vecSteelReferPoint);
    m_vecValidWidth = take(other.m_vecValidWidth);
    m_vecSubSectionInstall = take(other.m_vecSubSectionInstall);
    m_Mesh = take(other.m_Mesh);
    {
        std::scoped_lock guard(m_RectLock, other.m_RectLock);
        m_Rect = other.m_Rect;
    }
    m_Script = take(other.m_Script);
    takeList(other.m_vecRib, m_vecRib);
    m_Torsion = take(other.m_Torsion);
    m_vecObliquePlate = take(other.m_vecObliquePlate);
    m_vecFiberCloth = take(other.m_vecFiberCloth);
    m_vecPastedSection = take(other.m_vecPastedSection);
    m_pModel = other.m_pModel;
    m_pComponent = other.m_pComponent;
    m_pSection = other.m_pSection;
    SetSubSectionInstPointer();
    id_ = other.id_;
    m_mapUserProperty = take(other.m_mapUserProperty);
    m_nSectionKind = other.m_nSectionKind;
    sectional_properties_ = take(other.sectional_properties_);
    m_vecIsotherm = take(other.m_vecIsotherm);
    shape_ = other.shape_;
    m_vecCorrugatedWeb = take(other.m_vecCorrugatedWeb);
    m_bCorrugatedWebSection = other.m_bCorrugatedWebSection;
    m_vecConsPoint = take(other.m_vecConsPoint);
    position_ = other.position_;
    if (other.total_cross_section_) {
        if constexpr (moving) total_cross_section_ = std::move(other.total_cross_section_);
        else total_cross_section_.reset(other.total_cross_section_->Clone());
    }
    takeList(other.cross_section_sums_, cross_section_sums_);
    midas_param_flag_ = other.midas_param_flag_;
    set_midas_params(other.midas_t1_, other.midas_t2_, other.midas_bt_, other.midas_ht_, other.midas_tw_,
                     other.midas_z1_, other.midas_z3_);
    midas_param_names_ = take(other.midas_param_names_);
    construct_stage_sectional_properties_ = take(other.construct_stage_sectional_properties_);
    xstart_ = other.xstart_;
}
