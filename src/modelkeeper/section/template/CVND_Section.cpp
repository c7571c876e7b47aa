#include "modelkeeper/section/template/CVND_Section.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include <boost/thread/locks.hpp>
#include <boost/thread/shared_mutex.hpp>

#include "modelkeeper/section/instance/SectionTemplateCopies.h"
#include "platform/common/ExpressionParser.h"
#include "platform/hostlink/HostLink.h"

IMPLEMENT_DYNCREATE(CVND_Section, CObject)

namespace {

// A template's section formulas are evaluated under its section lock, its
// position formulas under its position lock: a parser reads table entries
// that a caller may be setting, and muParser itself keeps state per
// evaluation. The locks are striped by template, so that templates on
// different threads seldom wait on each other. A thread's own working copy
// of a template is evaluated by that thread alone and takes no lock: the
// copies of all threads are in use at once, and two of them on one stripe
// would wait on each other at every formula. Never destroyed: tables that
// take them from their destructors are freed at exit, after this file's
// statics would be.
constexpr std::size_t kSectionFormulaLockStripes = 64;

std::size_t SectionFormulaLockStripe(const CVND_Section* section) {
    // The low bits of an address are the same for every object.
    const auto address = reinterpret_cast<std::uintptr_t>(section);
    return (address >> 6 ^ address >> 12) % kSectionFormulaLockStripes;
}

boost::shared_mutex& SectionFormulaLock(const CVND_Section* section) {
    static auto& stripes = *new std::array<boost::shared_mutex, kSectionFormulaLockStripes>;
    return stripes[SectionFormulaLockStripe(section)];
}

boost::shared_mutex& PositionFormulaLock(const CVND_Section* section) {
    static auto& stripes = *new std::array<boost::shared_mutex, kSectionFormulaLockStripes>;
    return stripes[SectionFormulaLockStripe(section)];
}

// The template's lock taken, or not for the calling thread's own copy.
boost::unique_lock<boost::shared_mutex> FormulaGuard(boost::shared_mutex& lock, const CVND_Section* section) {
    if (IsOwnWorkingCopy(section)) return boost::unique_lock<boost::shared_mutex>(lock, boost::defer_lock);
    return boost::unique_lock<boost::shared_mutex>(lock);
}

// Set by the section instance from its outlines before it evaluates the
// feature records; 0 until then.
const char* const kBuiltInNames[] = {"Hmin", "Hmax", "Cmin", "Cmax", "cx", "scx", "scy"};
const char* const kPositionName = "x";

// Only a text that begins or ends with a blank is trimmed, and then of white
// space at both ends; a formula with just a trailing tab keeps its text.
CString PreparedFormula(const CString& formula) {
    CString text = formula;
    const int length = text.GetLength();
    if (length > 0 && (text[0] == ' ' || text[length - 1] == ' ')) text.Trim();
    return text;
}

// Digits and points, with a minus sign only in front: read with atof, so a
// lone sign or point gives 0 and 1.2.3 gives 1.2. An exponent is a formula.
bool IsNumberText(const CString& text) {
    for (int index = 0; index < text.GetLength(); ++index) {
        const char ch = text[index];
        const bool digit = ch >= '0' && ch <= '9';
        if (!digit && ch != '.' && !(ch == '-' && index == 0)) return false;
    }
    return true;
}

void Report(int level, const CString& context, const CString& text) {
    if (context.IsEmpty()) {
        vn_print_info(level, "%s", text.GetString());
    } else {
        vn_print_info(level, "%s,%s", context.GetString(), text.GetString());
    }
}

// What one formula evaluation came to.
struct Evaluation {
    double value = 0;
    bool failed = false;
};

// Every formula of every template, and of each thread's working copy of
// it, takes a parser of its own: a copy of one configured parser, which
// costs a fraction of configuring each anew. It is only read.
const mu::Parser& ConfiguredParser() {
    static const mu::Parser configured = MakeExpressionParser();
    return configured;
}

// A name the parser takes as a variable: of its name characters, not
// beginning with a digit, and no constant of its own.
bool IsDefinableName(const std::string& name) {
    const mu::Parser& parser = ConfiguredParser();
    if (name.empty() || (name[0] >= '0' && name[0] <= '9')) return false;
    if (name.find_first_not_of(parser.ValidNameChars()) != std::string::npos) return false;
    return parser.GetConst().count(name) == 0;
}

// A parser of the formula with every table entry bound by address. A name
// the parser refuses is reported and left out; the other names are still
// defined.
std::unique_ptr<mu::Parser> CompiledParser(CVND_Section::ValueTable& table, const CString& formula,
                                           const CString& sectionName, const CString& context) {
    auto parser = std::make_unique<mu::Parser>(ConfiguredParser());
    for (auto& [name, value] : table) {
        try {
            parser->DefineVar(name.str(), &value);
        } catch (const mu::Parser::exception_type& error) {
            CString text;
            text.Format("截面\"%s\"中的变量名称\"%s\"定义有误,错误为%s", sectionName.GetString(), name.GetString(),
                        error.GetMsg().c_str());
            Report(hostlink::kMessageError, context, text);
        }
    }
    try {
        parser->SetExpr(formula.str());
    } catch (const mu::Parser::exception_type&) {
        // Reported by the evaluation, which fails the same way every time.
    }
    return parser;
}

// What the cache holds for a formula met the first time: nothing when the
// formula is one entry of the table and the parser would take every entry,
// for then the parser would only read that entry and report nothing. Such
// formulas (the outline measures of the built-in points above all) are most
// of a template's, and every thread's working copy compiles its own.
std::unique_ptr<mu::Parser> NewCacheEntry(CVND_Section::ValueTable& table, const CString& formula,
                                          const CString& sectionName, const CString& context) {
    const bool tableEntry = table.count(formula) != 0 && IsDefinableName(formula.str());
    if (tableEntry && std::all_of(table.begin(), table.end(),
                                  [](const auto& entry) { return IsDefinableName(entry.first.str()); }))
        return nullptr;
    return CompiledParser(table, formula, sectionName, context);
}

// The formula's value from its cached parser, compiled and stored on first
// use, or from the table entry it names.
double CachedValue(CVND_Section::ValueTable& table, CVND_Section::ParserCache& cache, const CString& formula,
                   const CString& sectionName, const CString& context) {
    auto cached = cache.find(formula);
    if (cached == cache.end())
        cached = cache.emplace(formula, NewCacheEntry(table, formula, sectionName, context)).first;
    if (!cached->second) {
        const auto entry = table.find(formula);
        if (entry != table.end()) return entry->second;
        // The entry left the table: the formula is compiled as any other.
        cached->second = CompiledParser(table, formula, sectionName, context);
    }
    return cached->second->Eval();
}

// Evaluates a prepared, non-numeric formula. The parser stays cached when it
// fails, so the same formula is reported again at every evaluation. Not only
// NaN but also an infinite value (a division by zero) is no usable size: it
// is an error, as a formula the parser refuses is, for the 0 that stands in
// for it would give the section other properties and every job built on
// it other results.
Evaluation EvaluateFormula(CVND_Section::ValueTable& table, CVND_Section::ParserCache& cache, const CString& formula,
                           const CString& sectionName, const CString& context) {
    Evaluation result;
    try {
        const double value = CachedValue(table, cache, formula, sectionName, context);
        if (std::isfinite(value)) {
            result.value = value;
        } else {
            CString text;
            text.Format("截面\"%s\"中的公式\"%s\" 计算出现错误", sectionName.GetString(), formula.GetString());
            Report(hostlink::kMessageError, context, text);
            result.failed = true;
        }
    } catch (const mu::Parser::exception_type& error) {
        CString text;
        text.Format("截面\"%s\"中的\"%s\"定义有误,错误为%s", sectionName.GetString(), formula.GetString(),
                    error.GetMsg().c_str());
        Report(hostlink::kMessageError, context, text);
        result.failed = true;
    }
    return result;
}

double EvaluateLocked(boost::unique_lock<boost::shared_mutex> guard, CVND_Section::ValueTable& table,
                      CVND_Section::ParserCache& cache, const CString& formula, const CString& sectionName,
                      const CString& context) {
    const CString text = PreparedFormula(formula);
    if (text.IsEmpty()) return 0;
    if (IsNumberText(text)) return std::atof(text);
    return EvaluateFormula(table, cache, text, sectionName, context).value;
}

}  // namespace

