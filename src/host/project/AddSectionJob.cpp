#include "host/project/AddSectionJob.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

#include "host/InputFaults.h"
#include "host/ProjectModel.h"
#include "modelkeeper/core/CVNDataBase.h"
#include "modelkeeper/core/VnModelPreprocessingOptions.h"
#include "modelkeeper/model/tables/CVNM_Section.h"
#include "modelkeeper/model/tables/CVNM_SectionTable.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/section/instance/CVND_SectionInst.h"
#include "modelkeeper/section/instance/SectionOutlineFaults.h"
#include "modelkeeper/section/kinds/CVND_SubSection_Coord.h"
#include "modelkeeper/section/template/CVND_SectionEdge.h"
#include "modelkeeper/section/template/CVND_Section.h"
#include "modelkeeper/section/template/SectionTemplateFile.h"
#include "platform/common/StringTools.h"
#include "platform/hostlink/HostLink.h"

namespace host {

namespace {

bool CheckSectionName(CVNM_SynModel& model, const CString& name) {
    if (name.IsEmpty()) {
        vn_print_info(hostlink::kMessageError, "截面名不能为空");
        return false;
    }
    if (model.GetSectionTable().GetSection(name)) {
        vn_print_info(hostlink::kMessageError, "模型\"%s\"中已有截面\"%s\"", model.GetName().GetString(),
                      name.GetString());
        return false;
    }
    return true;
}

CString SubSectionPlace(std::size_t subSection, const char* rest) {
    CString place;
    place.Format("m_vecSubSection[%zu]%s", subSection, rest);
    return place;
}

// A coordinate sub-section bounds its area by polygons over its points
// (m_EdgeList, each edge's m_nPointList numbering m_CoorList from 1): it
// needs at least one solid one, and every number must name a point. The
// mesher would otherwise find no area, and a number past the list would be
// left out of its polygon without a word.
void CheckPolygonLists(const CVND_SubSection_Coord& coord, std::size_t index, InputFaults& faults) {
    if (coord.m_EdgeList.empty()) {
        faults.Add(SubSectionPlace(index, ".m_EdgeList"), coord.m_strName,
                   "为空: 坐标子截面至少要有一个实区多边形(m_bSolid为1)");
        return;
    }
    bool solid = false;
    for (std::size_t edge = 0; edge < coord.m_EdgeList.size(); ++edge) {
        const auto* polygon = dynamic_cast<const CVND_SectionPolygon*>(coord.m_EdgeList[edge].get());
        if (!polygon) continue;
        solid = solid || polygon->m_bSolid == 1;
        for (const unsigned number : polygon->m_nPointList) {
            if (number >= 1 && number <= coord.m_CoorList.size()) continue;
            CString place, item, what;
            place.Format("m_vecSubSection[%zu].m_EdgeList[%zu].m_nPointList", index, edge);
            item.Format("%u", number);
            what.Format("不是m_CoorList中的点号 (1到%zu)", coord.m_CoorList.size());
            faults.Add(place, item, what);
        }
    }
    if (!solid)
        faults.Add(SubSectionPlace(index, ".m_EdgeList"), coord.m_strName, "中没有实区多边形(m_bSolid为1)");
}

struct Segment {
    CVnPoint2DEx from, to;
    std::size_t edge = 0;  // in m_EdgeList
};

double Turn(const CVnPoint2DEx& a, const CVnPoint2DEx& b, const CVnPoint2DEx& c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// Whether the segments cross at a point inside both; touching, sharing an
// end or running along each other is not crossing.
bool Cross(const Segment& a, const Segment& b) {
    const double a1 = Turn(a.from, a.to, b.from), a2 = Turn(a.from, a.to, b.to);
    const double b1 = Turn(b.from, b.to, a.from), b2 = Turn(b.from, b.to, a.to);
    return ((a1 > 0 && a2 < 0) || (a1 < 0 && a2 > 0)) && ((b1 > 0 && b2 < 0) || (b1 < 0 && b2 > 0));
}

// A side by its polygon's name and its ends in mm: the instance may number
// its points otherwise than the template.
CString SideText(const CVND_SubSection_Coord& coord, const Segment& segment) {
    const auto point = [](const CVnPoint2DEx& at) {
        return "(" + string_tools::num_to_string(at.x, 1) + ", " + string_tools::num_to_string(at.y, 1) + ")";
    };
    return "多边形\"" + coord.m_EdgeList[segment.edge]->m_strName + "\"的边" + point(segment.from) + "-" +
           point(segment.to);
}

// The polygons of the instanced sub-section must not cross themselves or
// each other: the mesher takes a crossed outline for another area than the
// one drawn.
void CheckCrossings(const CVND_SubSection_Coord& coord, std::size_t index, InputFaults& faults) {
    std::vector<Segment> segments;
    for (std::size_t edge = 0; edge < coord.m_EdgeList.size(); ++edge) {
        const auto* polygon = dynamic_cast<const CVND_SectionPolygon*>(coord.m_EdgeList[edge].get());
        if (!polygon || polygon->m_nPointList.size() < 3) continue;
        const std::vector<unsigned>& numbers = polygon->m_nPointList;
        const bool named = std::all_of(numbers.begin(), numbers.end(), [&](unsigned number) {
            return number >= 1 && number <= coord.m_CoorList.size();
        });
        if (!named) continue;  // told by CheckPolygonLists
        for (std::size_t side = 0; side < numbers.size(); ++side) {
            const CVND_SectionCoor& from = coord.m_CoorList[numbers[side] - 1];
            const CVND_SectionCoor& to = coord.m_CoorList[numbers[(side + 1) % numbers.size()] - 1];
            segments.push_back({CVnPoint2DEx(from.GetX(), from.GetY()), CVnPoint2DEx(to.GetX(), to.GetY()), edge});
        }
    }
    for (std::size_t first = 0; first < segments.size(); ++first) {
        for (std::size_t second = first + 1; second < segments.size(); ++second) {
            if (!Cross(segments[first], segments[second])) continue;
            faults.Add(SubSectionPlace(index, ".m_EdgeList"), coord.m_strName,
                       SideText(coord, segments[first]) + "与" + SideText(coord, segments[second]) +
                           "相交: 多边形不得自交或互相交叉");
        }
    }
}

// The template's outlines at its start, checked as meshing checks them, so
// that no template is stored that no model could mesh. A copy is instanced:
// the stored template stays as it was read.
bool CheckTemplateOutlines(const CVND_Section& section, const CString& path) {
    InputFaults faults;
    for (std::size_t index = 0; index < section.m_vecSubSection.size(); ++index) {
        if (const auto* coord = dynamic_cast<const CVND_SubSection_Coord*>(section.m_vecSubSection[index].get()))
            CheckPolygonLists(*coord, index, faults);
    }
    if (!faults.Tell("截面模板文件", path)) return false;
    CVND_Section scratch;
    scratch.Copy(section);
    CVNM_SynModel model;
    CVND_SectionInst instance;
    SectionTemplateFile::InstanceAt(scratch, model, instance, VnModelPreprocessingOptions());
    for (std::size_t index = 0; index < instance.m_vecSubSection.size(); ++index) {
        if (const auto* coord = dynamic_cast<const CVND_SubSection_Coord*>(instance.m_vecSubSection[index].get()))
            CheckCrossings(*coord, index, faults);
    }
    return faults.Tell("截面模板文件", path) && ReportOutlineFaults(instance);
}

}  // namespace

bool RunAddSectionJob(const std::vector<CString>& arguments) {
    const CString& path = arguments[0];
    CVNM_SynModel* model = OpenProjectModel(path, arguments[1]);
    if (!model) return false;
    auto section = std::make_unique<CVND_Section>();
    if (!SectionTemplateFile::Read(arguments[2], *section)) return false;
    const CString name = section->m_Basic.GetName();
    if (!CheckSectionName(*model, name) || !CheckTemplateOutlines(*section, arguments[2])) return false;
    CVNDataBase* db = GetWorkingDataBase();
    if (!db->BeginTransanction("添加截面")) return false;
    SectionTemplateFile::AddMaterials(*section, *model);
    auto entry = std::make_unique<CVNM_Section>();
    entry->SetSectionData(std::move(section));
    entry->SetName(name);
    const bool added = db->TransAddObject(entry.release(), model->GetSectionTable().GetPath(), -1, 0, nullptr);
    db->Commit();
    return added && SaveUnlessFailed(path);
}

}  // namespace host
