#pragma once
// Data in: the component's steel entry read into a freshly opened editor.
// Bars, stirrups, shear connectors, ribs and section layouts become editor
// objects placed in the viewports where they were last saved; the state of
// one load is carried in SteelDataInState.
#include <map>
#include <utility>
#include <vector>

#include "platform/afx/CString.h"

class CDrawableObject;
class CGContructionLineRefObject;
class CGeneralConstructionLine;
class CGeneralSteelP0Data;
class CGuJinRefObj;
class CJiaJinLeiRefObj;
class CKangJianRefObj;
class CLMSteelRefDataObject;
class CP0Data;
class CSteelSectionRefObject;
class CVNM_Steel;
class CVnGuJinItem;
class CVnJiaJinLeiItem;
class CVnKangJianItem;
class CVnSteelBar;
class CVnSteelBarItem;
class SecLayoutObjInfo;

// Viewport identifier to the document id of its plane.
using DataInViewportMap = std::map<CString, unsigned>;
// Object key to the identifier of the viewport it was saved in.
using DataInRelations = std::map<CString, CString>;
using DataInLineNameCache = std::map<unsigned, std::vector<CString>>;

struct SteelDataInState {
    CGeneralSteelP0Data* m_pDocument = nullptr;
    DataInViewportMap m_Viewports;
    DataInRelations m_Relations;
    // Running viewport ids; -1 until a first object sets them.
    int m_nLineViewport = -1;
    int m_nElevationViewport = -1;
    int m_nSectionViewport = -1;
    DataInLineNameCache m_LineNames;
    std::vector<CString> m_vecDefaultGrade;
    // Plain and side longitudinal bars by name (section layouts find their
    // owner here), and every object that is a link source.
    std::map<CString, unsigned> m_ElevationBarIDs;
    std::map<CString, unsigned> m_LinkSources;
    // Without saved objects no group can be rebuilt: every link state is 0.
    bool m_bHasSavedObjects = false;
};

// "<class name>:<object name>".
CString MakeDataInObjectKey(const CDrawableObject& object);
// The plane for the object: its saved viewport's, else the running one,
// else a new "钢筋" viewport of the elevation or (section flag) the section
// template; written back into the running id.
int FindSavedViewport(CGeneralSteelP0Data& document, const CString& key, const DataInViewportMap& viewports,
                      const DataInRelations& relations, int& running, bool section);
// The first plane of the category "立面布置", else a new viewport.
int FindOrCreateElevationViewport(CGeneralSteelP0Data& document, const CString& templatePath, const CString& name);
// The plane's reference-line names of both directions, cached per plane.
const std::vector<CString>& GetPlaneRefLineNames(const CP0Data* document, unsigned planeID,
                                                 DataInLineNameCache& cache);
CGContructionLineRefObject* MakeConstructionLineObject(CP0Data& document, unsigned planeID,
                                                       const CGeneralConstructionLine& line);
// Sets the link state (0 without saved objects), adds the object and
// records it among the link sources; the new id.
unsigned AddDataInObject(SteelDataInState& state, CDrawableObject* object, int linkState);

// Bars.
bool AreBarPointLinesKnown(const std::vector<CString>& names, const CVnSteelBarItem& item);
CLMSteelRefDataObject* BarItemToElevationObject(CGeneralSteelP0Data& document, unsigned planeID,
                                                const CVnSteelBarItem& item, bool known);
CLMSteelRefDataObject* InclinedGroupToElevationObject(CGeneralSteelP0Data& document, unsigned planeID,
                                                      std::vector<const CVnSteelBarItem*>& items,
                                                      const std::vector<CString>& names);
CLMSteelRefDataObject* SideGroupToElevationObject(CGeneralSteelP0Data& document, unsigned planeID,
                                                  std::vector<const CVnSteelBarItem*>& items,
                                                  const std::vector<CString>& names);
void ApplyItemInstances(CGeneralSteelP0Data& document, unsigned objectID, const CVnSteelBarItem* item);
CSteelSectionRefObject* SectionInfoToSectionObject(CGeneralSteelP0Data& document, unsigned ownerID,
                                                   const SecLayoutObjInfo& layout, unsigned planeID);
// The bar items in classification order, then the section layouts.
void LoadBarItems(SteelDataInState& state, const CVnSteelBar& bars);
void LoadSectionLayouts(SteelDataInState& state, const CVnSteelBar& bars);

// Stirrups, connectors and ribs.
void MergeStirrupItemRuns(std::vector<CVnGuJinItem>& items);
void MergeConnectorItemRuns(std::vector<CVnKangJianItem>& items);
void MergeRibItemRuns(std::vector<CVnJiaJinLeiItem>& items);
CGuJinRefObj* StirrupItemToObject(CGeneralSteelP0Data& document, unsigned planeID, const std::vector<CString>& names,
                                  const CVnGuJinItem& item);
CKangJianRefObj* ConnectorItemToObject(CGeneralSteelP0Data& document, unsigned planeID,
                                       const std::vector<CString>& names, const CVnKangJianItem& item);
CJiaJinLeiRefObj* RibItemToObject(CGeneralSteelP0Data& document, unsigned planeID, const std::vector<CString>& names,
                                  const CVnJiaJinLeiItem& item);
// "n*value;" runs, each value n times; a run with n <= 0 or without "*"
// is skipped. Positions beyond the limit are not made: the list stops
// there and the cut flag is set.
std::vector<double> ParseSpacingRuns(const CString& text, size_t limit = 1000000, bool* cut = nullptr);
void LoadStirrups(SteelDataInState& state, CVNM_Steel& entry);
void LoadConnectors(SteelDataInState& state, CVNM_Steel& entry);
void LoadRibs(SteelDataInState& state, CVNM_Steel& entry);
