#pragma once
// A written page's words against the kept list of them, a text file under
// WELKOR_GOLDEN_DIR beside the page's golden picture: one word a line, the
// left and top of its box in points from the paper's top-left corner and
// its text, tab-separated. Every kept word must stand on the page with the
// same text within a point of its place, and the page holds no other word.
// A golden picture lets a changed figure through (a few digits are a few
// dozen pixels of a page); the words do not.
#include <gtest/gtest.h>

#include <QFile>
#include <QString>
#include <QStringList>
#include <cmath>
#include <string>
#include <vector>

#include "support/PdfPages.h"

namespace GoldenWords {

// The page's words in the kept format, in reading order.
inline QString Format(const PdfPages::Page& page)
{
    QString out;
    for (const auto& w : page.words)
        out += QString::number(w.xMin, 'f', 1) + '\t' + QString::number(w.yMin, 'f', 1) + '\t' +
               QString::fromStdString(w.text) + '\n';
    return out;
}

// Writes the page's words, so that a person can look at them beside the
// page and keep them as the new golden list after a deliberate change.
inline bool Write(const PdfPages::Page& page, const QString& file)
{
    QFile f(file);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    return f.write(Format(page).toUtf8()) >= 0;
}

// The words of a kept list; a line that is not "x, y, text" makes it unreadable.
inline bool Parse(const QString& text, std::vector<PdfPages::Word>& words)
{
    words.clear();
    for (const QString& line : text.split('\n', Qt::SkipEmptyParts)) {
        const QStringList part = line.split('\t');
        bool okX = false, okY = false;
        PdfPages::Word w;
        if (part.size() != 3) return false;
        w.xMin = part[0].toDouble(&okX);
        w.yMin = part[1].toDouble(&okY);
        w.text = part[2].toStdString();
        if (!okX || !okY || w.text.empty()) return false;
        words.push_back(w);
    }
    return true;
}

inline std::string Where(const PdfPages::Word& w)
{
    return "\"" + w.text + "\" at " + QString::number(w.xMin, 'f', 1).toStdString() + ", " +
           QString::number(w.yMin, 'f', 1).toStdString() + " pt";
}

// Kept words without their like on the page, and page words left over.
struct Difference {
    std::vector<PdfPages::Word> missing, extra;
};

inline Difference Compare(const std::vector<PdfPages::Word>& kept, const PdfPages::Page& page, double tolerance)
{
    Difference d;
    std::vector<bool> used(page.words.size(), false);
    for (const auto& want : kept) {
        bool found = false;
        for (size_t i = 0; i < page.words.size() && !found; ++i) {
            const auto& w = page.words[i];
            if (used[i] || w.text != want.text) continue;
            if (std::abs(w.xMin - want.xMin) > tolerance || std::abs(w.yMin - want.yMin) > tolerance) continue;
            used[i] = found = true;
        }
        if (!found) d.missing.push_back(want);
    }
    for (size_t i = 0; i < page.words.size(); ++i)
        if (!used[i]) d.extra.push_back(page.words[i]);
    return d;
}

} // namespace GoldenWords

inline testing::AssertionResult MatchesGoldenWords(const PdfPages::Page& page, const QString& goldenFile,
                                                   double tolerance = 1.0)
{
    QFile f(QStringLiteral(WELKOR_GOLDEN_DIR) + goldenFile);
    if (!f.open(QIODevice::ReadOnly)) return testing::AssertionFailure() << "golden words missing: " << goldenFile.toStdString();
    std::vector<PdfPages::Word> kept;
    if (!GoldenWords::Parse(QString::fromUtf8(f.readAll()), kept) || kept.empty())
        return testing::AssertionFailure() << "golden words unreadable: " << goldenFile.toStdString();
    const auto d = GoldenWords::Compare(kept, page, tolerance);
    if (d.missing.empty() && d.extra.empty()) return testing::AssertionSuccess();
    auto failure = testing::AssertionFailure();
    failure << d.missing.size() << " kept words missing, " << d.extra.size() << " words not kept, against "
            << goldenFile.toStdString();
    for (const auto& w : d.missing) failure << "\n  missing " << GoldenWords::Where(w);
    for (const auto& w : d.extra) failure << "\n  not kept " << GoldenWords::Where(w);
    return failure;
}
