#pragma once
// The per-stage caches of installed components, elements and sub-sections
// that the query functions fill for a model. Not stored: a model fills it
// again after its cache file has been read and empties it at every
// recalculation. What it caches per stage comes with the query functions.
//
// Beside each model's own cache there is one process-wide query cache that
// the host's query panes bind to a model (SetG_Cache): it holds the model's
// components and their component check types. It holds pointers into the
// model, so the model unbinds it when it goes.
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/afx/CString.h"
#include "platform/rules/GuiFanConst.h"

class CVNM_Component;
class CVNM_SynModel;

class CVND_QueryCache {
public:
    // Empties the indexes and unbinds the cache.
    void Clear();
    // Prepares the caches for the model.
    void intial(CVNM_SynModel* model) { m_pModel = model; }
    CVNM_SynModel* GetModel() const { return m_pModel; }

    // The component type of a check-type name by the bound model's design
    // code; 0 when the name is not known.
    GuiFanConst::EComponentType GetECompType(const CString& checkType) const;
    // Builds the type-name index from the design code's component table.
    void initialg_CTypeNameMap();
    // Builds components by type and types by component from the component
    // index and the type-name index.
    void intialg_CompTypeMap();

    // Every component of the model that has a design object, by name.
    std::unordered_map<std::string, CVNM_Component*> m_mapComponents;
    std::unordered_map<std::string, GuiFanConst::EComponentType> m_mapTypeNames;
    std::unordered_map<GuiFanConst::EComponentType, std::vector<CString>> m_mapTypeComponents;
    // Ordered by the names' bytes.
    std::map<CString, std::vector<GuiFanConst::EComponentType>> m_mapComponentTypes;

private:
    CVNM_SynModel* m_pModel = nullptr;

    friend void SetG_Cache(CVNM_SynModel* model);
};

// Empties the process-wide query cache, binds it to the model and fills its
// component index and component type indexes; a null model changes nothing.
void SetG_Cache(CVNM_SynModel* model);
// Empties the process-wide query cache and unbinds it.
void ClearG_Cache();
// Unbinds the process-wide query cache when it is bound to the model; a
// model that goes calls it.
void ForgetG_Cache(const CVNM_SynModel* model);
// The process-wide query cache, for reading.
const CVND_QueryCache& GetG_Cache();
