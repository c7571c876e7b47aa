#include "host/section/SectionJob.h"

#include <cmath>
#include <cstdlib>
#include <memory>

#include "curveworks/section/CMesh_SubSection.h"
#include "host/JobOutput.h"
#include "host/PrintLine.h"
#include "host/section/SectionCheckReport.h"
#include "modelkeeper/component/base/CVND_Component.h"
#include "modelkeeper/core/VnModelPreprocessingOptions.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/section/template/CVND_Section.h"
#include "modelkeeper/section/instance/CVND_SectionInst.h"
#include "modelkeeper/section/instance/CVND_SectionalProperties.h"
#include "modelkeeper/section/subsection/CVND_SubSection.h"
#include "modelkeeper/section/template/SectionTemplateFile.h"
#include "modelkeeper/section/foldedplate/CVND_SubSection_FoldedPlate.h"
#include "platform/common/StringTools.h"
#include "platform/drawkit/CGraph.h"
#include "platform/hostlink/HostLink.h"

namespace host {

namespace {

constexpr int kDecimals = 4;


CString Number(double value) { return string_tools::num_to_string(value, kDecimals); }

CString Pair(double first, double second) { return "(" + Number(first) + ", " + Number(second) + ")"; }

void PrintSubSection(const CVND_SubSection& subSection) {
    PrintLine("子截面 \"" + subSection.m_strName + "\" 材料 " + subSection.m_MatInfo.m_strName);
    PrintLine("  A = " + Number(subSection.m_fArea) + " mm2");
    PrintLine("  形心 (xc, yc) = " + Pair(subSection.m_fxC, subSection.m_fyC) + " mm");
    PrintLine("  Iy = " + Number(subSection.m_fIy) + " mm4");
    PrintLine("  Iz = " + Number(subSection.m_fIz) + " mm4");
    PrintLine("  J = " + Number(subSection.m_fJ) + " mm4");
    PrintLine("  剪切面积 (Asy, Asz) = " + Pair(subSection.m_fShearAreaY, subSection.m_fShearAreaZ) + " mm2");
    PrintLine("  剪心 (xs, ys) = " + Pair(subSection.m_fxs, subSection.m_fys) + " mm");
}

void PrintProperties(const CVND_SectionalProperties& record) {
    PrintLine("  A = " + Number(record.m_fArea) + " mm2");
    PrintLine("  形心 (xc, yc) = " + Pair(record.m_fxC, record.m_fyC) + " mm");
    PrintLine("  Iy = " + Number(record.m_fIy) + " mm4");
    PrintLine("  Iz = " + Number(record.m_fIz) + " mm4");
    PrintLine("  J = " + Number(record.m_fJ) + " mm4");
}

// A sub-section's effective section gives its area, centroid and Iy; with
// no effective-width lines it is the whole sub-section.
void PrintEffective(const CVND_SubSection& subSection) {
    PrintLine("有效截面 \"" + subSection.m_strName + "\"");
    PrintLine("  A = " + Number(subSection.m_fValidArea) + " mm2");
    PrintLine("  形心 (xc, yc) = " + Pair(subSection.m_fValidxC, subSection.m_fValidyC) + " mm");
    PrintLine("  Iy = " + Number(subSection.m_fValidIy) + " mm4");
}

void PrintStages(const CVND_SectionInst& instance) {
    const std::vector<CVND_SectionalProperties>& stages = instance.construct_stage_sectional_properties();
    for (size_t index = 0; index < stages.size(); ++index) {
        PrintLine("施工阶段记录 " + CString(std::to_string(index).c_str()));
        // An area of -1 marks a stage that no sub-section joins.
        if (stages[index].m_fArea < 0) {
            PrintLine("  无截面特性");
            continue;
        }
        PrintProperties(stages[index]);
    }
}

// Every sub-section's outline, and a folded plate's plates and ribs one by
// one with their mid lines, into one drawing; false when it cannot be
// written.
bool DrawSection(const CVND_SectionInst& instance, const CString& path) {
    CGraph graph;
    for (const std::unique_ptr<CVND_SubSection>& subSection : instance.m_vecSubSection) {
        if (!subSection) continue;
        subSection->ExportToDxfGraph(&graph);
        const auto* plate = dynamic_cast<const CVND_SubSection_FoldedPlate*>(subSection.get());
        if (!plate) continue;
        for (const MasterPlateGeometry& geometry : plate->m_vecGeometry) geometry.ExportToDxfGraph(&graph);
    }
    if (!OutputMayBegin("输出文件\"" + path + "\"") || !graph.ExportToDXF(path)) return false;
    NoteOutputWritten("输出文件\"" + path + "\"");
    return true;
}

// The whole text read as a number; false for anything else.
bool ReadNumber(const CString& text, double& value) {
    char* end = nullptr;
    value = std::strtod(text.GetString(), &end);
    return end != text.GetString() && *end == '\0' && std::isfinite(value);
}

struct SectionArguments {
    CString drawing;
    double position = 0.0;
    bool stages = false;
    bool check = false;
};

// What follows the template: "--at X" (millimetres along the component),
// "--stages", "--check" and "--dxf OUT.dxf", each at most once; false,
// reported, for anything else.
bool ParseArguments(const std::vector<CString>& arguments, SectionArguments& parsed) {
    for (size_t index = 1; index < arguments.size(); ++index) {
        const CString& option = arguments[index];
        const bool hasValue = index + 1 < arguments.size() && !arguments[index + 1].IsEmpty();
        if (option == "--stages") {
            parsed.stages = true;
        } else if (option == "--check" && !parsed.check) {
            parsed.check = true;
        } else if (option == "--dxf" && hasValue && parsed.drawing.IsEmpty()) {
            parsed.drawing = arguments[++index];
        } else if (option == "--at" && hasValue && ReadNumber(arguments[index + 1], parsed.position)) {
            ++index;
        } else {
            vn_print_info(hostlink::kMessageError,
                          "after the template come --at X (a number), --stages, --check and --dxf OUT.dxf, each once");
            return false;
        }
    }
    return true;
}

}  // namespace

bool RunSectionJob(const std::vector<CString>& arguments) {
    SectionArguments parsed;
    if (!ParseArguments(arguments, parsed)) return false;
    JobOutput output;
    output.Reads(arguments[0]);
    if (!parsed.drawing.IsEmpty() && !output.Allows(parsed.drawing)) return false;
    CVND_Section section;
    if (!SectionTemplateFile::Read(arguments[0], section)) return false;
    VnModelPreprocessingOptions options;
    // The sixth and seventh switches: mesh and properties.
    options.m_bSectionMesh = true;
    options.m_bStirrupRegionMesh = true;
    // The effective sections and their properties.
    options.m_bValidSection = true;
    options.m_bValidSectionProperty = true;
    CVNM_SynModel model;
    CVND_SectionInst instance;
    // The effective sections need a component. The scratch one has no
    // spans: a template without effective-width lines keeps its whole
    // sub-sections, and widths by the design code are reported as having
    // no spans to go by.
    CVND_Component component;
    component.SetName("构件");
    instance.SetComponent(&component);
    SectionTemplateFile::InstanceAt(section, model, instance, options, parsed.position);
    if (!instance.CalcProperties(options)) return false;
    PrintLine("截面 \"" + instance.m_Basic.GetName() + "\"");
    for (const std::unique_ptr<CVND_SubSection>& subSection : instance.m_vecSubSection) PrintSubSection(*subSection);
    if (instance.IsCompositeSection()) {
        PrintLine("全截面 (按主截面弹性模量换算)");
        PrintProperties(instance.sectional_properties());
    }
    for (const std::unique_ptr<CVND_SubSection>& subSection : instance.m_vecSubSection) PrintEffective(*subSection);
    if (parsed.stages) PrintStages(instance);
    // With --check the drawing is the check section's.
    if (parsed.check) return PrintCheckSection(instance, model, parsed.drawing);
    return parsed.drawing.IsEmpty() || DrawSection(instance, parsed.drawing);
}

}  // namespace host
