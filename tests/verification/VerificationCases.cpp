#include "verification/VerificationCases.h"

#include <gtest/gtest.h>
#include <json/reader.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "support/TestPaths.h"

namespace verification {

namespace {

std::filesystem::path CaseFolder() { return test_paths::SourceFolder() / "tests" / "verification" / "cases"; }

bool ReadFamily(const std::string& file, Json::Value& family, std::string& error) {
    std::ifstream in(CaseFolder() / file);
    if (!in) {
        error = "cannot open " + (CaseFolder() / file).string();
        return false;
    }
    Json::CharReaderBuilder builder;
    return Json::parseFromStream(builder, in, &family, &error) && family.isObject();
}

// One line of the table, tab-separated: family, case, source, unit,
// reference, computed, ratio, verdict.
void AppendTableLine(const std::string& family, const Json::Value& row, const std::string& computed,
                     const std::string& ratio, const std::string& verdict) {
    const char* table = std::getenv("VARNEL_VERIFY_TABLE");
    if (!table || !*table) return;
    std::ostringstream line;
    line.precision(6);
    line << family << '\t' << row["case"].asString() << '\t' << row["source"].asString() << '\t'
         << row["unit"].asString() << '\t';
    if (row.isMember("reference")) line << row["reference"].asDouble();
    line << '\t' << computed << '\t' << ratio << '\t' << verdict << '\n';
    if (FILE* out = std::fopen(table, "a")) {
        std::fputs(line.str().c_str(), out);
        std::fclose(out);
    }
}

std::string Number(double value) {
    std::ostringstream text;
    text.precision(6);
    text << value;
    return text.str();
}

// Within tolerance: relative to the reference, absolute when it is 0.
bool Within(double computed, double reference, double tolerance) {
    if (reference == 0.0) return std::fabs(computed) <= tolerance;
    return std::fabs(computed - reference) <= tolerance * std::fabs(reference);
}

void RunCase(const std::string& familyName, const Json::Value& family, const CasePath& path, const Json::Value& row) {
    const std::string name = row["case"].asString();
    const std::string expected = row["expectedFailure"].asString();
    SCOPED_TRACE(familyName + ": " + name);
    if (!row.isMember("reference") || !row["reference"].isNumeric() || !row["tolerance"].isNumeric() ||
        row["source"].asString().empty() || row["note"].asString().empty()) {
        ADD_FAILURE() << "a case needs its reference, tolerance, source and note";
        return;
    }
    const double reference = row["reference"].asDouble();
    const double tolerance = row["tolerance"].asDouble();
    const Computed computed = path(family, row);
    const bool pass = computed.done && Within(computed.value, reference, tolerance);
    std::string verdict = pass ? "pass" : "FAIL";
    if (!expected.empty()) verdict = pass ? "pass (expected to fail: " + expected + ")" : "expected failure: " + expected;
    const std::string value = computed.done ? Number(computed.value) : "not computed: " + computed.failure;
    const std::string ratio = computed.done && reference != 0.0 ? Number(computed.value / reference) : "";
    AppendTableLine(familyName, row, value, ratio, verdict);
    if (pass || !expected.empty()) return;
    if (!computed.done) {
        ADD_FAILURE() << "not computed: " << computed.failure;
    } else {
        ADD_FAILURE() << "computed " << computed.value << ", reference " << reference << " within "
                      << tolerance << " (" << row["note"].asString() << ")";
    }
}

}  // namespace

void RunFamily(const std::string& file) {
    Json::Value family;
    std::string error;
    ASSERT_TRUE(ReadFamily(file, family, error)) << file << ": " << error;
    const std::string familyName = family["family"].asString();
    ASSERT_FALSE(familyName.empty()) << file;
    // A check that no path reaches is listed, with the reason, instead of
    // being left out unseen.
    for (const Json::Value& row : family["unreachable"]) {
        AppendTableLine(familyName, row, "", "", "not reachable: " + row["reason"].asString());
    }
    if (!family.isMember("cases")) return;
    const CasePath* path = FindCasePath(family["path"].asString());
    ASSERT_NE(path, nullptr) << file << ": unknown path \"" << family["path"].asString() << "\"";
    ASSERT_TRUE(family["cases"].isArray()) << file;
    for (const Json::Value& row : family["cases"]) RunCase(familyName, family, *path, row);
}

}  // namespace verification
