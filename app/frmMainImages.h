#pragma once
// frmMain画像: the hidden form that holds the program's pictures for the
// other windows. It is loaded, never shown.
#include "controls/FormBase.h"

class QLabel;

class frmMain画像 : public FormBase {
public:
    explicit frmMain画像(QWidget* parent = nullptr);

    QLabel* picDummy;
    // The beam page's guide pictures: both ends fixed, fixed at the start
    // (and cantilever), fixed at the end; with (あり) or without (なし) the
    // start-end joint.
    QLabel *pic継手あり, *pic継手なし, *pic継手あり1, *pic継手なし1, *pic継手あり2, *pic継手なし2;
};
