#pragma once
// Reading a written PDF back as a person holding the paper would (and, before
// poppler reads it, as the strict reader does: StrictPdf.h): the words
// of every page with their boxes (pdftotext -bbox, points from the top-left
// corner of the paper), and the page-layout rules every report keeps: no word
// nearer than 5 mm to an edge of the paper, no two words over each other.
// Also, on the recorded document, the table texts that their cell cuts and
// the lines, frames and pictures that come nearer than 5 mm to an edge.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QFontMetricsF>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "platform/print/VSPrinter.h"
#include "StrictPdf.h"

namespace PdfPages {

namespace detail {

// Every PDF handed to a poppler tool is also read by the strict reader:
// poppler repairs what qpdf reports. A damaged file fails each test that
// reads it, once.
inline void CheckStrictly(const QString& program, const QStringList& args)
{
    static const QStringList readers = {"pdftotext", "pdfinfo", "pdftoppm", "pdffonts", "pdfimages", "pdftocairo"};
    if (!readers.contains(program)) return;
    static std::set<std::string> told;
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string name = test ? std::string(test->test_suite_name()) + "." + test->name() : std::string();
    for (const QString& arg : args) {
        if (!arg.endsWith(".pdf", Qt::CaseInsensitive) || !QFileInfo(arg).isFile()) continue;
        const std::string problems = StrictPdf::Problems(arg);
        if (!problems.empty() && told.insert(name + "\n" + problems).second)
            ADD_FAILURE() << "not a whole PDF: " << problems;
    }
}

} // namespace detail

inline std::string RunTool(const QString& program, const QStringList& args)
{
    detail::CheckStrictly(program, args);
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return "(failed: " + program.toStdString() + ")";
    return QString::fromUtf8(p.readAllStandardOutput()).toStdString();
}

// What the file tells of itself, as pdfinfo reads it: "Title", "Creator",
// "Producer", "CreationDate" (ISO dates)… to their values.
inline std::map<std::string, std::string> Info(const QString& pdf)
{
    std::map<std::string, std::string> entries;
    for (const QString& line : QString::fromStdString(RunTool("pdfinfo", {"-isodates", pdf})).split('\n')) {
        const qsizetype colon = line.indexOf(':');
        if (colon > 0) entries[line.left(colon).toStdString()] = line.mid(colon + 1).trimmed().toStdString();
    }
    return entries;
}

// The text of one page (1-based) in reading layout.
inline std::string PageText(const QString& pdf, int page)
{
    return RunTool("pdftotext", {"-enc", "UTF-8", "-layout", "-f", QString::number(page), "-l",
                                 QString::number(page), pdf, "-"});
}

constexpr double kPointsPerMm = 72.0 / 25.4;

struct Word {
    int page = 0;  // 1-based
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;  // points
    std::string text;
};

struct Page {
    double width = 0, height = 0;  // points
    std::vector<Word> words;
};

namespace detail {

inline double Attribute(const QString& tag, const QString& name)
{
    const QString key = name + "=\"";
    const auto at = tag.indexOf(key);
    if (at < 0) return 0;
    const auto start = at + key.size();
    const auto end = tag.indexOf('"', start);
    bool ok = false;
    const double v = tag.mid(start, end - start).toDouble(&ok);
    return ok ? v : 0;
}

inline QString Unescape(QString s)
{
    s.replace("&lt;", "<").replace("&gt;", ">").replace("&quot;", "\"").replace("&apos;", "'");
    return s.replace("&amp;", "&");
}

} // namespace detail

// Every page of the document with its words; empty when poppler fails.
inline std::vector<Page> ReadPages(const QString& pdf)
{
    const QString html = QString::fromStdString(RunTool("pdftotext", {"-enc", "UTF-8", "-bbox", pdf, "-"}));
    std::vector<Page> pages;
    qsizetype at = 0;
    while (true) {
        const auto pageTag = html.indexOf("<page ", at);
        const auto wordTag = html.indexOf("<word ", at);
        if (pageTag < 0 && wordTag < 0) break;
        if (pageTag >= 0 && (wordTag < 0 || pageTag < wordTag)) {
            const auto close = html.indexOf('>', pageTag);
            const QString tag = html.mid(pageTag, close - pageTag);
            pages.push_back({detail::Attribute(tag, "width"), detail::Attribute(tag, "height"), {}});
            at = close + 1;
            continue;
        }
        const auto close = html.indexOf('>', wordTag);
        const auto end = html.indexOf("</word>", close);
        if (close < 0 || end < 0 || pages.empty()) break;
        const QString tag = html.mid(wordTag, close - wordTag);
        Word w;
        w.page = static_cast<int>(pages.size());
        w.xMin = detail::Attribute(tag, "xMin");
        w.yMin = detail::Attribute(tag, "yMin");
        w.xMax = detail::Attribute(tag, "xMax");
        w.yMax = detail::Attribute(tag, "yMax");
        w.text = detail::Unescape(html.mid(close + 1, end - close - 1)).toStdString();
        pages.back().words.push_back(w);
        at = end + 7;
    }
    return pages;
}

inline std::string Describe(const Word& w)
{
    auto mm = [](double pt) { return QString::number(pt / kPointsPerMm, 'f', 1).toStdString(); };
    return "p" + QString::number(w.page).toStdString() + " \"" + w.text + "\" at x " + mm(w.xMin) + "-" + mm(w.xMax) + " mm, y " +
           mm(w.yMin) + "-" + mm(w.yMax) + " mm";
}

// Words whose box comes nearer than mm to any edge of their paper.
inline std::vector<Word> WordsNearEdge(const std::vector<Page>& pages, double mm = 5.0)
{
    const double m = mm * kPointsPerMm;
    std::vector<Word> out;
    for (const auto& p : pages)
        for (const auto& w : p.words)
            if (w.xMin < m || w.yMin < m || w.xMax > p.width - m || w.yMax > p.height - m) out.push_back(w);
    return out;
}

// Pairs of words of one page whose boxes overlap by more than tolerance
// points both across and down (line boxes of a text set solid touch).
inline std::vector<std::pair<Word, Word>> OverlappingWords(const std::vector<Page>& pages, double tolerance = 0.5)
{
    std::vector<std::pair<Word, Word>> out;
    for (const auto& p : pages)
        for (size_t i = 0; i < p.words.size(); ++i)
            for (size_t j = i + 1; j < p.words.size(); ++j) {
                const Word& a = p.words[i];
                const Word& b = p.words[j];
                const double across = std::min(a.xMax, b.xMax) - std::max(a.xMin, b.xMin);
                const double down = std::min(a.yMax, b.yMax) - std::max(a.yMin, b.yMin);
                if (across > tolerance && down > tolerance) out.push_back({a, b});
            }
    return out;
}

// Texts on a recorded page that their table cell cuts: the line runs past
// its clip rectangle by more than tolerance twips.
struct CutText {
    int page = 0;
    std::string text;
    double width = 0, room = 0;  // twips
};

inline std::vector<CutText> CutTexts(const VSPrinter& vs, double tolerance = 15)
{
    std::vector<CutText> out;
    for (int page = 1; page <= vs.PageCount(); ++page)
        for (const auto& op : vs.Pages()[static_cast<size_t>(page - 1)].Ops) {
            const auto* t = std::get_if<PrintOps::Text>(&op);
            if (!t || !t->clip || t->angle != 0 || t->text.trimmed().isEmpty()) continue;
            const double left = t->topLeft.x() + t->offset.x();
            const double width = QFontMetricsF(t->font).horizontalAdvance(t->text);
            if (left < t->clip->left() - tolerance || left + width > t->clip->right() + tolerance)
                out.push_back({page, t->text.toStdString(), width, t->clip->width()});
        }
    return out;
}

// A drawing (line, frame, circle, polygon, picture) of a recorded page whose
// ink, half its pen's width included, comes nearer than mm to an edge.
struct InkNearEdge {
    int page = 0;
    std::string kind;
    double left = 0, top = 0, right = 0, bottom = 0;  // twips
};

inline std::string Describe(const InkNearEdge& i)
{
    auto mm = [](double tw) { return QString::number(tw / 56.7, 'f', 1).toStdString(); };
    return "p" + QString::number(i.page).toStdString() + " " + i.kind + " at x " + mm(i.left) + "-" + mm(i.right) +
           " mm, y " + mm(i.top) + "-" + mm(i.bottom) + " mm";
}

inline std::vector<InkNearEdge> DrawingsNearEdge(const VSPrinter& vs, double mm = 5.0)
{
    const double m = mm * 1440.0 / 25.4;
    std::vector<InkNearEdge> out;
    for (int page = 1; page <= vs.PageCount(); ++page) {
        const PrintPage& p = vs.Pages()[static_cast<size_t>(page - 1)];
        for (const auto& op : p.Ops) {
            QRectF box;
            double pen = 0;
            std::string kind;
            if (const auto* l = std::get_if<PrintOps::Line>(&op)) {
                box = QRectF(l->line.p1(), l->line.p2()).normalized();
                pen = l->pen.widthF();
                kind = "line";
            } else if (const auto* r = std::get_if<PrintOps::Rect>(&op)) {
                box = r->rect.normalized();
                pen = r->pen.style() == Qt::NoPen ? 0 : r->pen.widthF();
                kind = "frame";
            } else if (const auto* e = std::get_if<PrintOps::Ellipse>(&op)) {
                box = e->rect.normalized();
                pen = e->pen.style() == Qt::NoPen ? 0 : e->pen.widthF();
                kind = "circle";
            } else if (const auto* g = std::get_if<PrintOps::Polygon>(&op)) {
                box = g->points.boundingRect();
                pen = g->pen.style() == Qt::NoPen ? 0 : g->pen.widthF();
                kind = "polygon";
            } else if (const auto* pic = std::get_if<PrintOps::Picture>(&op)) {
                box = pic->target.normalized();
                kind = "picture";
            } else {
                continue;
            }
            const double half = std::max(pen, 1.0) / 2.0;  // a cosmetic pen still inks
            const double left = box.left() - half, top = box.top() - half;
            const double right = box.right() + half, bottom = box.bottom() + half;
            if (left < m || top < m || right > p.Width() - m || bottom > p.Height() - m)
                out.push_back({page, kind, left, top, right, bottom});
        }
    }
    return out;
}

} // namespace PdfPages
