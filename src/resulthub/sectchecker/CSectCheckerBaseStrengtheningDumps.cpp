// The detail dumps of the strengthening engine's shear and stress records.
#include "platform/profiles/StrengtheningRecords.h"
#include "resulthub/sectchecker/CSectCheckerBase.h"

namespace {

const char* StrengtheningDumpsFlag(bool value) { return value ? "是" : "否"; }

}  // namespace

void CSectCheckerBase::XMLDumpRecord(const JTGTJ222008res_shearUltimate& record) const {
    XMLPropBegin("JTGTJ222008res_shearUltimate");
    XMLProp("Vd1=\"%G\"", record.Vd1);
    XMLProp("Md1=\"%G\"", record.Md1);
    XMLProp("Vd2=\"%G\"", record.Vd2);
    XMLProp("Md2=\"%G\"", record.Md2);
    XMLProp("Vd=\"%G\"", record.Vd);
    XMLProp("Md=\"%G\"", record.Md);
    XMLProp("A1=\"%G\"", record.A1);
    XMLProp("A2=\"%G\"", record.A2);
    XMLProp("Ax=\"%G\"", record.Ax);
    XMLProp("C=\"%G\"", record.C);
    XMLProp("Ch=\"%G\"", record.Ch);
    XMLProp("phics=\"%G\"", record.phics);
    XMLProp("structstg1=\"%d\"", record.structstg1);
    XMLProp("structstg2=\"%d\"", record.structstg2);
    XMLProp("method=\"%d\"", record.method);
    XMLProp("status=\"%d\"", record.status);
    XMLProp("b2=\"%G\"", record.b2);
    XMLProp("h2=\"%G\"", record.h2);
    XMLProp("P=\"%G\"", record.P);
    XMLProp("phivb=\"%G\"", record.phivb);
    XMLProp("alwStress=\"%G\"", record.alwStress);
    XMLProp("chkStress=\"%G\"", record.chkStress);
    XMLProp("isSectionOk=\"%s\"", StrengtheningDumpsFlag(record.isSectionOk));
    XMLProp("isUltimateOk=\"%s\"", StrengtheningDumpsFlag(record.isUltimateOk));
    XMLProp("Vcs=\"%G\"", record.Vcs);
    XMLProp("Vsb=\"%G\"", record.Vsb);
    XMLProp("Vvb=\"%G\"", record.Vvb);
    XMLProp("Vpi=\"%G\"", record.Vpi);
    XMLProp("Vpe=\"%G\"", record.Vpe);
    XMLProp("Vuls=\"%G\"", record.Vuls);
    XMLPropEnd();
}

void CSectCheckerBase::XMLDumpRecord(const JTGTJ222008res_normalstress& record) const {
    XMLPrint("<%s Status=\"%d\">\n", "JTGTJ222008res_normalstress", record.status);
    XMLPrint("<Nx>%G</Nx>\n", record.Nx);
    XMLPrint("<My>%G</My>\n", record.My);
    XMLPrint("<Mz>%G</Mz>\n", record.Mz);
    XMLPrint("<option>%d</option>\n", record.option);
    XMLPrint("<平面验算>%s</平面验算>\n", StrengtheningDumpsFlag(record.planeCheck));
    XMLPrint("<计算结果>\n");
    if (record.ids.size() == record.stresses.size() && record.ids.size() == record.strains.size()) {
        for (std::size_t i = 0; i < record.ids.size(); ++i)
            XMLPrint("<Point ID=\"%d\" stress=\"%G\" strain=\"%G\"/>\n", record.ids[i], record.stresses[i],
                     record.strains[i]);
    }
    XMLPrint("</计算结果>\n");
    XMLPrint("</JTGTJ222008res_normalstress>\n");
}
