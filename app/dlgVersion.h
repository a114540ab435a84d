#pragma once
// dlgバージョン: the product name and version.
#include "controls/FormBase.h"

class QLabel;
class QPushButton;

class dlgバージョン : public FormBase {
public:
    explicit dlgバージョン(QWidget* parent = nullptr);

    QLabel* Label1;
    QLabel* Picture1;
    QPushButton* cmdOK;

    void cmdOK_Click();
};
