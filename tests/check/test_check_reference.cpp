// The check panel on the reference beam with the real engine and the
// shipped catalogue, reached as the user reaches it; and pictures of page 2
// for a look by eye.
#include <QDir>
#include <QGroupBox>
#include <QScrollArea>
#include <QTemporaryDir>

#include "CheckFixture.h"
#include "calc/HoleEngine.h"
#include "check/MQChartBox.h"
#include "platform/widgets/TabStrip.h"
#include "tests/support/KeptFolder.h"

namespace {

// H-400x200x8x13 rolled, span 6000, the new beam's loading; the opening of
// diameter 150 at Lh 1500, its centre at mid-depth.
void ReferenceBeam(GirderRecord& g)
{
    g.Series = 1;
    g.Size = "400*200*8*13";
    g.Span = 6000;
    g.GirType = 0;
}

class Pictures {
public:
    // Every picture into a temporary folder; those kept also into
    // WELKOR_KEEP_SAMPLES when it names a folder.
    void Save(QWidget* page, const QString& name, bool keep)
    {
        const QImage picture = page->grab().toImage();
        ASSERT_FALSE(picture.isNull());
        ASSERT_TRUE(tmp_.isValid());
        EXPECT_TRUE(picture.save(tmp_.path() + "/" + name, "PNG"));
        const QString folder = KeptFolder();
        if (!keep || folder.isEmpty()) return;
        QDir().mkpath(folder);
        EXPECT_TRUE(picture.save(folder + "/" + name, "PNG"));
    }

private:
    QTemporaryDir tmp_;
};

} // namespace

TEST_F(CheckPanelTest, ReferenceBeamWithTheRealEngine)
{
    w->Editor.SetEngine(HoleEngine::Real());
    EditBeam([&](GirderRecord& g) { ReferenceBeam(g); });
    w->RefreshGirList("");
    const int32_t beamRow = w->FindGirderRow(StoredBeam().GirID);
    const int32_t openingRow = w->FindSleeveRow(OpeningId());
    SelectRowByCode(beamRow);
    ClickCell(openingRow, 7);
    ASSERT_EQ(grid().Row(), openingRow);
    EXPECT_TRUE(Texts().empty());

    EXPECT_EQ(Entries(), (std::vector<std::string>{"150J", "150C", "150S", "150M"}));
    EXPECT_EQ(w->Opening().cboWelkorType->currentText().toStdString(), "150J");
    EXPECT_EQ(StoredOpening(OpeningId()).WelkorName, "150J");
    EXPECT_EQ(Text(w->Beam().txtToubunDummy), "30.0");  // 10000 N/m² over a width of 3000 mm

    // The capacity boxes read the engine's result of the ring shown.
    GirderRecord g = StoredBeam();
    modMain::ResolveGirderSection(g);
    modDummy::HoleEvaluation ev;
    const int32_t n = modDummy::EvaluateHole(store(), g, StoredOpening(OpeningId()), false, 0, ev);
    ASSERT_EQ(n, 4);
    const CalcResult& r = ev.Results[1];
    const std::vector<std::pair<QLineEdit*, double>> boxes = {
        {w->Panel().txtMalh, r.Malh}, {w->Panel().txtMalhf, r.Malhf}, {w->Panel().txtQalh, r.Qalh}, {w->Panel().txtMash, r.Mash}, {w->Panel().txtMashf, r.Mashf},
        {w->Panel().txtQash, r.Qash}, {w->Panel().txtMuh, r.Muh},     {w->Panel().txtMuhf, r.Muhf}, {w->Panel().txtQuh, r.Quh},
    };
    for (const auto& [box, v] : boxes) EXPECT_EQ(Text(box), CheckPanel::FormatOneDecimal(v)) << box->objectName().toStdString();
    EXPECT_GT(r.Malh, 0);
    EXPECT_EQ(Text(w->Panel().txt判定), "OK");
    EXPECT_EQ(Text(w->Panel().txt収まり), "OK");
    EXPECT_EQ(Text(w->Panel().txtdD), "0.375");
    EXPECT_EQ(ShownMarks(), 1);
    EXPECT_FALSE(w->Opening().pic耐力図->Strokes().empty());
    EXPECT_FALSE(store().GetModified()) << "showing an item is no edit";
}

TEST_F(CheckPanelTest, PicturesOfThePanel)
{
    w->Editor.SetEngine(HoleEngine::Real());
    w->ActiveTabsInput->SetSelectedTab(2);
    QWidget* page = w->Panel().fra判定->parentWidget();
    Pictures pictures;
    const struct {
        const char* name;
        bool keep;
        uint8_t girType;
        double lh;
    } cases[] = {
        {"check-panel-ok.png", true, 0, 1500},
        {"check-panel-ng.png", true, 0, 150},
        {"check-panel-small-beam.png", false, 1, 1500},
    };
    for (const auto& c : cases) {
        EditBeam([&](GirderRecord& g) {
            ReferenceBeam(g);
            g.GirType = c.girType;
        });
        EditOpening([&](SleeveRecord& s) {
            s.HolePos = c.lh;
            s.WelkorKind = 0, s.WelkorName.clear(), s.WelkorDia = 0;
        });
        w->RefreshGirList("");
        SelectRowByCode(w->FindGirderRow(StoredBeam().GirID));
        SelectRowByCode(w->FindSleeveRow(OpeningId()));
        QApplication::processEvents();
        if (c.lh == 1500) EXPECT_EQ(Text(w->Panel().txt判定), "OK") << c.name;
        else EXPECT_EQ(Back(w->Panel().txt判定), kFailBack) << c.name;
        pictures.Save(page, QString::fromUtf8(c.name), c.keep);
    }
}
