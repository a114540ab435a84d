#pragma once
// A shown, active form with a grid of 1200 x 255 twip cells (80 x 17 pixels
// at the offscreen screen's 96 DPI), one fixed row and column, the wrapper's
// editors in their frame, the current-row bar, and another box to take the
// focus away. The form records the wheel turns that reach it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWheelEvent>
#include <memory>
#include <string>
#include <vector>

#include "calc/ProgramCore.h"
#include "controls/zQJEditBox.h"
#include "controls/zQJFlex7.h"
#include "data/modMain.h"
#include "platform/widgets/VSFlexGrid.h"
#include "tests/support/FakeServices.h"

class WheelForm : public QWidget {
public:
    int wheels = 0;

protected:
    void wheelEvent(QWheelEvent* e) override
    {
        ++wheels;
        e->accept();
    }
};

class FlexFixture : public ::testing::Test {
protected:
    static constexpr int32_t kRows = 10;

    void SetUp() override
    {
        form = std::make_unique<WheelForm>();
        form->resize(600, 320);
        grid = new VSFlexGrid(form.get());
        grid->setFrameShape(QFrame::NoFrame);
        grid->SetScrollBars(VSFlexGrid::flexScrollNone);
        grid->setGeometry(0, 0, 480, 200);
        grid->SetCols(5);
        grid->SetFixedRows(1);
        grid->SetFixedCols(1);
        SetRows(kRows);
        for (int32_t c = 0; c < 5; ++c) grid->SetColWidth(c, 1200);
        frame = new QFrame(form.get());
        text = new QLineEdit(frame);
        list = new QComboBox(frame);
        combo = new QComboBox(frame);
        button = new QPushButton(frame);
        other = new QLineEdit(form.get());
        other->setGeometry(0, 260, 120, 22);
        QObject::connect(button, &QPushButton::clicked, [this] { ++buttonClicks; });

        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        form->activateWindow();
        QApplication::setActiveWindow(form.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        grid->setFocus();
    }

    // The usual set-up of an owner: grid first, then the controls.
    void Wire()
    {
        bar = new QFrame(grid->viewport());
        flex.prpFlex(grid);
        flex.prpInputContainer(frame);
        flex.prpInputTextBox(text);
        flex.prpInputComboLst(list);
        flex.prpInputComboCbo(combo);
        flex.prpInputButton(button);
        flex.prpCurrentLine(bar);
        flex.Resize();
        QObject::connect(&flex, &zQJFlex7::Validate, [this](int32_t r, int32_t c, const zQJFlex7Ans& a, bool) {
            validates.push_back({r, c, a});
        });
    }

    void SetRows(int32_t n)
    {
        grid->SetRows(n);
        for (int32_t r = 0; r < n; ++r) grid->SetRowHeight(r, 255);
    }

    // A pixel rectangle in twips (15 per pixel).
    static std::vector<int> Tw(const QRect& r) { return {r.x() * 15, r.y() * 15, r.width() * 15, r.height() * 15}; }

    static void Type(QWidget* w, const std::string& keys)
    {
        for (char c : keys) QTest::keyClick(w, c);
    }

    // The focus widget of an editable combo is the combo.
    static QWidget* Focus() { return QApplication::focusWidget(); }

    struct Validated {
        int32_t row, col;
        zQJFlex7Ans ans;
    };

    FakeServices services;
    ProgramCore program{&services};
    modMain::State& state = program.app;
    zQJFlex7 flex;
    std::unique_ptr<WheelForm> form;
    VSFlexGrid* grid = nullptr;
    QFrame* frame = nullptr;
    QLineEdit* text = nullptr;
    QComboBox* list = nullptr;
    QComboBox* combo = nullptr;
    QPushButton* button = nullptr;
    QFrame* bar = nullptr;
    QLineEdit* other = nullptr;
    int buttonClicks = 0;
    std::vector<Validated> validates;
};
