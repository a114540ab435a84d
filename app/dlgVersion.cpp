/*
 * Builds a small fixed-size about box with a logo, two lines of text and one button that closes
 * it.
 */
#include "dlgVersion.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "Pictures.h"
#include "controls/Guarded.h"

dlgバージョン::dlgバージョン(QWidget* parent)
    : FormBase("dlgバージョン", parent), Label1(new QLabel(this)), Picture1(new QLabel(this)),
      cmdOK(new QPushButton(QStringLiteral("&OK"), this))
{
    SetBorderStyle(3);
    SetCaption("バージョン情報");
    Label1->setText(QStringLiteral("ウェルコルⅡ工法検討システム Ver4.03.12"));
    Picture1->setPixmap(Pictures::Logo(64));
    Picture1->setFixedSize(64, 64);
    auto* note = new QLabel(QStringLiteral("鉄骨梁ウェブの貫通孔補強リングの選定と検討"), this);
    cmdOK->setMinimumWidth(90);

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(16, 16, 16, 12);
    layout->setHorizontalSpacing(16);
    // The logo spans both text rows; the button gets a row of its own across both columns.
    layout->addWidget(Picture1, 0, 0, 2, 1, Qt::AlignTop);
    layout->addWidget(Label1, 0, 1);
    layout->addWidget(note, 1, 1);
    layout->addWidget(cmdOK, 2, 0, 1, 2, Qt::AlignRight);
    // Taken once the layout is filled, so the hint counts the widgets; 380 by 150 is the least
    // size.
    setFixedSize(sizeHint().expandedTo(QSize(380, 150)));

    connect(cmdOK, &QPushButton::clicked, this, [this] { Guard::Run([&] { cmdOK_Click(); }); });
    // The one button also serves as the form's cancel button.
    SetCancelButton(cmdOK);
}

void dlgバージョン::cmdOK_Click() { Unload(); }
