#pragma once
// The definition rows of a line component (curve components, main cables)
// made ready for installation.
#include <vector>

class CVND_MeshInfo;
class CVNM_SectionTable;
class VnCompNodeData;

// One row at every position the mesh gives along the length. A row's
// position goes as text too (millimetres with 8 decimals, as every row's),
// so that reading the text back gives the position to 1e-8 mm and the next
// installation, which finds these rows among the definition rows, reads
// them back to the same rows.
void AppendMeshRows(const CVND_MeshInfo& mesh, double length, std::vector<VnCompNodeData>& rows);
// Every row cleaned: its section names refreshed from the section table by
// id when a table is given, an empty one of each left/right pair of section
// names and positions taking the other's, the position read from the start
// of its text (0 when that is no finite number), a row number 0 becoming
// the row's place from 1. Then the rows ordered by distance, and the joints
// "L" and "R" given to the rows at the ends of the line (also when the
// user's rows were out of order), unless a row there names a joint.
void CleanDefinitionRows(std::vector<VnCompNodeData>& rows, const CVNM_SectionTable* sections);
// The rows cleaned as CleanDefinitionRows cleans them, and each row copied
// into the copies in the same pass, so that the copies end as assigning the
// cleaned rows to them leaves them.
void CleanDefinitionRows(std::vector<VnCompNodeData>& rows, const CVNM_SectionTable* sections,
                         std::vector<VnCompNodeData>& copies);
