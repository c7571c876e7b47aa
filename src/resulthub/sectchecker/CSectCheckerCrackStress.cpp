// The service stresses of cracked sections: the point stresses under the
// combined forces and the shear stress at the neutral axis. The engines
// take the forces negated (compression negative) and give stresses in that
// sign; the point stresses are negated back into the program's.
#include <algorithm>

#include "modelkeeper/resulthubcenter/CCodeSettings.h"
#include "modelkeeper/resulthubcenter/VnMessage.h"
#include "platform/profiles/JTG33622018Records.h"
#include "platform/profiles/SectionEngines.h"
#include "resulthub/records/stresses/CrackStressOption.h"
#include "resulthub/records/stresses/NeturalShearStress.h"
#include "resulthub/sectchecker/CSectChecker.h"
#include "resulthub/sectchecker/CSection_ExportEx.h"
#include "resulthub/vnchecksection/CVnCheckSection.h"
#include "resulthub/vnresulthub/CVnResultHub.h"

namespace {

// Every bar of the section enters the engine.
constexpr int CrackStressAllBars = 2;
// The railway masonry kinds with forms of their own.
constexpr int CrackStressArchKind = 3;
constexpr int CrackStressAbutmentKind = 4;
// The check method under which both planes are checked together.
constexpr int CrackStressBiaxialMethod = 2;

void CrackStressDump(const CSectCheckerBase& checker, const JTG33622018res_normalstress& record) {
    checker.XMLPrint("<%s Status=\"%d\">\n", "JTG33622018res_normalstress", record.status);
    checker.XMLPrint("<Nx>%G</Nx>\n", record.Nx);
    checker.XMLPrint("<My>%G</My>\n", record.My);
    checker.XMLPrint("<Mz>%G</Mz>\n", record.Mz);
    checker.XMLPrint("<option>%d</option>\n", record.option);
    checker.XMLPrint("<is2Dcheck>%d</is2Dcheck>\n", record.is2Dcheck ? 1 : 0);
    if (record.pointIds.size() == record.stresses.size() && record.pointIds.size() == record.strains.size()) {
        for (std::size_t i = 0; i < record.pointIds.size(); ++i) {
            checker.XMLPrint("<Point ID=\"%d\" 应力=\"%G\" 应变=\"%G\"/>\n", record.pointIds[i], record.stresses[i],
                     record.strains[i]);
        }
    }
    checker.XMLPrint("</JTG33622018res_normalstress>\n");
}

void CrackStressDump(const CSectCheckerBase& checker, const JTG33622018res_RCconcreteSigp& record) {
    checker.XMLPrint("<%s Status=\"%d\">\n", "JTG33622018res_RCconcreteSigp", record.Status);
    checker.XMLPrint("<Nx>%G</Nx>\n", record.Nx);
    checker.XMLPrint("<My>%G</My>\n", record.My);
    checker.XMLPrint("<Fz>%G</Fz>\n", record.Fz);
    checker.XMLPrint("<计算结果>\n");
    checker.XMLPrint("<Axcrk>%G</Axcrk>\n", record.Axcrk);
    checker.XMLPrint("<Iycrk>%G</Iycrk>\n", record.Iycrk);
    checker.XMLPrint("<Sycrk>%G</Sycrk>\n", record.Sycrk);
    checker.XMLPrint("<bweb>%G</bweb>\n", record.bweb);
    checker.XMLPrint("<最大主应力stress>%G</最大主应力stress>\n", record.stress);
    checker.XMLPrint("</计算结果>\n");
    checker.XMLPrint("</JTG33622018res_RCconcreteSigp>\n");
}

}  // namespace

bool CSectChecker::GetCrackStress(const CVnCheckSection* section, VnData::CrackStressOption& option) {
    if (!section) return false;
    if (option.m_bDetail && !CVnResultHub::IsXmlFormat()) {
        const VnData::Force& force = option.m_Force;
        VnPrint("N: %.6f\n", force[0]);
        VnPrint("Qy: %.6f\n", force[1]);
        VnPrint("Qz: %.6f\n", force[2]);
        VnPrint("Mx: %.6f\n", force[3]);
        VnPrint("My: %.6f\n", force[4]);
        VnPrint("Mz: %.6f\n", force[5]);
    }
    if (section->m_nStrengthenType != 0) return GetCrackStress_J22_2008(section, option);
    const auto code = static_cast<GuiFanConst::ECalType>(option.m_nGuiFan);
    if (section->m_nMasonryType != 0 && CCodeSettings::IsRailwayCode(code)) {
        if (section->m_nMasonryType == CrackStressArchKind) return GetCrackStress_Arch(section, option);
        if (section->m_nMasonryType == CrackStressAbutmentKind) return GetCrackStress_Abutment(section, option);
        return false;
    }
    return GetCrackStress_Ex(section, option);
}

bool CSectChecker::GetCrackStress_Ex(const CVnCheckSection* section, VnData::CrackStressOption& option) {
    const auto code = static_cast<GuiFanConst::ECalType>(option.m_nGuiFan);
    CSection_ExportEx engine(this, EngineMessageFunction(), m_bDetail);
    if (!FillData(CrackStressAllBars, false, section, &engine, true, true, code, false)) return true;
    if (engine.get_sect()) SetEngineAngle(engine, 0.0);
    if (m_bDetail && !CVnResultHub::IsXmlFormat()) VnPrint("\n计算结果:\n");
    if (code != GuiFanConst::CAL_JTG_3362_2018) {
        // The other editions' engines carry no cracked section here:
        // nothing is computed.
        return option.m_nState == 1;
    }
    JTG33622018res_normalstress record;
    record.Nx = -option.m_Force[0];
    record.My = -option.m_Force[4];
    record.Mz = -option.m_Force[5];
    record.option = 2;
    record.is2Dcheck = option.m_nCheckMethod != CrackStressBiaxialMethod;
    const bool ran = CJtg3362_2018_Export().analyze(engine, record);
    if (m_bDetail && CVnResultHub::IsXmlFormat()) CrackStressDump(*this, record);
    if (!ran) return option.m_nState == 1;
    const std::size_t points = std::min(record.pointIds.size(), record.stresses.size());
    for (std::size_t i = 0; i < points; ++i) {
        VnData::CRStress stress;
        stress.m_dStress = -record.stresses[i];
        option.m_mapPointStress[record.pointIds[i]] = stress;
        if (m_bDetail) VnPrint("Point[%d]: %.6E\n", record.pointIds[i], stress.m_dStress);
    }
    option.m_nState = 1;
    return true;
}

bool CSectChecker::GetNetrualShearStress(const CVnCheckSection* section, VnData::NetrualShearStress& stress) {
    if (!section) return true;
    const auto code = static_cast<GuiFanConst::ECalType>(stress.m_nCodeType);
    CSection_ExportEx engine(this, EngineMessageFunction(), m_bDetail);
    if (!FillData(CrackStressAllBars, false, section, &engine, true, false, code, false)) return true;
    if (engine.get_sect()) SetEngineAngle(engine, 0.0);
    // The other editions' engines carry no neutral-axis shear here.
    if (code != GuiFanConst::CAL_JTG_3362_2018) return true;
    JTG33622018res_RCconcreteSigp record;
    record.Nx = -stress.m_dN;
    record.Fz = -stress.m_dQz;
    record.My = -stress.m_dMy;
    const bool ran = CJtg3362_2018_Export().analyze(engine, record);
    if (m_bDetail && CVnResultHub::IsXmlFormat()) CrackStressDump(*this, record);
    if (ran) stress.m_dResult = record.stress;
    return true;
}
