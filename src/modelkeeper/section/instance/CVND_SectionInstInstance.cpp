// Instancing: the template's variables and feature points evaluated at the
// request's position, the sub-sections built and moved so that the
// alignment point is the origin, the section's points moved with them, the
// effective sections generated, and the sub-sections put in order.
#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>

#include "modelkeeper/section/template/CVND_Section.h"
#include "modelkeeper/section/instance/CVND_SectionInst.h"
#include "modelkeeper/section/subsection/CVND_SubSection.h"
#include "modelkeeper/section/kinds/CVND_SubSection_Coord.h"
#include "modelkeeper/section/foldedplate/CVND_SubSection_FoldedPlate.h"
#include "modelkeeper/section/kinds/CVND_SubSection_SteelPlate.h"
#include "modelkeeper/section/instance/SectionInstancingSteps.h"
#include "modelkeeper/section/instance/SectionTemplateCopies.h"
#include "modelkeeper/section/subsection/SubSectionOrder.h"
#include "modelkeeper/section/instance/sectinstance.h"
#include "modelkeeper/section/subsection/SubSectionKind.h"
#include "platform/common/StringTools.h"
#include "platform/hostlink/HostLink.h"
#include "platform/hostlink/vn_global_parameters.h"

using section_instancing::VariableValues;

namespace {

// A plate outside its layout ranges keeps a width too small to count.
constexpr double kAbsentPlateWidth = 1e-6;
constexpr double kSectionInstInstanceMillimetresPerMetre = 1000.0;
// The digits of a user-given property text.
constexpr int kSectionInstInstancePropertyDigits = 8;
// The outline extents start beyond any section.
constexpr double kExtentStart = 1e16;

bool StopRequested() { return vn_global_parameters::need_stop_calculate(); }

bool InAnyRange(const CVND_SubSection& subSection, double position) {
    for (const auto& [start, end] : subSection.m_vecStrengthenRange) {
        if (std::atof(start) * kSectionInstInstanceMillimetresPerMetre <= position && position <= std::atof(end) * kSectionInstInstanceMillimetresPerMetre)
            return true;
    }
    return false;
}

// A steel plate laid only along ranges of the component has no extent
// outside them.
void ApplyLayoutRanges(CVND_SectionInst& instance, double position) {
    for (const std::unique_ptr<CVND_SubSection>& subSection : instance.m_vecSubSection) {
        if (!subSection || subSection->m_nStrengthenType <= 0 || subSection->m_vecStrengthenRange.empty()) continue;
        if (InAnyRange(*subSection, position)) continue;
        if (auto* plate = SubSectionAs<CVND_SubSection_SteelPlate>(subSection.get()))
            plate->m_Width.SetValue(kAbsentPlateWidth);
    }
}

void SetFormulaVariable(CVND_Section& section, const CString& name, double value) {
    const auto found = section.m_mapVarValue.find(name);
    if (found != section.m_mapVarValue.end()) found->second = value;
}

void SetFormulaVariables(CVND_Section& section, const VariableValues& values) {
    for (const auto& [name, value] : values) SetFormulaVariable(section, name, value);
}

VariableValues EvaluateVariables(const CVND_SectionInst& instance, CVND_Section* section, double position) {
    VariableValues values;
    values.reserve(instance.m_VarList.size());
    for (const CVND_SectVariable& variable : instance.m_VarList) {
        double value = 0;
        variable.EvaluateY(position, value, section);
        values.emplace_back(variable.m_strName, value);
    }
    return values;
}

struct Extents {
    double minX = kExtentStart;
    double maxX = -kExtentStart;
    double minY = kExtentStart;
    double maxY = -kExtentStart;
};

Extents OutlineExtents(const CVND_SectionInst& instance) {
    Extents extents;
    for (const std::unique_ptr<CVND_SubSection>& subSection : instance.m_vecSubSection) {
        if (!subSection || subSection->IsPastedSection()) continue;
        subSection->UnionBoxExtremes(extents.minX, extents.maxX, extents.minY, extents.maxY);
    }
    return extents;
}

// The outline values the section's formulas may name, with the variables.
void SetOutlineVariables(CVND_Section& section, const CVND_SectionInst& instance, const VariableValues& values) {
    double scx = 0;
    double scy = 0;
    if (!instance.CalcGrossSectionShapeCenter(scx, scy)) scx = scy = 0;
    const Extents extents = OutlineExtents(instance);
    SetFormulaVariable(section, "Hmin", extents.minY);
    SetFormulaVariable(section, "Hmax", extents.maxY);
    SetFormulaVariable(section, "Cmin", extents.minX);
    SetFormulaVariable(section, "Cmax", extents.maxX);
    SetFormulaVariable(section, "cx", (extents.minX + extents.maxX) / 2);
    SetFormulaVariable(section, "scx", scx);
    SetFormulaVariable(section, "scy", scy);
    SetFormulaVariables(section, values);
}

// The alignment point evaluated and made the origin: the shift moves it
// there.
void Align(CVND_SectionInst& instance, CVND_Section* section, double& dx, double& dy) {
    instance.m_Basic.m_X.DoEval(section, "对齐点");
    instance.m_Basic.m_Y.DoEval(section, "对齐点");
    dx = -instance.m_Basic.m_X.GetValue();
    dy = -instance.m_Basic.m_Y.GetValue();
    instance.m_Basic.m_X.SetValue(0.0);
    instance.m_Basic.m_Y.SetValue(0.0);
}

void ShiftUserProperty(std::map<CString, CString>& properties, const char* label, double delta) {
    const auto found = properties.find(label);
    if (found == properties.end() || found->second.IsEmpty()) return;
    found->second = string_tools::num_to_string(std::atof(found->second) + delta, kSectionInstInstancePropertyDigits);
}

// The instance evaluates on the thread's working template while it is
// instanced, and names the shared one again afterwards, on every return.
class InstancingTemplateSwap {
public:
    explicit InstancingTemplateSwap(CVND_Section*& section) : m_section(section), m_pShared(section) {
        m_section = WorkingTemplate(section);
    }
    ~InstancingTemplateSwap() { m_section = m_pShared; }
    InstancingTemplateSwap(const InstancingTemplateSwap&) = delete;
    InstancingTemplateSwap& operator=(const InstancingTemplateSwap&) = delete;

private:
    CVND_Section*& m_section;
    CVND_Section* m_pShared;
};

}  // namespace

