#pragma once
// The substructure model of the foundation check: its components (piers and
// foundations) with the load groups that the superstructure's results fill,
// read from the pre-processor's ".vnsam" files, and the stored results of a
// check (".vn2" files), read back for queries.
//
// The checks themselves (bearing capacity, pile and cap checks) are not
// available here: DoCheck stores the loads as filled and reports that no
// check was run, so that nothing reads as a verdict.
#include <map>
#include <vector>

#include "platform/afx/CString.h"
#include "platform/pierbase/UserLoad.h"

namespace vn_substructure {

// The load groups of one pier or foundation: those of the vehicle loads and
// those of the stages.
struct Component {
    CString m_strName;
    std::vector<vn_substructure::Load> m_vecVehicleLoad;
    std::vector<vn_substructure::Load> m_vecStageLoad;
    // A stored result says whether its checks were run; here never.
    bool m_bChecked = false;
};

// Groups by component name; the pointers stay valid while the result keeps
// its components.
using LoadGroups = std::map<CString, std::vector<vn_substructure::Load*>>;

// The name of the stored result of one component in one stage, inside the
// result folder's substructure folder: the decimal stage kind, the component
// name, the decimal stage number, "-" and the sub-name when there is one,
// and ".vn2"; names pass through SanitizeFileName.
CString ResultFileName(const CString& component, int stageType, int stageID, const CString& subName);

class Result {
public:
    Result() = default;
    Result(const Result&) = delete;
    Result& operator=(const Result&) = delete;

    void New();
    void Clear();
    void Delete();
    bool IsEmpty() const { return m_vecComponent.empty(); }
    const std::vector<Component>& GetComponents() const { return m_vecComponent; }

    // Reads a substructure file in place of what the result holds; a file
    // that is missing or malformed is reported as a warning naming it and
    // its fault, and leaves the result as it was.
    bool Open(const CString& file);
    // Adds the components of another result.
    void Append(const Result& other);

    void GetQicheImpactLoads(LoadGroups& out);
    void GetSeismicStageLoads(LoadGroups& out);

    // Writes one result file per component and stage group into the folder
    // (which must exist), each with the loads as filled. No check is run:
    // the answer is false, with a warning that says so, and a file that
    // cannot be written is an error naming it.
    bool DoCheck(const CString& folder);

    // Reads stored results in place of what the result holds: one file of a
    // component, or several files (file -> component name) together, all or
    // nothing. A file that cannot be read, or that holds another component
    // or stage, is reported and changes nothing.
    bool Load(const CString& file, const CString& component, int stageType, int stageID, const CString& subName);
    bool Load(const std::map<CString, CString>& files, int stageType, int stageID, const CString& subName);

private:
    std::vector<Component> m_vecComponent;
};

}  // namespace vn_substructure
