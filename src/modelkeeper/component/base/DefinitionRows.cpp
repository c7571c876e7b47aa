#include "modelkeeper/component/base/DefinitionRows.h"

#include <cmath>
#include <cstdlib>

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>

#include "modelkeeper/component/base/ComponentPartMembers.h"
#include "modelkeeper/component/base/VnCompNodeData.h"
#include "modelkeeper/fem/design/CVND_MeshInfo.h"
#include "modelkeeper/model/tables/CVNM_SectionTable.h"
#include "platform/common/StringTools.h"

namespace {

constexpr int kPositionTextDecimals = 8;
// Rows per task: two section names and a number read from text each.
constexpr std::size_t kCleanedRowsPerTask = 64;

double PositionFromText(const CString& text) {
    const double position = std::strtod(text.GetString(), nullptr);
    return std::isfinite(position) ? position : 0.0;
}

void CopyWhereEmpty(CString& left, CString& right) {
    if (left.IsEmpty() && !right.IsEmpty()) left = right;
    if (right.IsEmpty() && !left.IsEmpty()) right = left;
}

void CleanDefinitionRow(VnCompNodeData& row, int index, const CVNM_SectionTable* sections) {
    if (sections) {
        sections->UpdateSectionName(static_cast<unsigned>(row.m_nLeftSectionID), row.m_strLeftSection);
        sections->UpdateSectionName(static_cast<unsigned>(row.m_nRightSectionID), row.m_strRightSection);
    }
    CopyWhereEmpty(row.m_strLeftSection, row.m_strRightSection);
    CopyWhereEmpty(row.m_strLeftSectPos, row.m_strRightSectPos);
    row.m_dPos = PositionFromText(row.m_strPos);
    if (row.m_nRowNo == 0) row.m_nRowNo = index + 1;
}

void MarkEndJoint(VnCompNodeData& row, const char* name) {
    if (!row.m_sConsStageName.IsEmpty() || !row.m_sConsStageName2.IsEmpty()) return;
    row.m_sConsStageName = name;
    row.m_sConsStageName2 = name;
}

}  // namespace

void AppendMeshRows(const CVND_MeshInfo& mesh, double length, std::vector<VnCompNodeData>& rows) {
    std::vector<double> positions;
    mesh.Mesh(length, positions);
    for (double position : positions) {
        VnCompNodeData& row = rows.emplace_back();
        row.m_dPos = position;
        row.m_strPos = string_tools::num_to_string(position, kPositionTextDecimals);
    }
}

namespace {

void CleanRows(std::vector<VnCompNodeData>& rows, const CVNM_SectionTable* sections,
               std::vector<VnCompNodeData>* copies) {
    if (copies) copies->resize(rows.size());
    // A row reads only the section table and its own place: a girder's
    // rows are cleaned, and copied, on every thread.
    tbb::parallel_for(tbb::blocked_range<std::size_t>(0, rows.size(), kCleanedRowsPerTask),
                      [&](const tbb::blocked_range<std::size_t>& part) {
                          for (std::size_t i = part.begin(); i != part.end(); ++i) {
                              CleanDefinitionRow(rows[i], static_cast<int>(i), sections);
                              if (copies) (*copies)[i] = rows[i];
                          }
                      });
    // Exactly and stably: rows within the tolerance of each other keep their
    // order, as a tolerant comparison would leave them. The copies, equal
    // to the rows, are put in the same order.
    SortRowsByDistance(rows);
    if (copies) SortRowsByDistance(*copies);
    if (rows.size() > 1) {
        MarkEndJoint(rows.front(), "L");
        MarkEndJoint(rows.back(), "R");
        if (copies) {
            MarkEndJoint(copies->front(), "L");
            MarkEndJoint(copies->back(), "R");
        }
    }
}

}  // namespace

void CleanDefinitionRows(std::vector<VnCompNodeData>& rows, const CVNM_SectionTable* sections) {
    CleanRows(rows, sections, nullptr);
}

void CleanDefinitionRows(std::vector<VnCompNodeData>& rows, const CVNM_SectionTable* sections,
                         std::vector<VnCompNodeData>& copies) {
    CleanRows(rows, sections, &copies);
}
