#pragma once
// Messages gathered by their wording, to be told once with their count: the
// texts of one type that differ only in their numbers ("单元28的…",
// "单元29的…") make one group. A number is a run of digits (with a sign, a
// fraction and an exponent) that does not continue a name ("h0", "C50",
// "MAX_QZ" keep their digits as wording).
#include <map>
#include <string>
#include <vector>

#include "platform/afx/CString.h"
#include "platform/hostlink/RecordingSink.h"

namespace hostlink {

class MessageGroups {
public:
    // The count of the text's group with it.
    int Add(int messageType, const CString& text);
    bool Empty() const { return m_groups.empty(); }

    // The groups by type and then wording, whatever order the messages came
    // in. A group of at most kToldApart distinct texts is told text by text,
    // each as it came with " ×N" where it came N times; a larger one in one
    // message: its wording with each number where it stands, a number that
    // varies as its values in increasing order, the first eight and then
    // "…", then " ×N" ("单元1, 11, 14的左端… ×52").
    static constexpr std::size_t kToldApart = 3;
    // Only the groups of more than moreThan messages.
    std::vector<RecordedMessage> Summary(int moreThan = 0) const;

private:
    struct Group {
        int count = 0;
        CString first;
        std::vector<std::string> wording;  // the texts between the numbers
        // Each number's values, distinct, by the text they were written in.
        std::vector<std::map<std::string, int>> values;
        // The distinct texts and their counts, while there are few.
        std::map<std::string, int> texts;
        bool many = false;
    };
    static void Summarise(int messageType, const Group& group, std::vector<RecordedMessage>& summary);

    std::map<std::pair<int, std::string>, Group> m_groups;
};

}  // namespace hostlink
