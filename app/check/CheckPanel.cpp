// The check panel's boxes as designed: the judgement frame, and the
// judgements and capacities that stand in the opening page's force frame.
#include "CheckPanel.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "PanelTones.h"
#include "app/DesignKit.h"
#include "check/PanelColor.h"
#include "check/TextLines.h"
#include "check/WholeNumberBox.h"

namespace {

// A result box: the check writes it, the user only reads it, so Tab
// passes it by, as Enter does.
QLineEdit* ResultBox(QWidget* parent, const char* name, int width)
{
    using DesignKit::Named;
    auto* e = Named(new QLineEdit(parent), name);
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    e->setFixedWidth(width);
    return e;
}

constexpr int kJudgeWidth = 34;   // "OK", "NG"

} // namespace

std::array<QLineEdit*, 9> CheckPanel::Capacities() const
{
    return {txtMalh, txtMalhf, txtQalh, txtMash, txtMashf, txtQash, txtMuh, txtMuhf, txtQuh};
}

std::array<QLineEdit*, 5> CheckPanel::Judges() const
{
    return {txtJudgeLong, txtJudgeShort1, txtJudgeShort2, txtJudgeULT1, txtJudgeULT2};
}

QLineEdit* CheckPanel::DesignJudgeBox(int row, QWidget* content)
{
    QLineEdit** judges[] = {&txtJudgeLong, &txtJudgeShort1, &txtJudgeShort2, &txtJudgeULT1, &txtJudgeULT2};
    static const char* const kNames[] = {"txtJudgeLong", "txtJudgeShort1", "txtJudgeShort2", "txtJudgeULT1",
                                         "txtJudgeULT2"};
    QLineEdit* box = ResultBox(content, kNames[row], kJudgeWidth);
    PanelTones::SetJudgeColor(box, 0);
    return *judges[row] = box;
}

QLineEdit* CheckPanel::DesignCapacityBox(int index, QWidget* content)
{
    using DesignKit::kNumberWidth;
    QLineEdit** capacities[] = {&txtMalh, &txtMalhf, &txtQalh, &txtMash, &txtMashf,
                                &txtQash, &txtMuh,   &txtMuhf, &txtQuh};
    static const char* const kNames[] = {"txtMalh", "txtMalhf", "txtQalh", "txtMash", "txtMashf",
                                         "txtQash", "txtMuh",   "txtMuhf", "txtQuh"};
    QLineEdit* box = ResultBox(content, kNames[index], kNumberWidth);
    WholeNumberBox::Keep(box);
    return *capacities[index] = box;
}

// The judgement of the opening, the ratios and the admissible ranges.
QWidget* CheckPanel::DesignJudgeFrame(QWidget* content)
{
    using DesignKit::Named, DesignKit::Button, DesignKit::Group, DesignKit::TextLabel;
    QGridLayout* g = nullptr;
    fra判定 = Group(content, "fra判定", "判定", g);
    g->setVerticalSpacing(1);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);
    static const char* const kCaptions[] = {"d/D = ", "納まり", "幅厚比", "総合判定", "d/Drc = "};
    static const char* const kCaptionNames[] = {"lbl判定_0", "lbl判定_1", "lbl判定_2", "lbl判定_3", "lbl判定_4"};
    for (std::size_t i = 0; i < 5; ++i) lbl判定[i] = Named(TextLabel(content, kCaptions[i]), kCaptionNames[i]);
    txt判定 = ResultBox(content, "txt判定", 96);
    txt収まり = ResultBox(content, "txt収まり", 96);
    txt幅厚比 = ResultBox(content, "txt幅厚比", 96);
    txt仮型式 = ResultBox(content, "txt仮型式", 96);
    lbl仮型式 = Named(TextLabel(content, "仮型式"), "lbl仮型式");
    txtdD = ResultBox(content, "txtdD", 96);
    txtdDrc = ResultBox(content, "txtdDrc", 96);
    g->addWidget(lbl判定[3], 0, 0);
    g->addWidget(txt判定, 0, 1);
    g->addWidget(lbl判定[1], 0, 2);
    g->addWidget(txt収まり, 0, 3);
    g->addWidget(lbl判定[2], 1, 0);
    g->addWidget(txt幅厚比, 1, 1);
    g->addWidget(lbl仮型式, 1, 2);
    g->addWidget(txt仮型式, 1, 3);
    g->addWidget(lbl判定[0], 2, 0);
    g->addWidget(txtdD, 2, 1);
    g->addWidget(lbl判定[4], 2, 2);
    g->addWidget(txtdDrc, 2, 3);

    txteMax = Named(new QLineEdit(content), "txteMax");
    txteMax->setReadOnly(true);
    txtLhMin = Named(new QPlainTextEdit(content), "txtLhMin");
    txtLhMin->setReadOnly(true);
    txtLhMin->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtLhMin->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Two whole lines: a start-end joint gives a range on each side of it.
    txtLhMin->setFixedHeight(TextLines::Height(*txtLhMin, 2));
    // The re-selection button beside the caption: the chart then shows
    // below the panel without scrolling.
    g->addWidget(TextLabel(content, "梁天端から孔中心までの設置可能範囲"), 3, 0, 1, 3);
    g->addWidget(txteMax, 4, 0, 1, 4);
    g->addWidget(TextLabel(content, "梁端部から孔中心までの最小距離"), 5, 0, 1, 4);
    g->addWidget(txtLhMin, 6, 0, 1, 4);

    for (QWidget* box : {txt判定, txt収まり, txt幅厚比, txtdD, txteMax})
        PanelTones::SetJudgeColor(box, 0);
    PanelColor::SetBack(txtdDrc, PanelColor::kButtonFace);  // S beams have no RC depth
    PanelTones::SetJudgeColor(txtLhMin, 0);
    cmd再引当 = Button(content, "cmd再引当_1", "ウェルコル再引当");
    g->addWidget(cmd再引当, 3, 3, Qt::AlignRight);
    return fra判定;
}
