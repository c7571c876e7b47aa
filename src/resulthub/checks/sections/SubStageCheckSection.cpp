#include "resulthub/checks/sections/SubStageCheckSection.h"

#include <cstdlib>
#include <utility>
#include <vector>

#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "platform/blockstore/CVnBlockFile.h"
#include "resulthub/records/containers/ContainerRecords.h"
#include "resulthub/records/containers/SideBySide.h"
#include "resulthub/vnresulthub/CVnResultHub.h"

namespace VnData {

namespace {

using SubStageCheckSectionTable = std::map<unsigned, std::unique_ptr<ElementCheckSection>>;

// A stage's elements' sections are written on every core at once: written
// one element at a time, the stage's block kept a core busy while the
// others waited for it at the end of the stage's sections.
void SubStageCheckSectionWriteTable(CVnBlockFile* file, const SubStageCheckSectionTable& table) {
    vncontainer::WriteIdMapSideBySide(*file, table, [](const ElementCheckSection* sections, CVnBlockFile& part) {
        if (sections) {
            sections->Write(&part);
        } else {
            ElementCheckSection().Write(&part);
        }
    });
}

bool SubStageCheckSectionReadTable(CVnBlockFile* file, SubStageCheckSectionTable& table) {
    unsigned long long count = 0;
    if (!vncontainer::ReadCount(file, count, sizeof(unsigned))) return false;
    for (unsigned long long i = 0; i < count; ++i) {
        unsigned id = 0;
        if (!file->ReadData(id)) return false;
        auto sections = std::make_unique<ElementCheckSection>();
        if (!sections->Read(file)) return false;
        table[id] = std::move(sections);
    }
    return true;
}

}  // namespace

SubStageCheckSection::~SubStageCheckSection() {
    Clear();
    m_mapTendonAnchor.clear();
}

void SubStageCheckSection::Write(CVnBlockFile* file) const {
    SubStageCheckSectionWriteTable(file, m_mapElement);
    SubStageCheckSectionWriteTable(file, m_mapTendonAnchor);
    file->WriteData(static_cast<unsigned long long>(m_mapLattice.size()));
    for (const auto& [name, lattice] : m_mapLattice) {
        file->WriteData(name);
        lattice.Write(file);
    }
}

void SubStageCheckSection::Read(CVnBlockFile* file) {
    if (!SubStageCheckSectionReadTable(file, m_mapElement) || !SubStageCheckSectionReadTable(file, m_mapTendonAnchor)) {
        file->MarkFailed();
        return;
    }
    unsigned long long count = 0;
    if (!vncontainer::ReadCount(file, count, sizeof(unsigned long long))) return;
    for (unsigned long long i = 0; i < count; ++i) {
        CString name;
        LatticeCheckSection lattice;
        if (!file->ReadData(name) || !lattice.Read(file)) {
            file->MarkFailed();
            return;
        }
        m_mapLattice[name] = std::move(lattice);
    }
}

void SubStageCheckSection::Print(CString& text) const {
    for (const auto& [id, sections] : m_mapElement) {
        const bool same = !sections || !sections->m_pRight;
        CString line;
        line.Format("\n#单元=%d 等截面=%s\n", static_cast<int>(id), same ? "YES" : "NO");
        text += line;
        if (!sections) continue;
        for (const auto* side : {sections->m_pLeft.get(), sections->m_pRight.get()}) {
            if (!side) continue;
            CString report;
            side->Print(report);
            line.Format("\n%s\n", report.GetString());
            text += line;
        }
    }
}

// The buffer slot of the current check-section block is cleared too, so that
// no slot keeps the block once the store deletes it.
bool SubStageCheckSection::OnPreDelete(CVnResultHub* resultHub, int stage) {
    DataBlock::OnPreDelete(resultHub, stage);
    if (resultHub) resultHub->DeleteSectionBuffer(stage);
    return true;
}

const CVnCheckSection* SubStageCheckSection::Find(unsigned element, bool left, const CVNM_SynModel* model,
                                                  bool ordinary) const {
    const auto& table = ordinary ? m_mapElement : m_mapTendonAnchor;
    const auto found = table.find(element);
    if (found == table.end() || !found->second) return nullptr;
    const CVnCheckSection* section = found->second->GetElementSection(left);
    if (section && model) section->SetMaterialTable(&model->m_Material);
    return section;
}

const CVnCheckSection* SubStageCheckSection::FindLattice(const CString& lattice, int member) const {
    const auto found = m_mapLattice.find(lattice);
    return found == m_mapLattice.end() ? nullptr : found->second.Find(member);
}

const CVnSteelTubeSection* SubStageCheckSection::FindByCompSectName(const CString& name) const {
    const int split = name.ReverseFind('_');
    if (split <= 0 || split + 1 >= name.GetLength()) return nullptr;
    const CString component = name.Left(split);
    const CString number = name.Mid(split + 1);
    char* end = nullptr;
    const long id = std::strtol(number.GetString(), &end, 10);
    if (end == number.GetString() || *end != '\0') return nullptr;
    const auto found = m_mapLattice.find(component);
    return found == m_mapLattice.end() ? nullptr : found->second.Find_TubSection(static_cast<int>(id));
}

void SubStageCheckSection::GetLatticeSectionList(std::vector<CString>& out) const {
    out.clear();
    for (const auto& [component, lattice] : m_mapLattice) {
        for (const auto& [id, section] : lattice.m_mapSection) {
            CString name;
            name.Format("%s_%d", component.GetString(), id);
            out.push_back(name);
        }
    }
}

void SubStageCheckSection::GetTendonAnchorSectionList(std::vector<CString>& out) const {
    out.clear();
    for (const auto& [tendon, sections] : m_mapTendonAnchor) {
        CString name;
        name.Format("Tendon_%d_L", static_cast<int>(tendon));
        out.push_back(name);
        name.Format("Tendon_%d_R", static_cast<int>(tendon));
        out.push_back(name);
    }
}

bool SubStageCheckSection::AddSection(unsigned id, ElementCheckSection* section) {
    std::unique_ptr<ElementCheckSection> owned(section);
    if (!owned) return false;
    return m_mapElement.try_emplace(id, std::move(owned)).second;
}

bool SubStageCheckSection::IsHavePlateSection() const {
    for (const auto& [id, sections] : m_mapElement) {
        if (sections && sections->IsHavePlateSection()) return true;
    }
    return false;
}

void SubStageCheckSection::Clear() { m_mapElement.clear(); }

}  // namespace VnData
