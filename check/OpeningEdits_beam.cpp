// The beam page's edits of the current beam, and the edits of its openings
// that follow them.
#include <functional>

#include "BeamRules.h"
#include "OpeningEdits.h"
#include "ProjectEditor.h"
#include "data/SleeveTypedForces.h"
#include "data/clsWELKORData.h"

bool OpeningEdits::EditBeam(const BeamEdit& edit)
{
    const BeamRules::Outcome done = BeamRules::Apply(e_.girder_, edit);
    if (!done.changed) return false;
    // Must come before the centring, which reads the depth from the resolved section.
    if (done.resolve) e_.Resolve(e_.girder_);
    if (done.centreOpenings) CentreOpenings();
    if (done.typedForces) EditEachOpening([](SleeveRecord& s) { SleeveForces::UseTyped(s); });
    return true;
}

EditorView OpeningEdits::SetBeam(const BeamEdit& edit, bool reselect, bool onlyChanged,
                                 const std::function<void()>& applied)
{
    BeamEdit e = edit;
    // Filling counts whether the caller or the editor reports it, so the rules and the joint step
    // below see both.
    e.filling = e.filling || e_.filling_;
    // EditBeam stands first so that it runs in either case. Without onlyChanged an unchanged value
    // still goes on to the commit.
    if (!EditBeam(e) && onlyChanged) return e_.Unchanged();
    // In the strength study every opening takes the start-end joint.
    if (e.field == BeamField::JointLF && !e.filling && !e_.zoneStudy_) JoinOpenings();
    if (applied) applied();
    if (e_.filling_) return e_.Unchanged();
    return CommitEdit(true, false, reselect);
}

void OpeningEdits::CentreOpenings()
{
    // Half the depth in effect now: a section 600 deep puts the centre at 300.
    EditEachOpening([this](SleeveRecord& s) { s.Henshin = e_.girder_.Sec.D * 0.5; });
}

void OpeningEdits::JoinOpenings()
{
    EditEachOpening([this](SleeveRecord& s) { s.JointC = e_.girder_.JointLF; });
}

// The current opening follows.
void OpeningEdits::EditEachOpening(const std::function<void(SleeveRecord&)>& change)
{
    const clsWELKORData& store = e_.Store();
    // A copy of the list, so the loop does not hang on the beam's own while openings are being
    // stored.
    const List1<int32_t> ids = e_.girder_.SlvIDs;
    for (int32_t id : ids) {
        SleeveRecord s;
        // An id the store cannot answer is passed over; the others are still changed.
        if (store.GetSleeve(id, s, 0) != 1) continue;
        change(s);
        e_.StoreSleeve(s, true);
        // The editor's working copy must take the change too, or the next commit that stores the
        // opening would write the old values back.
        if (s.SlvID == e_.sleeve_.SlvID) e_.sleeve_ = s;
    }
}