CVND_Section::CVND_Section() = default;

CVND_Section::CVND_Section(const CVND_Section& other) : CObject() { Copy(other); }

CVND_Section& CVND_Section::operator=(const CVND_Section& other) {
    if (this != &other) Copy(other);
    return *this;
}

CVND_Section::~CVND_Section() = default;

CVND_Section* CVND_Section::Clone() const {
    auto* copy = new CVND_Section;
    copy->Copy(*this);
    return copy;
}

void CVND_Section::InitVarList() {
    ClearMapParser();
    for (const CVND_SectVariable& variable : m_VarList) {
        if (!variable.m_strName.IsEmpty()) m_mapVarValue[variable.m_strName] = variable.m_strDefault;
    }
    for (const char* name : kBuiltInNames) m_mapVarValue[name] = 0;
    for (const CVND_SectPosVariable& variable : m_PosVarList) {
        if (!variable.m_strName.IsEmpty()) m_mapPosVarValue[variable.m_strName] = variable.m_dValue;
    }
    m_mapPosVarValue[kPositionName] = 0;
}

void CVND_Section::ClearMapParser() {
    // The parsers hold addresses of table entries: they go first.
    m_mapParser.clear();
    m_mapPosParser.clear();
    m_mapVarValue.clear();
    m_mapPosVarValue.clear();
}

double CVND_Section::DoEval(const CString& formula, const CString& context) {
    return EvaluateLocked(FormulaGuard(SectionFormulaLock(this), this), m_mapVarValue, m_mapParser, formula,
                          m_Basic.GetName(), context);
}

double CVND_Section::DoEvalRequired(const CString& formula, const CString& context) {
    if (!PreparedFormula(formula).IsEmpty()) return DoEval(formula, context);
    CString text;
    text.Format("截面\"%s\"中的公式为空, 请填写数值或公式", m_Basic.GetName().GetString());
    Report(hostlink::kMessageError, context, text);
    return 0;
}

double CVND_Section::DoEval_Pos(const CString& formula, const CString& context) {
    return EvaluateLocked(FormulaGuard(PositionFormulaLock(this), this), m_mapPosVarValue, m_mapPosParser, formula,
                          m_Basic.GetName(), context);
}

bool CVND_Section::DoEval_Pos(const CString& text, double& value) {
    const boost::unique_lock<boost::shared_mutex> guard = FormulaGuard(PositionFormulaLock(this), this);
    const CString prepared = PreparedFormula(text);
    if (prepared.IsEmpty()) {
        value = 0;
        return true;
    }
    if (IsNumberText(prepared)) {
        value = std::atof(prepared);
        return true;
    }
    if (m_mapPosVarValue.find(prepared) == m_mapPosVarValue.end()) return false;
    const Evaluation result = EvaluateFormula(m_mapPosVarValue, m_mapPosParser, prepared, m_Basic.GetName(), CString());
    if (result.failed) return false;
    value = result.value;
    return true;
}
