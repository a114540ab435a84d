// The guide figure's neighbouring ring and pitch, as the check, the zone
// study and the zone view's ring type leave them.
#include "GuideView.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <algorithm>

#include "app/DesignKit.h"
#include "app/EditSession.h"
#include "app/check/PanelTones.h"
#include "app/check/RingChoice.h"
#include "check/ProjectEditor.h"
#include "controls/Guarded.h"
#include "data/clsWELKORData.h"
#include "data/modMain.h"
#include "data/modMain_catalogue.h"
#include "data/modWelkor.h"
#include "platform/ui/ControlEvents.h"

namespace {

QString S(const std::string& s) { return QString::fromStdString(s); }

} // namespace

GuideView::GuideView(EditSession& session) : session_(session), editor_(session.Editor()) {}

void GuideView::Design(QWidget* figure)
{
    using DesignKit::Q, DesignKit::Named, DesignKit::Combo;
    cboPMinWelkor = Combo(figure, "cboPMinWelkor", false);
    auto* caption = new QLabel(Q("隣り合うウェルコル"), figure);
    caption->move(8, 8);
    cboPMinWelkor->move(8, 8 + caption->sizeHint().height() + 2);
    // As wide as its caption: the marks come later, the caption stands.
    cboPMinWelkor->resize(std::max(cboPMinWelkor->sizeHint().width(), caption->sizeHint().width()),
                          cboPMinWelkor->sizeHint().height());
    auto* pitch = new QLabel(Q("最小孔中心間距離"), figure);
    const int pitchLeft = 8 + cboPMinWelkor->width() + 16;
    pitch->move(pitchLeft, 8);
    txtPMin = Named(new QLineEdit(figure), "txtPMin");
    txtPMin->setReadOnly(true);
    txtPMin->setFocusPolicy(Qt::NoFocus);
    txtPMin->move(pitchLeft, cboPMinWelkor->y());
    txtPMin->resize(90, cboPMinWelkor->height());
}

void GuideView::Connect()
{
    using UiEvents::ControlEvents;
    ControlEvents* events = ControlEvents::For(cboPMinWelkor);
    QObject::connect(events, &ControlEvents::Click, events, [this] { Guard::Run([&] { cboPMinWelkor_Click(); }); });
    Follow();
}

void GuideView::Follow()
{
    EditSession::Follower follower;
    follower.answer = [this](const EditorView& view) {
        if (!view.idle && !view.zone) ShowCheck(view);
    };
    follower.checked = [this](const EditorView& view) { ShowCheck(view); };
    follower.zoneStudied = [this](const ZoneStudyShown&) { ShowZoneNeighbours(); };
    follower.zoneRing = [this](const ZoneRingShown& ring) { ShowZoneRing(ring); };
    follower.studyShown = [this](int32_t mode) {
        if (mode == 1) RefillNeighbourList();
    };
    session_.Follow(std::move(follower));
}

// Added to what the study-mode layout left, not emptied first.
void GuideView::FillFixedList()
{
    List1<RingRecord> rings;
    const int32_t usable = editor_.Project().GetUsableRings(rings);
    for (int32_t i = 1; i <= usable; ++i) cboPMinWelkor->addItem(S(rings[i].Mark));
    if (usable > 0) cboPMinWelkor->setCurrentIndex(0);
}

// The pitch the check found, then the neighbours it listed; an opening not
// checked shows neither (the rings a neighbour could have stay listed).
void GuideView::ShowCheck(const EditorView& view)
{
    if (!view.cleared && !view.checked) return;
    const FlagHold lock = session_.HoldCheckLock();
    if (view.cleared) {
        txtPMin->clear();
        txtPMin->setToolTip(QString());
        PanelTones::SetJudgeColor(txtPMin, 0);
        cboPMinWelkor->setCurrentIndex(-1);
        return;
    }
    txtPMin->setText(S(view.panel.minPitch));
    ShowNeighbourRings(view);
}

// The rings a neighbouring opening may carry, when the check listed them
// again, the one chosen before still chosen; then the pitch to it.
void GuideView::ShowNeighbourRings(const EditorView& view)
{
    if (view.neighbourRings) {
        const QSignalBlocker quiet(cboPMinWelkor);
        cboPMinWelkor->clear();
        for (const std::string& mark : *view.neighbourRings) cboPMinWelkor->addItem(S(mark));
        cboPMinWelkor->setCurrentIndex(cboPMinWelkor->findText(S(view.neighbourRing), Qt::MatchExactly));
    }
    if (view.pitch) txtPMin->setText(S(*view.pitch));
}

