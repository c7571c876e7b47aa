#include "host/SectionJob.h"

#include <cstdio>
#include <memory>

#include "curveworks/section/CMesh_SubSection.h"
#include "modelkeeper/core/VnModelPreprocessingOptions.h"
#include "modelkeeper/model/CVNM_SynModel.h"
#include "modelkeeper/section/CVND_Section.h"
#include "modelkeeper/section/CVND_SectionInst.h"
#include "modelkeeper/section/CVND_SubSection.h"
#include "modelkeeper/section/SectionTemplateFile.h"
#include "platform/afx/CodePage.h"
#include "platform/common/StringTools.h"
#include "platform/hostlink/HostLink.h"

namespace host {

namespace {

constexpr int kDecimals = 4;

void PrintLine(const CString& text) { std::printf("%s\n", codepage::GbkToUtf8(text.str()).c_str()); }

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

// The drawing file of "--dxf OUT.dxf", empty without it; false, reported,
// for any other form of the arguments after the template.
bool DrawingFile(const std::vector<CString>& arguments, CString& drawing) {
    if (arguments.size() == 1) return true;
    if (arguments.size() != 3 || arguments[1] != "--dxf" || arguments[2].IsEmpty()) {
        vn_print_info(hostlink::kMessageError, "--dxf takes one OUT.dxf file after the template");
        return false;
    }
    drawing = arguments[2];
    return true;
}

}  // namespace

bool RunSectionJob(const std::vector<CString>& arguments) {
    CString drawing;
    if (!DrawingFile(arguments, drawing)) return false;
    CVND_Section section;
    if (!SectionTemplateFile::Read(arguments[0], section)) return false;
    VnModelPreprocessingOptions options;
    // The sixth and seventh switches: mesh and properties.
    options.m_bSectionMesh = true;
    options.m_bStirrupRegionMesh = true;
    CVNM_SynModel model;
    CVND_SectionInst instance;
    SectionTemplateFile::InstanceAtStart(section, model, instance, options);
    bool done = true;
    for (const std::unique_ptr<CVND_SubSection>& subSection : instance.m_vecSubSection) {
        if (!subSection->CalcProperties(options, CMesh_SubSection(), &model, nullptr)) done = false;
    }
    if (!done) return false;
    PrintLine("截面 \"" + instance.m_Basic.GetName() + "\"");
    for (const std::unique_ptr<CVND_SubSection>& subSection : instance.m_vecSubSection) PrintSubSection(*subSection);
    return drawing.IsEmpty() || instance.ExportToDxf(drawing);
}

}  // namespace host
