#include "FileFilter.h"

#include <QString>
#include <algorithm>

namespace FileFilter {
namespace {

std::vector<std::string> Split(const std::string& s, char sep)
{
    std::vector<std::string> parts;
    std::string::size_type start = 0;
    while (true) {
        const auto at = s.find(sep, start);
        parts.push_back(s.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) break;
        start = at + 1;
    }
    return parts;
}

std::string Trim(const std::string& s)
{
    const auto b = s.find_first_not_of(' ');
    if (b == std::string::npos) return {};
    const auto e = s.find_last_not_of(' ');
    return s.substr(b, e - b + 1);
}

char32_t Fold(char32_t c)
{
    return (c >= U'A' && c <= U'Z') ? c + (U'a' - U'A') : c;
}

// Windows reads "*.*" as every file, also names without a dot.
bool IsAllFiles(const std::string& pattern)
{
    return pattern == "*.*" || pattern == "*";
}

} // namespace

std::vector<Entry> Parse(const std::string& filter)
{
    std::vector<Entry> entries;
    const std::vector<std::string> parts = Split(filter, '|');
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
        Entry e;
        e.description = parts[i];
        for (const std::string& p : Split(parts[i + 1], ';')) {
            const std::string t = Trim(p);
            if (!t.empty()) e.patterns.push_back(t);
        }
        if (e.description.empty() && e.patterns.empty()) continue;  // the trailing "|"
        entries.push_back(std::move(e));
    }
    return entries;
}

QStringList ToQt(const std::string& filter)
{
    QStringList list;
    for (const Entry& e : Parse(filter)) {
        QStringList patterns;
        for (const std::string& p : e.patterns) {
            if (IsAllFiles(p)) {
                patterns << QStringLiteral("*");
                continue;
            }
            QString q = QString::fromStdString(p);
            q.replace(QLatin1Char(' '), QLatin1Char('?'));  // Qt splits patterns at blanks
            patterns << q;
        }
        if (patterns.isEmpty()) patterns << QStringLiteral("*");
        list << QString::fromStdString(e.description) + QStringLiteral(" (") + patterns.join(QLatin1Char(' '))
                    + QLatin1Char(')');
    }
    return list;
}

std::string Suffix(const Entry& entry)
{
    if (entry.patterns.empty()) return {};
    const std::string& first = entry.patterns.front();
    if (first.size() < 3 || first.compare(0, 2, "*.") != 0) return {};
    const std::string suffix = first.substr(2);
    if (suffix.find_first_of("*?[]. ") != std::string::npos) return {};
    return suffix;
}

std::string SuffixAt(const std::string& filter, int index)
{
    const std::vector<Entry> entries = Parse(filter);
    if (index < 0 || index >= static_cast<int>(entries.size())) return {};
    return Suffix(entries[static_cast<std::size_t>(index)]);
}

std::string WithSuffix(const std::string& name, const std::string& suffix)
{
    if (name.empty() || name.back() == '/' || suffix.empty()) return name;
    const std::string ending = "." + suffix;
    if (name.size() > ending.size()) {
        const std::string tail = name.substr(name.size() - ending.size());
        const bool same = std::equal(tail.begin(), tail.end(), ending.begin(), [](char a, char b) {
            return Fold(static_cast<unsigned char>(a)) == Fold(static_cast<unsigned char>(b));
        });
        if (same && name[name.size() - ending.size() - 1] != '/') return name;
    }
    return name.back() == '.' ? name + suffix : name + ending;
}

std::string TypeName(const Entry& entry)
{
    std::string name = entry.description;
    if (!name.empty() && name.back() == ')') {
        const auto open = name.rfind('(');
        if (open != std::string::npos && open > 0) name = Trim(name.substr(0, open));
    }
    return name;
}

bool MatchPattern(const std::string& pattern, const std::string& fileName)
{
    if (IsAllFiles(pattern)) return true;
    const std::u32string p = QString::fromStdString(pattern).toStdU32String();
    const std::u32string n = QString::fromStdString(fileName).toStdU32String();
    // Greedy walk with one back-tracking point per "*".
    std::size_t pi = 0, ni = 0, starP = std::u32string::npos, starN = 0;
    while (ni < n.size()) {
        if (pi < p.size() && (p[pi] == U'?' || Fold(p[pi]) == Fold(n[ni]))) {
            ++pi;
            ++ni;
        } else if (pi < p.size() && p[pi] == U'*') {
            starP = pi++;
            starN = ni;
        } else if (starP != std::u32string::npos) {
            pi = starP + 1;
            ni = ++starN;
        } else {
            return false;
        }
    }
    while (pi < p.size() && p[pi] == U'*') ++pi;
    return pi == p.size();
}

bool Matches(const std::string& filter, int index, const std::string& fileName)
{
    const std::vector<Entry> entries = Parse(filter);
    if (index < 0 || index >= static_cast<int>(entries.size())) return false;
    for (const std::string& p : entries[static_cast<std::size_t>(index)].patterns)
        if (MatchPattern(p, fileName)) return true;
    return false;
}

} // namespace FileFilter
