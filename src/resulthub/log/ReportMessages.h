#pragma once
// The report-message router through which the checks and the outside
// design-code engines print report text, and the printers on top of it.
// Report text is either plain or XML-like (CVnResultHub::IsXmlFormat):
// a positive level prints only in plain text, a negative level only in
// XML-like text, level 0 in both. Levels: 1 error, 2 warning, 8 trace,
// 4 and any other (so every negative level) information. In plain text, while a checking item runs,
// errors and warnings carry its display name in front: "[抗剪验算] ".
//
// Texts are texts, not formats: a "%" in them reaches the host once.

// Whether the message was printed.
bool PrintReportMessage(int level, const char* text);
// Formats, then prints as information of the one report format.
void PrintReportFormatted(int forXml, const char* format, ...) __attribute__((format(printf, 2, 3)));
// A report line of plain report text only.
void PrintTextReportLine(const char* format, ...) __attribute__((format(printf, 1, 2)));
// A report line of XML-like report text only.
void PrintXmlReportLine(const char* format, ...) __attribute__((format(printf, 1, 2)));
// "xml" for XML-like report text, else "txt".
const char* GetReportFileExtension();
