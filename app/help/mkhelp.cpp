// Build step: makes the help page (HTML) and the manual (PDF, through the
// program's own print engine) from one short text. Arguments: the text, the
// HTML file, the PDF file. Runs without a display.
#include <QApplication>
#include <QFile>
#include <QString>
#include <QStringList>
#include <cstdio>
#include <vector>

#include "platform/print/VSPrinter.h"

namespace {

// The program the manual belongs to: its footer, and its PDF's creator.
constexpr const char* kProgram = "ウェルコルⅡ工法検討システム4";

struct Block {
    enum Kind { Title, Heading, Text, Item } kind;
    QString text;
};

// "= " title, "== " heading, "- " list item, other lines up to an empty
// line one paragraph; "#" lines are notes.
std::vector<Block> Parse(const QString& source)
{
    std::vector<Block> blocks;
    bool open = false;  // the last block takes further lines
    for (const QString& raw : source.split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        if (line.startsWith(QLatin1Char('#'))) continue;
        if (line.isEmpty()) {
            open = false;
        } else if (line.startsWith(QStringLiteral("== "))) {
            blocks.push_back({Block::Heading, line.mid(3)});
            open = false;
        } else if (line.startsWith(QStringLiteral("= "))) {
            blocks.push_back({Block::Title, line.mid(2)});
            open = false;
        } else if (line.startsWith(QStringLiteral("- "))) {
            blocks.push_back({Block::Item, line.mid(2)});
            open = true;
        } else if (open) {
            blocks.back().text += line;
        } else {
            blocks.push_back({Block::Text, line});
            open = true;
        }
    }
    return blocks;
}

QString Escaped(const QString& s) { return s.toHtmlEscaped(); }

QString Html(const std::vector<Block>& blocks)
{
    QString title;
    QString body;
    bool inList = false;
    for (const Block& b : blocks) {
        if (inList && b.kind != Block::Item) {
            body += QStringLiteral("</ul>\n");
            inList = false;
        }
        switch (b.kind) {
        case Block::Title:
            title = b.text;
            body += QStringLiteral("<h1>%1</h1>\n").arg(Escaped(b.text));
            break;
        case Block::Heading:
            body += QStringLiteral("<h2>%1</h2>\n").arg(Escaped(b.text));
            break;
        case Block::Text:
            body += QStringLiteral("<p>%1</p>\n").arg(Escaped(b.text));
            break;
        case Block::Item:
            if (!inList) body += QStringLiteral("<ul>\n");
            inList = true;
            body += QStringLiteral("<li>%1</li>\n").arg(Escaped(b.text));
            break;
        }
    }
    if (inList) body += QStringLiteral("</ul>\n");
    return QStringLiteral("<!DOCTYPE html>\n<html lang=\"ja\">\n<head>\n<meta charset=\"utf-8\">\n<title>%1</title>\n"
                          "<style>\nbody { font-family: sans-serif; max-width: 46em; margin: 2em auto; "
                          "line-height: 1.7; padding: 0 1em; }\n"
                          "h1 { font-size: 1.5em; border-bottom: 2px solid #2a5caa; }\n"
                          "h2 { font-size: 1.15em; margin-top: 1.6em; color: #2a5caa; }\n"
                          "</style>\n</head>\n<body>\n%2</body>\n</html>\n")
        .arg(Escaped(title), body);
}

// Characters that may not begin a line.
bool NoLineStart(QChar c) { return QStringLiteral("、。，．）」』】〕ー？！・：").contains(c); }

// The pieces a line may break between: every Japanese character, and whole
// runs of Latin letters, digits and signs ("Welkor3.ini", "OK").
QStringList Pieces(const QString& text)
{
    QStringList pieces;
    for (const QChar c : text) {
        const bool latin = c.unicode() > 0x20 && c.unicode() < 0x7F;
        if (latin && !pieces.isEmpty() && !pieces.back().isEmpty()) {
            const QChar last = pieces.back().back();
            if (last.unicode() > 0x20 && last.unicode() < 0x7F) {
                pieces.back() += c;
                continue;
            }
        }
        pieces << QString(c);
    }
    return pieces;
}

// The text broken into lines no wider than width (twips) in the printer's
// current font.
QStringList Wrap(const VSPrinter& p, const QString& text, double width)
{
    QStringList lines;
    QString line;
    for (const QString& piece : Pieces(text)) {
        const QString longer = line + piece;
        if (!line.isEmpty() && p.TextWidth(longer.toStdString()) > width && !NoLineStart(piece.front())) {
            lines << line;
            line = piece.trimmed().isEmpty() ? QString() : piece;
        } else {
            line = longer;
        }
    }
    if (!line.isEmpty()) lines << line;
    return lines;
}

void Lines(VSPrinter& p, const QStringList& lines, double firstX, double restX)
{
    for (qsizetype i = 0; i < lines.size(); ++i) {
        p.CurrentX(i == 0 ? firstX : restX);
        p.Paragraph(lines[i].toStdString());
    }
}

bool Pdf(const std::vector<Block>& blocks, const QString& path)
{
    VSPrinter p;
    p.DocProgram(kProgram);
    p.MarginLeft(1440);
    p.MarginRight(1440);
    p.MarginTop(1440);
    p.MarginBottom(1440);
    p.FooterParts("", kProgram, "");
    p.StartDoc();
    const double left = p.MarginLeft();
    const double width = p.PageWidth() - p.MarginLeft() - p.MarginRight();
    bool afterItem = false;
    for (const Block& b : blocks) {
        const bool item = b.kind == Block::Item;
        if (afterItem && !item) p.CurrentY(p.CurrentY() + 120);
        afterItem = item;
        switch (b.kind) {
        case Block::Title:
            p.FontName("ＭＳ ゴシック");
            p.FontSize(16);
            p.FontBold(true);
            Lines(p, Wrap(p, b.text, width), left, left);
            p.CurrentY(p.CurrentY() + 360);
            break;
        case Block::Heading:
            p.FontName("ＭＳ ゴシック");
            p.FontSize(12);
            p.FontBold(true);
            p.CurrentY(p.CurrentY() + 240);
            Lines(p, Wrap(p, b.text, width), left, left);
            p.CurrentY(p.CurrentY() + 120);
            break;
        case Block::Text:
            p.FontName("ＭＳ 明朝");
            p.FontSize(10.5);
            p.FontBold(false);
            // A paragraph starts one full-width space in, as Japanese text does.
            Lines(p, Wrap(p, QStringLiteral("　") + b.text, width), left, left);
            p.CurrentY(p.CurrentY() + 120);
            break;
        case Block::Item: {
            p.FontName("ＭＳ 明朝");
            p.FontSize(10.5);
            p.FontBold(false);
            const QString bullet = QStringLiteral("・");
            const double indent = 200;
            const double hang = p.TextWidth(bullet.toStdString());
            QStringList lines = Wrap(p, b.text, width - indent - hang);
            if (!lines.isEmpty()) lines[0] = bullet + lines[0];
            Lines(p, lines, left + indent, left + indent + hang);
            p.CurrentY(p.CurrentY() + 60);
            break;
        }
        }
    }
    p.EndDoc();
    return p.ExportPdf(path.toStdString());
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: welkor_mkhelp TEXT HTML PDF\n");
        return 2;
    }
    QFile in(QString::fromLocal8Bit(argv[1]));
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    const std::vector<Block> blocks = Parse(QString::fromUtf8(in.readAll()));

    QFile html(QString::fromLocal8Bit(argv[2]));
    if (!html.open(QIODevice::WriteOnly | QIODevice::Truncate) || html.write(Html(blocks).toUtf8()) < 0) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    html.close();
    if (!Pdf(blocks, QString::fromLocal8Bit(argv[3]))) {
        std::fprintf(stderr, "cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
