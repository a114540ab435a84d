#pragma once
// A shown grid of known client size: no frame and no scroll bars, 300 x 180
// pixels, that is 4500 x 2700 twips at the offscreen screen's 96 DPI.
#include <gtest/gtest.h>

#include <memory>

#include "common/zQJComProc.h"
#include "platform/ui/Twips.h"
#include "platform/widgets/VSFlexGrid.h"

class GridFixture : public testing::Test {
protected:
    void SetUp() override
    {
        grid = std::make_unique<VSFlexGrid>();
        grid->setFrameShape(QFrame::NoFrame);
        grid->SetScrollBars(VSFlexGrid::flexScrollNone);
        grid->resize(300, 180);
        grid->show();
        ASSERT_DOUBLE_EQ(Twips::PerPixelY(grid.get()), 15.0);
        ASSERT_DOUBLE_EQ(Twips::PerPixelX(grid.get()), 15.0);
    }

    // Two fixed caption rows, one fixed column, 20 rows of 270 twips.
    void MakeList(int32_t rows = 20, int32_t cols = 4)
    {
        grid->SetCols(cols);
        grid->SetFixedRows(2);
        grid->SetFixedCols(1);
        grid->SetRows(rows);
        for (int32_t r = 0; r < rows; ++r) grid->SetTextMatrix(r, 1, "r" + std::to_string(r));
    }

    std::unique_ptr<VSFlexGrid> grid;
};
