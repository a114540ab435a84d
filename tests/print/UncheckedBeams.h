#pragma once
// Beams of a report fixture whose openings were never checked: 2FL's G2
// (span 6000, its opening without a diameter) and the default beam G8 of a
// new floor 4FL (no span, no diameter, as a new floor starts); and the
// report of some beams as paper, read back word by word.
#include <gtest/gtest.h>

#include <QDir>
#include <QString>
#include <QTemporaryDir>
#include <cstdint>
#include <vector>

#include "calc/modDummy.h"
#include "common/List1.h"
#include "data/GirderRecord.h"
#include "data/SleeveRecord.h"
#include "tests/support/KeptFolder.h"
#include "tests/support/PdfPages.h"
#include "tests/support/StrictPdf.h"

template <class Report>
class UncheckedBeams : public Report {
protected:
    void SetUp() override
    {
        Report::SetUp();
        G2 = this->AddBeam(this->floor2, "G2", "X3", 1, 0, "400", 6000, 1);
        this->AddOpening(G2, 0, 3000, 0, 0);
        GirderRecord g;
        SleeveRecord s;
        modDummy::AddDefaultGirder(g, s, this->AddFloor("4FL"));
        this->store().GetGirder(g.GirID, g, 0);
        g.Name = "G8";
        this->store().SetGirder(g, false);
        G8 = g.GirID;
    }

    // The report of these beams as paper: the words of every page.
    std::vector<PdfPages::Page> Paper(const List1<int32_t>& ids, const QString& name)
    {
        this->Print(ids);
        EXPECT_TRUE(this->vs.DocFinished());
        const QString keep = KeptFolder();
        const QString folder = keep.isEmpty() ? tmp_.path() : keep;
        EXPECT_TRUE(QDir().mkpath(folder));
        const QString pdf = folder + "/" + name;
        EXPECT_TRUE(this->vs.ExportPdf(pdf.toStdString()));
        EXPECT_STRICT_PDF(pdf);
        return PdfPages::ReadPages(pdf);
    }

    int32_t G2 = 0, G8 = 0;
    QTemporaryDir tmp_;
};
