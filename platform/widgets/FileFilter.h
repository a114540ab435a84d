#pragma once
// The original's file-dialog filter, "description|pattern|description|
// pattern|", for Qt's file dialogs. Patterns of one entry are separated by
// ";" as on Windows. Names match without regard to letter case, as they did
// there: "*.WKR" finds "a.WKR" and "b.wkr".
#include <string>
#include <vector>

#include <QStringList>

namespace FileFilter {

struct Entry {
    std::string description;
    std::vector<std::string> patterns;  // "*.WKR"; "*.*" stands for every file
};

// The pairs in order; a description without a pattern is dropped.
std::vector<Entry> Parse(const std::string& filter);

// One Qt name filter per entry, "description (patterns)", the patterns as
// given: Qt's own file dialog matches them in any letter case, and a save
// dialog takes the first pattern's suffix into the name when its type is
// chosen, so a pattern must be a plain one. Use it with
// QFileDialog::HideNameFilterDetails to show the description alone. Empty
// for an empty filter.
QStringList ToQt(const std::string& filter);

// The extension a name saved as this entry's type gets ("WKR" for "*.WKR"):
// that of its first pattern, "" when it names none ("*.*", "*", "a*").
std::string Suffix(const Entry& entry);

// The extension of the type at index of the filter, counted from 0 as in
// ToQt's list; "" out of range.
std::string SuffixAt(const std::string& filter, int index);

// The one rule for a name typed into a file dialog of a type with the
// extension suffix ("WKR"): a name ending in "." and the suffix, in any
// letter case, stays as typed; any other gets ".WKR" added, so that the
// type's dialogs list the file ("proj3.txt" becomes "proj3.txt.WKR", "a."
// becomes "a.WKR"). A save takes the name so; an open looks for it so when
// the name alone names no file. An empty name, a folder (ending in "/") or
// no suffix: unchanged.
std::string WithSuffix(const std::string& name, const std::string& suffix);

// The description without the patterns it shows at its end: "PDFファイル"
// for "PDFファイル (*.pdf)". The name of the type where files are listed.
std::string TypeName(const Entry& entry);

// Whether the file name (no folder) matches the entry at index, counted from
// 0 as in ToQt's list. False for an index out of range.
bool Matches(const std::string& filter, int index, const std::string& fileName);

// Wildcard match of one pattern ("*", "?"), ASCII letters folded; "?" is one
// character, not one byte.
bool MatchPattern(const std::string& pattern, const std::string& fileName);

} // namespace FileFilter
