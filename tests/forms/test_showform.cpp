// Loading and unloading forms, the loaded-forms list, waiting on a form.
#include <QTimer>

#include "FormsFixture.h"
#include "controls/FormBase.h"
#include "controls/modNale_forms.h"
#include "controls/zKTShowForm.h"

namespace {

// A form that records its unloads and may refuse or fail them.
class Recording : public FormBase {
public:
    Recording(const std::string& name, std::vector<std::string>* log) : FormBase(name), log_(log) {}

    bool refuse = false;
    bool fail = false;

protected:
    void Form_Unload(bool& cancel) override
    {
        if (fail) throw std::runtime_error("unload");
        cancel = refuse;
        if (log_ && !refuse) log_->push_back(Name());
    }

private:
    std::vector<std::string>* log_;
};

using ShowForm = FormsFixture;

TEST_F(ShowForm, LoadedFormsAreListedInLoadOrder)
{
    Recording a("frmMain", nullptr), b("dlgA", nullptr), c("dlgB", nullptr);
    c.Load();
    a.Load();
    b.Load();
    EXPECT_EQ(Forms::Loaded(), (std::vector<FormBase*>{&c, &a, &b}));
    c.Unload();
    c.Load();  // loaded again: now the last
    EXPECT_EQ(Forms::Loaded(), (std::vector<FormBase*>{&a, &b, &c}));
    for (FormBase* f : {&a, &b, &c}) f->Unload();
    EXPECT_TRUE(Forms::Loaded().empty());
}

TEST_F(ShowForm, UnloadOtherFormsKeepsFormsOfTheSameName)
{
    std::vector<std::string> log;
    Recording main("frmMain", &log), a("dlgA", &log), b("dlgB", &log), main2("frmMain", &log);
    Recording refusing("dlgC", &log), failing("dlgD", &log);
    refusing.refuse = true;
    failing.fail = true;
    for (FormBase* f : std::initializer_list<FormBase*>{&main, &a, &refusing, &failing, &b, &main2}) f->Load();
    modNale::UnloadOtherForms(main);
    EXPECT_EQ(log, (std::vector<std::string>{"dlgB", "dlgA"}));  // last loaded first
    EXPECT_TRUE(main.IsLoaded());
    EXPECT_TRUE(main2.IsLoaded());
    EXPECT_TRUE(refusing.IsLoaded());  // refusals and failures are passed over
    EXPECT_TRUE(failing.IsLoaded());
    refusing.refuse = false;
    failing.fail = false;
    for (FormBase* f : std::initializer_list<FormBase*>{&main, &main2, &refusing, &failing}) modNale::UnloadForm(f);
    EXPECT_TRUE(Forms::Loaded().empty());
}

TEST_F(ShowForm, CloseBoxUnloadsUnlessTheFormRefuses)
{
    Recording f("dlgA", nullptr);
    f.Show();
    f.refuse = true;
    EXPECT_FALSE(f.close());
    EXPECT_TRUE(f.IsLoaded());
    EXPECT_TRUE(f.isVisible());
    f.refuse = false;
    EXPECT_TRUE(f.close());
    EXPECT_FALSE(f.IsLoaded());
}

// How the shown form ends while the caller waits.
enum class End { Unload, CloseBox, HideThenUnload };

TEST_F(ShowForm, ShowAndWaitReturnsOnlyAfterTheUnload)
{
    for (End end : {End::Unload, End::CloseBox, End::HideThenUnload}) {
        for (bool withOwner : {true, false}) {
            SCOPED_TRACE(static_cast<int>(end) * 2 + (withOwner ? 1 : 0));
            FormBase owner("frmMain");
            owner.Show();
            ShowActive(&owner);
            Recording dialog("dlg設計条件", nullptr);
            bool ownerDisabledMeanwhile = false, shownMeanwhile = false, waitingAfterHide = false;
            bool returned = false;
            QTimer::singleShot(0, [&] {
                ownerDisabledMeanwhile = !owner.isEnabled();
                shownMeanwhile = dialog.isVisible();
                switch (end) {
                case End::Unload: dialog.Unload(); break;
                case End::CloseBox: dialog.close(); break;
                case End::HideThenUnload:
                    dialog.hide();
                    QTimer::singleShot(10, [&] {
                        waitingAfterHide = !returned;
                        dialog.Unload();
                    });
                    break;
                }
            });
            zKTShowForm().ShowAndWait(dialog, withOwner ? &owner : nullptr);
            returned = true;
            EXPECT_FALSE(dialog.IsLoaded());
            EXPECT_TRUE(shownMeanwhile);
            EXPECT_EQ(ownerDisabledMeanwhile, withOwner);
            EXPECT_TRUE(owner.isEnabled());
            if (end == End::HideThenUnload) {
                EXPECT_TRUE(waitingAfterHide);
            }
            if (withOwner) {
                EXPECT_TRUE(QTest::qWaitForWindowActive(&owner));
            }
            owner.Unload();
        }
    }
}

TEST_F(ShowForm, ModalShowReturnsAfterTheUnload)
{
    Recording dialog("dlgA", nullptr);
    bool modalMeanwhile = false;
    QTimer::singleShot(0, [&] {
        modalMeanwhile = dialog.isModal();
        dialog.Unload();
    });
    dialog.Show(1);
    EXPECT_TRUE(modalMeanwhile);
    EXPECT_FALSE(dialog.IsLoaded());
    EXPECT_FALSE(dialog.isModal());
}

} // namespace