void GuideView::cboPMinWelkor_Click()
{
    const EditorView view = session_.ChooseNeighbour(cboPMinWelkor->currentText().toStdString());
    if (view.zone) {
        ShowPitchToNeighbour();
        return;
    }
    if (view.pitch) txtPMin->setText(S(*view.pitch));
}

// The least pitch between the opening's ring and the neighbouring ring
// chosen; the zone study measures from the ring its view shows.
void GuideView::ShowPitchToNeighbour()
{
    if (session_.studyMode == 1 || !zoneShown_.empty()) {
        txtPMin->setText(S(editor_.Check().PitchToNeighbour(session_.studyMode == 1 ? std::string() : zoneShown_)));
        return;
    }
    txtPMin->setText(S(modMain::GetMinHolePitch(zoneShown_, editor_.Check().NeighbourRing(), editor_.Girder().Kouzou)));
}

// The pitch from the ring type the zone view shows to the neighbour chosen.
void GuideView::ShowZoneRing(const ZoneRingShown& ring)
{
    zoneShown_ = ring.cleared ? std::string() : ring.mark;
    if (ring.cleared) {
        txtPMin->clear();
        return;
    }
    txtPMin->setText(S(modMain::GetMinHolePitch(ring.mark, cboPMinWelkor->currentText().toStdString(),
                                                editor_.Girder().Kouzou)));
}

// The zone study's neighbours as the editor lists them and holds the one
// chosen; the choice stays when its type is still listed.
void GuideView::ShowZoneNeighbours()
{
    const std::string before = cboPMinWelkor->currentText().toStdString();
    const EditorView neighbours = session_.ZoneNeighbours(before);
    RingChoice::Fill(cboPMinWelkor, *neighbours.neighbourRings);
    if (editor_.Check().Zone().Count() > 0) RingChoice::Choose(cboPMinWelkor, neighbours.neighbourRing);
}

// The usable rings of the project, the ring chosen before kept when it is
// still one of them, else the first.
void GuideView::RefillNeighbourList()
{
    const clsWELKORData& store = editor_.Project();
    if (store.GetFloorCount() == 0) return;  // no project yet
    const QString previous = cboPMinWelkor->currentText();
    List1<RingRecord> rings;
    const int32_t n = store.GetUsableRings(rings);
    cboPMinWelkor->clear();
    for (int32_t i = 1; i <= n; ++i) cboPMinWelkor->addItem(S(rings[i].Mark));
    cboPMinWelkor->setCurrentIndex(-1);
    int32_t chosen = cboPMinWelkor->findText(previous, Qt::MatchExactly);
    if (chosen < 0 && cboPMinWelkor->count() > 0) chosen = 0;
    cboPMinWelkor->setCurrentIndex(chosen);
}

// A neighbour without a ring counts with the ring the engine would give it.
void GuideView::ShowNeighbourRing()
{
    const List1<int32_t>& ids = editor_.Girder().SlvIDs;
    const int32_t n = editor_.Girder().SlvCount();
    if (n < 2) {
        // No neighbour: neither a neighbour's ring nor a pitch to it, nor
        // one the editor kept from a neighbour since deleted.
        const FlagHold lock = session_.HoldCheckLock();
        cboPMinWelkor->setCurrentIndex(-1);
        txtPMin->clear();
        session_.NoteNeighbourRing(std::string());
        return;
    }
    int32_t k = 0;
    for (int32_t i = 1; i <= n && k == 0; ++i)
        if (ids[i] == editor_.Sleeve().SlvID) k = i;
    if (k == 0) return;
    const std::optional<SleeveRecord> previous = k > 1 ? RingedNeighbour(ids[k - 1]) : std::nullopt;
    const std::optional<SleeveRecord> next = k < n ? RingedNeighbour(ids[k + 1]) : std::nullopt;
    const SleeveRecord* chosen = previous ? &*previous : nullptr;
    if (next && (!chosen || next->Dia > chosen->Dia)) chosen = &*next;

    const FlagHold lock = session_.HoldCheckLock();
    int index = -1;
    if (chosen) {
        const auto kind = static_cast<uint8_t>(std::clamp(chosen->WelkorKind, 0, 255));
        const std::string mark = modWelkor::GetRingMark(chosen->WelkorDia, kind, chosen->WelkorName);
        index = cboPMinWelkor->findText(S(mark), Qt::MatchExactly);
    }
    cboPMinWelkor->setCurrentIndex(index);
    cboPMinWelkor_Click();
}

// The stored opening when it has a ring or the engine proposes one.
std::optional<SleeveRecord> GuideView::RingedNeighbour(int32_t slvId) const
{
    SleeveRecord s;
    if (editor_.Project().GetSleeve(slvId, s, 0) != 1) return std::nullopt;
    if (s.WelkorKind >= 1 || editor_.Check().ProposeRing(s)) return s;
    return std::nullopt;
}