void CVND_SectionInst::Instance(const VnModelPreprocessingOptions& options, const sectinstance& request) {
    using namespace section_instancing;
    const InstancingTemplateSwap working(m_pSection);
    xstart_ = request.m_dPos;
    ApplyLayoutRanges(*this, request.m_dPos);
    SetSubSectionInstPointer();

    std::map<CString, double> positions = request.m_mapFeaturePos;
    CompletePosVar(positions);
    if (m_pSection) {
        for (const auto& [name, position] : positions)
            m_pSection->m_mapPosVarValue[name] = position / kSectionInstInstanceMillimetresPerMetre;
    }
    InstanceVarList(positions);

    const VariableValues values = EvaluateVariables(*this, m_pSection, request.m_dPos);
    if (m_pSection) SetFormulaVariables(*m_pSection, values);
    ScriptSection(request);

    for (const std::unique_ptr<CVND_SubSection>& subSection : m_vecSubSection) {
        if (subSection) subSection->Instance(options, m_pSection);
        if (StopRequested()) return;
    }
    if (!GetMainSubSection() && !m_vecSubSection.empty() && m_vecSubSection.front()) {
        vn_print_info(hostlink::kMessageWarning, "未指定主截面，自动将第一个子截面定义为主截面");
        m_vecSubSection.front()->m_bMainSection = 1;
    }

    std::vector<CString> splitNames;
    const bool split = SplitSection(options, request, splitNames);
    if (m_pSection) SetOutlineVariables(*m_pSection, *this, values);

    double dx = 0;
    double dy = 0;
    Align(*this, m_pSection, dx, dy);
    const CVND_SubSection* web = nullptr;
    for (const std::unique_ptr<CVND_SubSection>& subSection : m_vecSubSection) {
        if (subSection) {
            subSection->Instance_basic(m_pSection);
            subSection->Move(dx, dy);
            if (auto* coord = SubSectionAs<CVND_SubSection_Coord>(subSection.get()))
                coord->ParametricEdgeToPolygonEdge();
            if (subSection->IsCorrugatedSteelWeb())
                web = SubSectionAs<CVND_SubSection_FoldedPlate>(subSection.get());
        }
        if (StopRequested()) return;
    }
    {
        std::lock_guard<std::mutex> guard(m_RectLock);
        RecalcRect();
    }
    if (IsNumericalCrossSection()) {
        ShiftUserProperty(m_mapUserProperty, "形心Ox", dx);
        ShiftUserProperty(m_mapUserProperty, "形心Oy", dy);
    }

    PlaceSeats(*this, dx, dy);
    if (StopRequested()) return;
    PlaceAnchorPoints(*this, dx, dy);
    if (StopRequested()) return;
    AddBuiltinSteelReferPoints(*this);
    PlaceSteelReferPoints(*this, dx, dy);
    if (StopRequested()) return;
    PlaceValidWidths(*this, dx);
    EvaluateStrengthening(*this);
    PlaceCorrugatedWebs(*this, web);
    if (StopRequested()) return;

    Instance_ValidSection(options, request);
    MakeStressPoints(*this);
    CheckInstallOrder(*this, options, splitNames);
    for (const std::unique_ptr<CVND_SubSection>& subSection : m_vecSubSection) sortSingleSubSection(subSection.get());
    SortSubSections(m_vecSubSection);
    PlaceIsotherms(*this, dx, dy);
    for (const std::unique_ptr<CVND_SubSection>& subSection : m_vecSubSection)
        if (subSection) subSection->FillPartId();
    if (split) KeepStressPointsInside(*this);
    AutoSetInstallIndex();
    TakeExportParameters(*this, values, dy);
    ClearSectionTemplateBuffer();
}
