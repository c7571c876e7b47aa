#pragma once
// The live write-back of the editor: every add, delete and modify of a
// steel object of the document is written at once into the component's
// steel entry of the project model, found by the document's steel-entry
// path. Elevation bar objects become bar items, section objects section
// layouts, stirrup, connector and rib objects the items of the entry's
// sets. Nothing is written while the document loads; the writes go
// straight into the entry, outside the project's transactions and undo.
#include <vector>

#include "rebardesk/core/CGeneralSteelP0Data.h"

class CGuJinRefObj;
class CJiaJinLeiRefObj;
class CKangJianRefObj;
class CLMSteelRefDataObject;
class CSteelSectionRefObject;
class CVNM_Steel;
class CVnSteelBar;
class CVnSteelBarItem;
class SecLayoutObjInfo;

using SteelWriteBackContext = CGeneralSteelP0Data::WriteBackContext;

// The steel entry at a project path, or its bar set; null without working
// database or project, for an empty path or an object of another class.
CVNM_Steel* FindSteelObject(const CString& path);
CVnSteelBar* FindSteelData(const CString& path);

// 0 for a missing object, while the document loads, or when the kind's
// write finds no steel entry or bar set; else 1. The modify entry takes the
// states before and after the change and writes nothing when their classes
// differ.
int OnSteelObjectAdded(SteelWriteBackContext& context, const CRefDataObject* object);
int OnSteelObjectPreDelete(SteelWriteBackContext& context, const CRefDataObject* object);
int OnSteelObjectModified(SteelWriteBackContext& context, const CRefDataObject* oldObject,
                          const CRefDataObject* newObject);
// Marks the steel entry and the working database as modified.
void MarkSteelEntryModified(SteelWriteBackContext& context);

// The text before the first "@" (the editor object that made an item), and
// the run number after it (0 without "@").
CString GetItemBaseName(const CString& name);
int GetItemRunIndex(const CString& name);

// One bar item of the object, its section instances merged into repeat
// counts; an empty grade is reported.
void ElevationObjectToBarItem(const CLMSteelRefDataObject& object, CVnSteelBarItem& item);
// A row of equal bars: one item, then one more per spacing entry, moved by
// the entries so far along X (straight inclined) or Y (side bars).
void ElevationObjectToBarItems(const CLMSteelRefDataObject& object, std::vector<CVnSteelBarItem>& items,
                               bool straightInclined);
void SectionObjectToLayoutInfo(const CSteelSectionRefObject& object, SecLayoutObjInfo& layout);

int AddStirrupObject(SteelWriteBackContext& context, const CGuJinRefObj& object);
int DeleteStirrupObject(SteelWriteBackContext& context, const CGuJinRefObj& object);
int ModifyStirrupObject(SteelWriteBackContext& context, const CGuJinRefObj& oldObject, const CGuJinRefObj& newObject);
int AddConnectorObject(SteelWriteBackContext& context, const CKangJianRefObj& object);
int DeleteConnectorObject(SteelWriteBackContext& context, const CKangJianRefObj& object);
int ModifyConnectorObject(SteelWriteBackContext& context, const CKangJianRefObj& oldObject,
                          const CKangJianRefObj& newObject);
int AddRibObject(SteelWriteBackContext& context, const CJiaJinLeiRefObj& object);
int DeleteRibObject(SteelWriteBackContext& context, const CJiaJinLeiRefObj& object);
int ModifyRibObject(SteelWriteBackContext& context, const CJiaJinLeiRefObj& oldObject,
                    const CJiaJinLeiRefObj& newObject);
