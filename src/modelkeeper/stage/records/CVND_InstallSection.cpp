#include "modelkeeper/stage/records/CVND_InstallSection.h"

#include <algorithm>

#include <json/value.h>

#include "modelkeeper/component/base/CVND_CompElement.h"
#include "modelkeeper/core/RecordFields.h"
#include "modelkeeper/fem/model/CVNF_Model.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/section/instance/CVND_SectionInst.h"
#include "modelkeeper/section/subsection/CVND_SubSection.h"
#include "platform/common/CompareTools.h"
#include "platform/common/ModelRecordRanges.h"
#include "platform/hostlink/HostLink.h"

namespace {

constexpr int kInstallSectionVersion = 1;
constexpr double kInstallSectionAgeTolerance = 1e-6;
constexpr int kInstallSectionElasticLink = 5;

// Nought leaves the sub-section its own age; an age below it is none, and
// would be taken for nought without a word. No concrete is loaded older
// than a hundred years, a stage's longest duration.
constexpr model_record::FieldRange kInstallSectionRanges[] = {
    {"m_dLoadAge", 0, 36525, "d"},
};

// A document without a key keeps its member.
const auto& InstallSectionFields() {
    using record_fields::Field;
    using I = CVND_InstallSection;
    static const auto table =
        record_fields::Fields(Field("m_Element", &I::m_Element), Field("m_strSubSection", &I::m_strSubSection),
                              Field("m_nInsType", &I::m_nInsType), Field("m_dLoadAge", &I::m_dLoadAge));
    return table;
}

// The loading age of one end: the one the stage gives, else the
// sub-section's own (whole days). A missing sub-section is reported and
// keeps the stage's age.
void InstallSectionEndAge(const CVND_SectionInst* instance, const CString& name, bool leftEnd, const CString& prefix,
                          double& age) {
    if (!instance) return;
    const CVND_SubSection* subSection = instance->GetSubSection(name);
    if (!subSection) {
        vn_print_info(hostlink::kMessageError,
                      leftEnd ? "%s：施工分析安装截面\"%s\"不存在。" : "%s：施工分析安装截面\"%s\"不存在",
                      prefix.GetString(), name.GetString());
        return;
    }
    if (IsLessEqualEps(age, 0, -1)) age = static_cast<double>(subSection->GetLoadAge(!leftEnd));
}

}  // namespace

void CVND_InstallSection::Serialize(CArchive& ar) {
    int version = kInstallSectionVersion;
    record_fields::ArchiveValue(ar, version);
    record_fields::ArchiveFields(ar, *this, InstallSectionFields());
}

void CVND_InstallSection::ToJsonValue(Json::Value& value) const {
    record_fields::WriteJsonFields(value, *this, InstallSectionFields());
}

void CVND_InstallSection::FromJsonValue(const Json::Value& value) {
    model_record::CheckJson("安装子截面", value, kInstallSectionRanges);
    record_fields::ReadJsonFields(value, *this, InstallSectionFields());
}

bool CVND_InstallSection::IsDataSame(const CVND_InstallSection& other) const {
    return record_fields::SameFields(*this, other, InstallSectionFields(),
                                     record_fields::NumbersWithin{kInstallSectionAgeTolerance});
}

void CVND_InstallSection::GetSectionInfo(const CVNF_Model& model, const std::vector<CVND_CompElement*>& installed,
                                         std::vector<InstallSectionInfo>& out, const CString& prefix) const {
    out.clear();
    const CVNM_SynModel* synModel = model.GetModel();
    if (!synModel) return;
    if (installed.empty()) {
        vn_print_info(hostlink::kMessageError, "%s：未安装构件不能被安装截面", prefix.GetString());
        return;
    }
    std::vector<CVND_CompElement*> elements;
    m_Element.GetElementList(elements, &synModel->m_ComponentTable, prefix);
    for (const CVND_CompElement* element : elements) {
        if (!element) continue;
        if (element->m_nElementType == kInstallSectionElasticLink) {
            vn_print_info(hostlink::kMessageWarning, "%s：弹性连接单元不能被安装截面", prefix.GetString());
            continue;
        }
        const CString component = element->GetComponentName();
        if (std::find(installed.begin(), installed.end(), element) == installed.end()) {
            vn_print_info(hostlink::kMessageError, "%s：构件\"%s\"单元[%d]未安装，不能安装截面", prefix.GetString(),
                          component.GetString(), static_cast<int>(element->GetID()));
            continue;
        }
        InstallSectionInfo record;
        record.m_nElementID = model.GetFemElementID(component, element->GetID());
        record.m_nKind = m_nInsType;
        record.m_strLeftSubSection = m_strSubSection;
        record.m_strRightSubSection = m_strSubSection;
        record.m_dLeftLoadAge = m_dLoadAge;
        record.m_dRightLoadAge = m_dLoadAge;
        InstallSectionEndAge(element->GetSectionInst(1), m_strSubSection, true, prefix, record.m_dLeftLoadAge);
        InstallSectionEndAge(element->GetSectionInst(0), m_strSubSection, false, prefix, record.m_dRightLoadAge);
        out.push_back(record);
    }
}
