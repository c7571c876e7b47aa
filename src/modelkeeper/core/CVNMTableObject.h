#pragma once
// The ordered, owning container of model objects from which every table of
// the project is derived. Each entry is a named child of the table under a
// numeric key that automatic keying never hands out twice. Look-ups by id
// and by name go through indexes that are checked against the entries, so a
// renamed or updated entry is found under its present name and id, and an
// erased one is never handed out.
#include <unordered_map>
#include <vector>

#include "modelkeeper/core/CVNMObject.h"

class CVNMTableObject : public CVNMObject {
    DECLARE_SERIAL(CVNMTableObject)

public:
    CVNMTableObject() = default;
    ~CVNMTableObject() override;

    void Serialize(CArchive& ar) override;
    bool IsDataSame(const CVNMObject* other) const override;
    void SerializeCacheData(CArchive& ar) override;
    void Copy(const CVNMObject& other) override;
    void ToJsonValue(Json::Value& value) const override;
    void FromJsonValue(const Json::Value& value) override;
    using CVNMObject::GetBoundingBox;
    void GetBoundingBox(CVnBoundingBox2D& box) const override;
    using CVNMObject::ExportXml;
    // The table as an element named elementName + "表" holding one element
    // elementName per entry, each with its name as the attribute "名称".
    virtual void ExportXml(CXmlFileWriter* writer, const CString& elementName) const;

    int size() const { return static_cast<int>(m_vecObject.size()); }
    bool empty() const { return m_vecObject.empty(); }
    CVNMObject* operator[](int position) const;

    void push_back(CVNMObject* entry);
    // An empty key means a new automatic key.
    void push_back_withpath(CVNMObject* entry, const CString& key);
    // A negative position or one beyond the size appends.
    void insert(int position, CVNMObject* entry);
    // Inserts under the key "%u" of number at the position number (clamped);
    // the running index is not advanced.
    void insert_withpath(unsigned number, CVNMObject* entry);
    // Inserts under the key "%u" of number before the position (clamped as
    // for insert), so that an entry taken out comes back to its place.
    void insert_withpath(unsigned number, CVNMObject* entry, int position);
    void erase(int position);
    void erase(CVNMObject* entry);
    void clear();

    CVNMObject* GetObjectA(const CString& name) const;
    CVNMObject* GetObjectByName(const CString& name) const;
    CVNMObject* GetObjectById(unsigned id) const;
    unsigned GetObjectId(const CString& name) const;
    CString GetObjectName(unsigned id) const;
    void GetObjectIds(std::vector<unsigned>& ids) const;
    void GetObjectNames(std::vector<CString>& names) const;
    // 0 also when the entry is not in the table.
    int GetIndex(const CVNMObject* entry) const;

    int GetMaxIndex() const { return m_MaxIndex; }

protected:
    std::vector<CVNMObject*> m_vecObject;
    int m_MaxIndex = 0;

private:
    // The ids 0 and 4294967295 mean "no id" and are never indexed.
    static bool IsIndexedId(unsigned id) { return id != 0 && id != 0xFFFFFFFFu; }

    CString NextAutomaticKey();
    void InsertAt(size_t position, CVNMObject* entry, const CString& key);
    void AddToIndexes(CVNMObject* entry);
    void RemoveFromIndexes(const CVNMObject* entry);
    void DeleteEntryAt(size_t position);

    // Short cuts to the entries, never the truth: a hit counts only when the
    // entry still has that id or name, else the entries are searched. Reads
    // never change them, so concurrent look-ups are safe.
    std::unordered_map<unsigned, CVNMObject*> m_mapIdIndex;
    std::map<CString, CVNMObject*> m_mapNameIndex;
};
