#pragma once
// What the section and steel engines' section objects share: the message
// callback the engines report through, the text of an analysis status, and
// the place where an object prints its input.
#include <string>

// The status of an analysis in its result record: 0 for a result that
// holds. An analysis whose clauses the engines do not carry runs, answers
// true and sets analyzeUncollected, with empty result lists and zero values.
enum analyzeStatus : int {
    analyzeSuccess = 0,
    // The section or its materials do not allow the analysis.
    analyzeNotComputed = 1,
    analyzeUncollected = 90,
    // Crack widths the clauses give no formula for: the status names the
    // kind of member, so that its warning says why the width is not
    // computed.
    analyzeCrackRingSection = 91,
    analyzeCrackCircleNotCompressed = 92,
    analyzeCrackCircleTendons = 93,
    analyzeCrackNoFarBars = 94,
    // A plane strength check whose force line meets the ultimate curve
    // once only: the resistance on the line's other side is unknown.
    analyzeStrengthOneCrossing = 95,
    // A result that holds, worked without a term in its favour that the
    // section's records cannot give: the torsion of a 2018 prestressed
    // member with ordinary bars, checked as reinforced concrete.
    analyzeTorsionPrestressTermOmitted = 96,
};

class CSectionBase {
public:
    // Level and text of one message; whether it was printed.
    using MessageFunction = bool (*)(int level, const char* text);
    // Where the objects print their input text.
    using PrintFunction = void (*)(const char* text);

    CSectionBase(MessageFunction messageFunction, bool output)
        : m_pMessageFunction(messageFunction), m_bOutput(output) {}
    virtual ~CSectionBase() = default;

    MessageFunction GetMessageFunction() const { return m_pMessageFunction; }
    bool IsOutput() const { return m_bOutput; }

    // The text of an analysis status.
    static std::string getErrorInfo(int status);

    // The host's message output unless the program gives its own.
    static void SetPrintFunction(PrintFunction print);
    static void Print(const std::string& text);

    // Sends a message through the callback; false without one.
    bool Report(int level, const std::string& text) const;

private:
    MessageFunction m_pMessageFunction = nullptr;
    bool m_bOutput = false;
};
