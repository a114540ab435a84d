#pragma once
// frmMain画像: the hidden form that holds the program's pictures for the
// other windows. It is loaded, never shown.
#include "controls/FormBase.h"

class QLabel;

class frmMain画像 : public FormBase {
public:
    explicit frmMain画像(QWidget* parent = nullptr);

    QLabel* picDummy;
};
