// The strain that shrinkage, creep and temperature cases leave at the stress
// points, read from the self-strain files of the model's "out" folder. The
// parallel stress loops share the data: a look-up and its query hold the
// self-strain lock shared, once, a load holds it exclusively.
#include <filesystem>
#include <mutex>
#include <shared_mutex>
#include <memory>
#include <new>
#include <system_error>

#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/cases/VnMessage.h"
#include "modelkeeper/cases/records/VnStressPoint.h"
#include "modelkeeper/stage/table/CVNM_ConstructStageTable.h"
#include "platform/actions/CSecSelfStrainPvd.h"
#include "platform/afx/CArchive.h"
#include "platform/afx/CException.h"
#include "platform/afx/CFile.h"
#include "platform/afx/CodePage.h"
#include "platform/shapes/CVnPoint3D.h"
#include "resulthub/log/ShardedSharedMutex.h"
#include "resulthub/vnresulthub/CVnResultHub.h"

namespace {

bool IsShrinkOrCreep(Vn::VN_LOAD_PROP prop) { return prop == Vn::LOAD_SHRINKAGE || prop == Vn::LOAD_CREEP; }

bool IsTemperature(Vn::VN_LOAD_PROP prop) {
    return prop == Vn::LOAD_GRADIENT_TEMPERATURE || prop == Vn::LOAD_STAGE_TEMPERATURE;
}

CString SelfStrainFile(const CString& folder, const Vn::LoadCase& loadCase) {
    CString file;
    if (loadCase.m_eLoadProp == Vn::LOAD_SHRINKAGE) {
        file.Format("%s/out/selfstrain_shk.slfs", folder.GetString());
    } else if (loadCase.m_eLoadProp == Vn::LOAD_CREEP) {
        file.Format("%s/out/selfstrain_crp.slfs", folder.GetString());
    } else {
        file.Format("%s/out/%s.slfs", folder.GetString(), loadCase.m_strName.GetString());
    }
    return file;
}

bool FileExists(const CString& file) {
    std::error_code error;
    return std::filesystem::is_regular_file(codepage::ToFsPath(file), error);
}

// The registered class of the name when it is a self-strain provider that
// can be created; null otherwise. Nothing is created before this answers.
const CRuntimeClass* ProviderClass(const CString& name) {
    const CRuntimeClass* found = CRuntimeClass::FromName(name.GetString());
    if (!found || !found->m_pfnCreateObject || !found->IsDerivedFrom(RUNTIME_CLASS(CSecSelfStrainPvd))) {
        return nullptr;
    }
    return found;
}

}  // namespace

const CSecSelfStrainPvd* CVnResultHub::FindSelfStrain(const CString& key) const {
    const auto found = m_mapSelfStrain.find(key);
    return found == m_mapSelfStrain.end() ? nullptr : static_cast<const CSecSelfStrainPvd*>(found->second.get());
}

void CVnResultHub::LoadSelfStrain(const CString& key, const CString& file, int bufferStage) {
    std::unique_ptr<CObject> provider;
    try {
        CFile input(file.GetString(), CFile::modeRead | CFile::shareDenyWrite);
        CArchive archive(&input, CArchive::load, 4096);
        CString className;
        archive >> className;
        if (const CRuntimeClass* providerClass = ProviderClass(className)) {
            provider.reset(providerClass->CreateObject());
            provider->Serialize(archive);
        } else {
            VnError("读取自应变数据时,数据类型[%s]未知", className.GetString());
        }
        archive.Close();
    } catch (CException* exception) {
        exception->Delete();
        provider.reset();
        VnError("读取自应变数据文件[%s]失败,文件已损坏", file.GetString());
    } catch (const std::bad_alloc&) {
        // A corrupted length asked for more than there is.
        provider.reset();
        VnError("读取自应变数据文件[%s]失败,文件已损坏", file.GetString());
    }
    // A file that gave no provider is remembered as such, so that it is read
    // and reported once, not once for every point.
    m_mapSelfStrain[key] = std::move(provider);
    AddSelfStrainBuffer(bufferStage, key);
}

bool CVnResultHub::GetPointSelfStrain(bool otherPoint, const CString& folder, const Vn::LoadCase& loadCase,
                                      int element, const Vn::VnStressPoint& point, const CVnPoint3D& coordinates,
                                      double& strain) {
    const bool shrinkOrCreep = IsShrinkOrCreep(loadCase.m_eLoadProp);
    if (!shrinkOrCreep && !IsTemperature(loadCase.m_eLoadProp)) {
        strain = 0.0;
        return true;
    }
    const int constructionStages = m_pModel ? static_cast<int>(m_pModel->GetConsStageTable().size()) : 0;
    const int stage = loadCase.m_nStageNo == 0 ? constructionStages + 1 : static_cast<int>(loadCase.m_nStageNo);
    CString key;
    if (shrinkOrCreep) {
        key.Format("%s/out/%s", folder.GetString(), loadCase.m_strName.GetString());
    } else {
        key.Format("%s/out/%s%d", folder.GetString(), loadCase.m_strName.GetString(), stage);
    }
    const int bufferStage = shrinkOrCreep ? 0 : stage;
    // Read, or found missing: either is asked of the disk once.
    const auto known = [&] { return m_mapSelfStrain.count(key) != 0 || m_setSelfStrainMissing.count(key) != 0; };
    std::shared_lock lock(SelfStrainMutex());
    if (!known()) {
        lock.unlock();
        {
            std::unique_lock loading(SelfStrainMutex());
            // Another thread may have loaded it while this one waited.
            if (!known()) {
                const CString file = SelfStrainFile(folder, loadCase);
                if (FileExists(file)) {
                    LoadSelfStrain(key, file, bufferStage);
                } else {
                    m_setSelfStrainMissing.insert(key);
                    AddSelfStrainBuffer(bufferStage, key);
                }
            }
        }
        lock.lock();
    }
    if (m_setSelfStrainMissing.count(key) != 0) {
        strain = 0.0;
        return !shrinkOrCreep;
    }
    const CSecSelfStrainPvd* provider = FindSelfStrain(key);
    if (!provider) return true;  // the file held no provider: the strain stays as the caller set it
    const int section = GetBeamSectionID(static_cast<unsigned>(element), point.GetPartID());
    strain = otherPoint ? provider->GetOtherPointStrain(stage, section, coordinates)
                        : provider->GetStrain(stage, section, coordinates);
    if (m_TestConfigure.IsEnabled("单项应力", 0) && IsTargetElement(loadCase.m_eStageType, static_cast<int>(loadCase.m_nStageNo), element) &&
        loadCase.m_strName == m_strStressCase && point.m_strName == m_strStressPoint) {
        VnPrint("自应变: nStage=%d ElementID=%d SectID=%d Point=(%.8E,%.8E,%.8E) Strain=%.8E\n", stage, element,
                section, coordinates.x, coordinates.y, coordinates.z, strain);
    }
    return true;
}
