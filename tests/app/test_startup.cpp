// Start-up: the loaders' messages, the splash, the main window with the new
// project, and the terms of use a moment later.
#include <QLabel>
#include <functional>
#include <thread>

#include "AppFixture.h"
#include "app/Pictures.h"
#include "app/SplashPicture.h"
#include "app/frmMainImages.h"
#include "app/frmSplash.h"
#include "app/modMain_start.h"
#include "platform/ui/Twips.h"
#include "platform/widgets/StatusBar.h"
#include "platform/widgets/TabStrip.h"
#include "platform/widgets/ToolBarHost.h"

namespace {

// Fake services that also let a test look around when a message comes.
struct StartServices : FakeServices {
    std::function<void()> onMessage;
    Answer MsgBox(const std::string& text, Buttons buttons, Icon icon, const std::string& title) override
    {
        if (onMessage) onMessage();
        return FakeServices::MsgBox(text, buttons, icon, title);
    }
};

// A fresh program state, as main() installs it, over a chosen catalogue folder.
class StartupTest : public ::testing::Test {
protected:
    void Start(const std::string& catalogueFolder, bool stopTerms = true)
    {
        AppFolder::SetForTesting(catalogueFolder, (dir.path() + QStringLiteral("/")).toStdString());
        modMain::Main(run);
        ASSERT_TRUE(run.main);
        if (stopTerms) run.main->tmr利用規約->stop();
    }
    void TearDown() override
    {
        if (run.main && run.main->IsLoaded()) {
            app.gobjWelkorData->SetModified(false);
            run.main->Unload();
        }
    }

    QTemporaryDir dir;
    QTemporaryDir empty;
    FoldersForTest folders{"", dir};  // the catalogue folder is chosen by each test
    StartServices fake;
    ProgramContext program{&fake};
    modMain::State& app = program.app;
    modMain::Run run;
};

TEST_F(StartupTest, MissingCataloguesGiveOneMessagePerLoaderThenTheWindow)
{
    Start((empty.path() + QStringLiteral("/")).toStdString());
    ASSERT_EQ(fake.messages.size(), 2u);
    EXPECT_EQ(fake.messages[0].text, "データベース(DataWKR.mdb)の読み込みに失敗しました。");
    for (const auto& m : fake.messages) {
        EXPECT_EQ(m.icon, Services::Icon::Critical);
        EXPECT_EQ(m.title, "ウェルコルⅡ工法検討システム4");
    }
    EXPECT_FALSE(run.splash->IsLoaded());
    frmMain& w = *run.main;
    EXPECT_TRUE(w.IsLoaded());
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.Opening().cboWelkorHole->count(), 0);
    EXPECT_EQ(w.Opening().cboWelkorHole->currentIndex(), -1);
    EXPECT_EQ(w.Guide().cboPMinWelkor->count(), 0);
    EXPECT_EQ(w.Guide().cboPMinWelkor->currentIndex(), -1);
    EXPECT_EQ(w.grdGirList->TextMatrix(2, 6), "G1");  // the new project is there all the same
}

// The catalogues are read while the first forms are made; a failure is
// still told before the splash shows (its tick loads the picture holder)
// and before the main window exists.
TEST_F(StartupTest, CatalogueFailuresAreToldBeforeTheSplash)
{
    std::vector<bool> early;
    fake.onMessage = [&] {
        const bool splashYet = run.splash && (run.splash->IsLoaded() || (run.images && run.images->IsLoaded()));
        early.push_back(!splashYet && !run.main);
    };
    Start((empty.path() + QStringLiteral("/")).toStdString());
    EXPECT_EQ(early, (std::vector<bool>{true, true}));
    EXPECT_EQ(fake.messages[1].text, "データベース(DATA.mdb)の読み込みに失敗しました。");
    EXPECT_EQ(app.gbytUseType, (std::array<uint8_t, 13>{0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1}));
    EXPECT_EQ(app.glngDBVersion, 0);
}

// main() begins reading the catalogues before it makes the application
// object: Main applies what they read, failures told before the splash and
// before the main window exists, as when it reads them itself.
TEST_F(StartupTest, CataloguesReadBeforeTheStartAreAppliedByIt)
{
    std::vector<bool> early;
    fake.onMessage = [&] {
        const bool splashYet = run.splash && (run.splash->IsLoaded() || (run.images && run.images->IsLoaded()));
        early.push_back(!splashYet && !run.main);
    };
    run.catalogues = modMain::ReadCataloguesAhead((empty.path() + QStringLiteral("/")).toStdString());
    Start(WELKOR_APP_DIR);
    EXPECT_EQ(early, (std::vector<bool>{true, true}));
    ASSERT_EQ(fake.messages.size(), 2u);
    EXPECT_EQ(fake.messages[0].text, "データベース(DataWKR.mdb)の読み込みに失敗しました。");
    EXPECT_EQ(fake.messages[1].text, "データベース(DATA.mdb)の読み込みに失敗しました。");
    EXPECT_EQ(run.main->Opening().cboWelkorHole->count(), 0) << "the rings read before, none, are the ones applied";
}

