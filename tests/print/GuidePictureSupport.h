#pragma once
// The selection guide's pictures on a recording engine: the keys of the
// image list with their pixel sizes, drawing one picture on a page of its
// own, and running poppler-utils on the PDF.
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QProcess>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <string>
#include <variant>

#include "platform/print/PrintFont.h"
#include "platform/print/PrintPage.h"
#include "support/PdfPages.h"

namespace GuidePictureTest {

struct Key {
    const char* key;
    int32_t w, h;  // pixels
    bool figure;
};

// The image list's keys and sizes, in its order.
inline constexpr std::array<Key, 43> kKeys{{
    {"Com_e1", 380, 115, false},
    {"Com_e2", 217, 111, false},
    {"Com_e3", 226, 111, false},
    {"Com_I", 340, 114, false},
    {"Com_LhVer1", 347, 122, false},
    {"Com_Lh", 347, 122, false},
    {"Com_Mdl", 458, 128, false},
    {"Com_Mdl_Judge", 1059, 129, false},
    {"Com_Mds", 768, 132, false},
    {"Com_Mds_Judge", 1064, 130, false},
    {"Com_Mdu", 511, 118, false},
    {"Com_Mdu_Judge_AB", 1056, 170, false},
    {"Com_Mdu_Judge_JCSM", 1055, 155, false},
    {"Com_Mue", 536, 124, false},
    {"Com_Qale", 232, 113, false},
    {"Com_Qdl", 214, 121, false},
    {"Com_Qds", 289, 115, false},
    {"Com_Qdu", 289, 109, false},
    {"Com_Qk'", 277, 104, false},
    {"Com_Qk''", 270, 119, false},
    {"Com_Qm'", 320, 124, false},
    {"Com_Qm''", 249, 114, false},
    {"Com_Que", 197, 120, false},
    {"Com_X1", 196, 107, false},
    {"Com_Ze", 344, 104, false},
    {"Draft1_AB", 943, 501, true},
    {"Draft1_JCSM", 1097, 741, true},
    {"Draft2", 616, 745, true},
    {"Draft3_K", 1816, 522, true},
    {"Draft3_O", 1816, 522, true},
    {"Draft3_S", 1816, 522, true},
    {"K_Long", 1428, 215, true},
    {"K_Mdl", 218, 116, false},
    {"K_Qdl", 197, 75, false},
    {"K_w", 654, 137, false},
    {"O_Long", 1490, 302, true},
    {"O_Short", 1535, 314, true},
    {"O_Ult", 1341, 368, true},
    {"O_w", 871, 123, false},
    {"S_Long", 1539, 261, true},
    {"S_Mdl", 292, 123, false},
    {"S_Qdl", 217, 120, false},
    {"S_w", 731, 144, false},
}};

using PdfPages::RunTool;

// Where a recorded step puts ink, in twips: a text's glyphs (unturned
// texts), a line or outline with half its pen, a filled shape's outline.
inline QRectF InkOf(const PrintOps::Op& op)
{
    const auto widened = [](QRectF r, const QPen& pen) {
        const double half = pen.style() == Qt::NoPen ? 0 : pen.widthF() / 2;
        return r.normalized().adjusted(-half, -half, half, half);
    };
    if (const auto* t = std::get_if<PrintOps::Text>(&op)) {
        const QRectF ink = QFontMetricsF(t->font).tightBoundingRect(t->text);
        return ink.translated(t->topLeft + t->offset + QPointF(0, t->ascent));
    }
    if (const auto* l = std::get_if<PrintOps::Line>(&op)) {
        // Flat ends: the pen's width across the line only.
        const QLineF n = l->line.normalVector().unitVector();
        const QPointF half = (n.p2() - n.p1()) * (l->pen.widthF() / 2);
        const QPolygonF corners{{l->line.p1() + half, l->line.p1() - half, l->line.p2() + half, l->line.p2() - half}};
        return l->line.length() > 0 ? corners.boundingRect() : QRectF();
    }
    if (const auto* r = std::get_if<PrintOps::Rect>(&op)) return widened(r->rect, r->pen);
    if (const auto* e = std::get_if<PrintOps::Ellipse>(&op)) return widened(e->rect, e->pen);
    if (const auto* g = std::get_if<PrintOps::Polygon>(&op)) return widened(g->points.boundingRect(), g->pen);
    if (const auto* p = std::get_if<PrintOps::Picture>(&op)) return p->target;
    return {};
}

inline QRectF InkOf(const PrintPage& page)
{
    QRectF all;
    for (const auto& op : page.Ops) all = all.united(InkOf(op));
    return all;
}

}  // namespace GuidePictureTest
