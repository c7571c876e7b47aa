// The geology in the model's XML export: a soil's items are attributes up to
// its e-p curve and child elements after it; a rock's intact flag is an
// attribute only when it is set.
#include <gtest/gtest.h>

#include "modelkeeper/model/tables/CVNM_Geology.h"
#include "support/bytes/XmlText.h"

namespace {

TEST(GeologyXml, SoilsSwitchToChildElementsAfterTheirEpCurve) {
    CVNM_Geology table;
    CVND_Geology& geology = table.m_Geology;
    CVND_Soil modulus;
    modulus.m_strName = "粘土";
    modulus.m_dNaturalWeight = 18.5;
    modulus.m_nPermeability = 2;
    modulus.m_dCompressionModulus = 6.5;
    modulus.m_dBaseFriction = 0.3;
    CVND_Soil curve;
    curve.m_strName = "砂";
    curve.m_nModulusGiven = 0;
    curve.m_nPermeability = 1;
    curve.m_vecE = {0.8, 0.7, 0.6};
    curve.m_vecP = {50, 100};
    curve.m_dLateralResistance = 1e4;
    curve.m_dBearingCapacityLimit = 450;
    geology.m_vecSoil = {modulus, curve};
    CVND_Rock loose;
    loose.m_strName = "泥岩";
    loose.m_dCompressiveStrength = 12;
    CVND_Rock intact = loose;
    intact.m_strName = "花岗岩";
    intact.m_bRelativelyIntact = 1;
    geology.m_vecRock = {loose, intact};

    const std::string soilTail =
        " 侧向抗力弹性比例系数=\"0\" 竖向抗力弹性比例系数=\"0\" 土内摩擦角=\"0\" 侧摩阻=\"0\" 承载力基本容许值=\"0\""
        " 宽度修正系数=\"0\" 深度修正系数1=\"0\" 深度修正系数2=\"0\" 承载力容许值上限=\"0\" 基底摩擦系数=\"0.3\"/>\n";
    const std::string rockHead = " 承载力基本容许值=\"0\" 饱和单轴抗压强度标准值=\"12\" 地基抗力系数=\"0\""
                                 " 端阻发挥系数=\"0\" 侧阻发挥系数=\"0\"";
    EXPECT_EQ(XmlBody([&](CXmlFileWriter& writer) { table.ExportXml(&writer); }),
              "<土层表>\n"
              "<土层 索引名称=\"粘土\" 土的天然重度=\"18.5\" 土的饱和重度=\"0\" 是否透水=\"不确定\" 压缩模量=\"6.5\"" +
                  soilTail +
                  "<土层 索引名称=\"砂\" 土的天然重度=\"0\" 土的饱和重度=\"0\" 是否透水=\"透水\">\n"
                  "<e-p曲线>\n<EP e=\"0.8\" p=\"50\"/>\n<EP e=\"0.7\" p=\"100\"/>\n</e-p曲线>\n"
                  "<侧向抗力弹性比例系数>10000</侧向抗力弹性比例系数>\n<竖向抗力弹性比例系数>0</竖向抗力弹性比例系数>\n"
                  "<土内摩擦角>0</土内摩擦角>\n<侧摩阻>0</侧摩阻>\n<承载力基本容许值>0</承载力基本容许值>\n"
                  "<宽度修正系数>0</宽度修正系数>\n<深度修正系数1>0</深度修正系数1>\n<深度修正系数2>0</深度修正系数2>\n"
                  "<承载力容许值上限>450</承载力容许值上限>\n<基底摩擦系数>0</基底摩擦系数>\n</土层>\n"
                  "</土层表>\n"
                  "<岩层表>\n"
                  "<岩层 名称=\"泥岩\"" + rockHead + " 基底摩擦系数=\"0\"/>\n"
                  "<岩层 名称=\"花岗岩\"" + rockHead + " 较完整岩石=\"YES\" 基底摩擦系数=\"0\"/>\n"
                  "</岩层表>\n");
}

TEST(GeologyXml, AnEmptyCurveWritesAnEmptyCurveElement) {
    CVND_Soil soil;
    soil.m_nModulusGiven = 0;
    soil.m_vecE = {0.8};
    const std::string body = XmlBody([&](CXmlFileWriter& writer) {
        writer.BeginElement("土层", true);
        soil.ExportXmlFile(&writer);
        writer.EndElement();
    });
    EXPECT_NE(body.find(">\n<e-p曲线>\n</e-p曲线>\n<侧向抗力弹性比例系数>"), std::string::npos) << body;
}

TEST(GeologyXml, APermeabilityOutsideItsThreeKindsIsWrittenAsStored) {
    for (const int permeability : {3, -1}) {
        CVND_Soil soil;
        soil.m_nPermeability = permeability;
        const std::string body = XmlBody([&](CXmlFileWriter& writer) {
            writer.BeginElement("土层", true);
            soil.ExportXmlFile(&writer);
            writer.EndElement();
        });
        EXPECT_NE(body.find("是否透水=\"" + std::to_string(permeability) + "\""), std::string::npos) << body;
    }
}

}  // namespace