TEST_F(StartupTest, ShippedCataloguesAreInPlaceForTheWindow)
{
    app.gbytUseType.fill(9);
    Start(WELKOR_APP_DIR);
    EXPECT_TRUE(fake.messages.empty());
    EXPECT_EQ(app.glngDBVersion, 1);
    EXPECT_EQ(app.gbytUseType, (std::array<uint8_t, 13>{0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1}));
    EXPECT_FALSE(app.gblnSpecialRing);
    List1<RingRecord> rings;
    EXPECT_EQ(app.gobjWelkor.GetAllData(rings), 78);  // 13 diameters, six types each
    EXPECT_EQ(app.gstrDataNewPath, std::string(WELKOR_APP_DIR) + "DATA_new.mdb");
    EXPECT_GT(run.main->Opening().cboWelkorHole->count(), 0);
}

TEST_F(StartupTest, EmptyCommandLineShowsTheNewProjectAndArmsTheTerms)
{
    Start(WELKOR_APP_DIR, false);
    frmMain& w = *run.main;
    EXPECT_TRUE(fake.messages.empty());
    // The terms come about 300 ms after the window: one shot, running.
    EXPECT_TRUE(w.tmr利用規約->isActive());
    EXPECT_TRUE(w.tmr利用規約->isSingleShot());
    EXPECT_EQ(w.tmr利用規約->interval(), 300);
    w.tmr利用規約->stop();

    EXPECT_EQ(w.Caption(), "無題 - ウェルコルⅡ工法検討システム4");
    EXPECT_EQ(w.CommandLine(), "");
    ASSERT_EQ(w.ActiveTabsMain->Count(), 1);
    EXPECT_EQ(w.ActiveTabsMain->Caption(1), "2FL");
    EXPECT_EQ(w.ActiveTabsMain->Key(1), "ID=1");
    const VSFlexGrid& g = *w.grdGirList;
    EXPECT_EQ(g.Row(), 2);
    EXPECT_EQ(g.TextMatrix(2, 6), "G1");
    EXPECT_EQ(g.TextMatrix(2, 8), "H-400x200x8x13");
    EXPECT_EQ(g.TextMatrix(2, 9), "400N/m㎡");
    EXPECT_EQ(w.Editor.Floor().FloorID, 1);
    EXPECT_EQ(w.Editor.Girder().GirID, 1);
    ASSERT_EQ(w.Editor.Girder().SlvCount(), 1);
    EXPECT_EQ(w.Editor.Sleeve().SlvID, w.Editor.Girder().SlvIDs[1]);
    EXPECT_FALSE(app.gobjWelkorData->GetModified());
    EXPECT_EQ(w.tbrMain->Tools("txtFloor").Text(), "2FL");
    EXPECT_EQ(w.StatusBar1->PanelText(1), "階名：2FL　梁：1本　ウェルコル：1個");
    EXPECT_FALSE(w.ServiceMode());
    EXPECT_FALSE(app.gblnKiyakuOK);
}

TEST(CommandLine, ArgumentsAfterTheProgramJoinedWithBlanks)
{
    const struct {
        std::vector<const char*> argv;
        const char* line;
    } cases[] = {
        {{"welkor4"}, ""},
        {{"welkor4", "/Daded"}, "/Daded"},
        {{"welkor4", "/home/a/My", "Project.WKR"}, "/home/a/My Project.WKR"},
        {{"welkor4", "", "x"}, " x"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(modMain::JoinCommandLine(static_cast<int>(c.argv.size()), c.argv.data()), c.line) << c.line;
}

class SplashTest : public ::testing::Test {
protected:
    frmMain画像 images;
    frmSplash splash{images};
};

TEST_F(SplashTest, KeyOrMouseClosesItBeforeItsTick)
{
    for (bool key : {true, false}) {
        SCOPED_TRACE(key ? "key" : "mouse");
        frmMain画像 holder;
        frmSplash s(holder);
        s.show();
        s.Load();  // the tick is due in 1 ms, not yet run
        ASSERT_TRUE(s.Timer1->isActive());
        if (key) QTest::keyClick(&s, Qt::Key_A);
        else QTest::mousePress(&s, Qt::LeftButton, {}, QPoint(10, 10));
        EXPECT_FALSE(s.IsLoaded());
        EXPECT_FALSE(s.Timer1->isActive());
        QTest::qWait(20);
        EXPECT_TRUE(s.picDummy->pixmap().isNull());  // the tick never came
        EXPECT_FALSE(holder.IsLoaded());
    }
}

TEST_F(SplashTest, FirstTickCopiesThePictureAndCloses)
{
    splash.show();
    splash.Load();
    EXPECT_EQ(splash.Timer1->interval(), 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !splash.IsLoaded(); }, 2000));
    EXPECT_TRUE(images.IsLoaded());
    EXPECT_FALSE(images.isVisible());
    EXPECT_FALSE(splash.picDummy->pixmap().isNull());
    EXPECT_EQ(splash.width(), 473);
    EXPECT_EQ(splash.height(), 368);
}

// Start-up draws the splash picture on a worker while the first forms are
// made: there it must come out as drawn here, text and all, and the splash
// must show it.
TEST(SplashPictureTest, DrawnOnAWorkerItIsTheSplashPicture)
{
    const QImage here = Pictures::SplashImage();
    QImage aside;
    std::thread worker([&] { aside = Pictures::SplashImage(); });
    worker.join();
    ASSERT_EQ(here.size(), QSize(473, 368));
    EXPECT_TRUE(aside == here);
    const QColor back(0xC0, 0xFF, 0xC0);
    EXPECT_EQ(here.pixelColor(2, 2), back);
    // The title's band holds more than the background.
    int inked = 0;
    for (int x = 0; x < here.width(); ++x)
        if (here.pixelColor(x, 250) != back) ++inked;
    EXPECT_GT(inked, 20);

    frmMain画像 holder;
    for (const QImage& given : {aside, QImage()}) {
        frmSplash splash(holder, nullptr, given);
        QImage shown;
        for (QLabel* label : splash.findChildren<QLabel*>())
            if (label != splash.picDummy) shown = label->pixmap().toImage().convertToFormat(here.format());
        EXPECT_TRUE(shown == here) << (given.isNull() ? "drawn by the splash" : "handed to the splash");
    }
}

// Start-up decodes the splash picture the build drew and kept in the
// program: it must be the picture drawn here, pixel for pixel, decoded from
// the kept bytes rather than drawn again.
TEST(SplashPictureTest, KeptByTheBuildItIsThePictureDrawnHere)
{
    const QImage here = Pictures::SplashImage();
    const std::string_view png = SplashPicture::Png();
    QImage kept;
    ASSERT_TRUE(kept.loadFromData(reinterpret_cast<const uchar*>(png.data()), static_cast<int>(png.size()), "PNG"));
    EXPECT_TRUE(kept.convertToFormat(here.format()) == here);
    const QImage decoded = SplashPicture::Decoded();
    EXPECT_EQ(decoded.format(), here.format());
    EXPECT_TRUE(decoded == here);
}

// The window icon draws its logos only when asked: then it must give what
// an icon holding the four logos gives, at every size and look.
TEST(AppIconTest, AskedItGivesTheLogosOfEachSize)
{
    QIcon logos;
    for (int s : {16, 32, 48, 64}) logos.addPixmap(Pictures::Logo(s));
    const QIcon icon = Pictures::AppIcon();
    EXPECT_FALSE(icon.isNull());
    EXPECT_EQ(icon.availableSizes(), logos.availableSizes());
    EXPECT_TRUE(icon.availableSizes(QIcon::Disabled).isEmpty());
    for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled})
        for (int s : {16, 24, 32, 48, 64, 100}) {
            SCOPED_TRACE(s);
            EXPECT_EQ(icon.actualSize(QSize(s, s), mode), logos.actualSize(QSize(s, s), mode));
            EXPECT_TRUE(icon.pixmap(QSize(s, s), mode).toImage() == logos.pixmap(QSize(s, s), mode).toImage());
        }
}

// The guide pictures are drawn when first asked for, each once, at the
// size of the beam page's picture box.
TEST(PictureHolderTest, GuidePicturesAreDrawnWhenFirstAskedFor)
{
    frmMain画像 holder;
    EXPECT_EQ(holder.findChildren<QLabel*>().size(), 1);  // only the logo
    EXPECT_EQ(holder.Guide("pic継手"), nullptr);
    EXPECT_EQ(holder.Guide(""), nullptr);
    for (std::string_view name : frmMain画像::kGuideNames) {
        SCOPED_TRACE(std::string(name));
        QLabel* guide = holder.Guide(name);
        ASSERT_NE(guide, nullptr);
        EXPECT_EQ(guide->objectName().toStdString(), name);
        EXPECT_FALSE(guide->pixmap().isNull());
        EXPECT_EQ(guide->pixmap().size(), QSize(Twips::ToPixelsX(6105, &holder), Twips::ToPixelsY(2820, &holder)));
        EXPECT_FALSE(guide->isVisibleTo(&holder));
        EXPECT_EQ(holder.Guide(name), guide);
    }
    EXPECT_EQ(holder.findChildren<QLabel*>().size(), 7);
}

} // namespace
