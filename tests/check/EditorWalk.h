#pragma once
// The editor driven as the main window drives it, without any window: an
// edit of a field is stored as an edit and the opening checked again; the
// ring list's entry and the neighbouring ring are kept here as the window's
// drop-downs keep them. View() answers what the check panel shows. Only this
// driver knows how an edit reaches the editor.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "check/OpeningCheck.h"
#include "check/ProjectEditor.h"
#include "data/clsWELKORData.h"
#include "data/modMain.h"
#include "data/modMain_catalogue.h"

class EditorWalk {
public:
    // What the user sees after an edit: the ring list and its entry, the
    // panel (the range boxes as the window fills them) and the opening as
    // the store holds it.
    struct View {
        std::vector<std::string> candidates;
        std::string chosen;  // the ring list's entry shown, "" none
        OpeningCheck::Panel panel;
        std::string eMax, lhMin;
        SleeveRecord stored;
    };

    ProjectEditor editor;

    // The opening made current, as a click on its row does, and checked.
    bool Select(int32_t slvId)
    {
        if (!editor.SelectOpening(slvId)) return false;
        Check(false, false);
        return true;
    }

    // A field of the opening page typed and left: stored as an edit, checked.
    void EditOpening(const std::function<void(SleeveRecord&)>& change)
    {
        change(editor.Sleeve());
        editor.StoreSleeve(editor.Sleeve(), true);
        Check(false, false);
    }

    // A field of the beam pages; reselect as the field's handler asks it
    // (sizes, kinds and joints choose the rings anew).
    void EditBeam(const std::function<void(GirderRecord&)>& change, bool reselect)
    {
        change(editor.Girder());
        modMain::ResolveGirderSection(editor.Girder());
        editor.StoreGirder(true);
        Check(reselect, reselect);
    }

    // The centre member's size typed: every opening at half the new depth.
    void SetSize(const std::string& size)
    {
        editor.Girder().Size = size;
        modMain::ResolveGirderSection(editor.Girder());
        editor.CentreOpenings();
        editor.StoreGirder(true);
        Check(true, true);
    }

    // An entry of the ring list clicked: its candidate becomes the ring.
    void ChooseRing(const std::string& mark)
    {
        int32_t k = 0;
        for (std::size_t i = 0; i < view_.candidates.size(); ++i)
            if (view_.candidates[i] == mark) k = static_cast<int32_t>(i) + 1;
        entry_ = k - 1;
        OpeningCheck::TakeRing(editor.Sleeve(), editor.Evaluation, editor.CandidateTotal, k);
        editor.StoreSleeve(editor.Sleeve(), true);
        Check(false, false);
    }

    // The re-selection button.
    void Reselect() { Check(true, false); }

    const View& Shown() const { return view_; }

private:
    // The evaluation, the ring's choice, the judgement and its write-back,
    // then the beam's other openings, in the window's order.
    void Check(bool reselect, bool reselectOthers)
    {
        editor.Evaluate();
        const OpeningCheck::Candidates cands =
            OpeningCheck::ListOf(editor.Evaluation, editor.CandidateTotal, editor.Sleeve().Dia);
        const std::string before = Entry();
        view_.candidates = cands.marks;
        entry_ = -1;
        Apply(OpeningCheck::ChooseRing(cands, editor.Girder(), editor.Sleeve(), reselect, before));
        const OpeningCheck::Input in{Store(),     modMain::App().gobjWelkor, editor.Engine, editor.Girder(),
                                     editor.Sleeve(), cands, entry_, neighbour_, editor.Curve};
        OpeningCheck::Outcome out = OpeningCheck::Judge(in);
        editor.Girder() = out.girder;
        if (out.stored) editor.StoreSleeve(*out.stored, false);
        editor.StoreGirder(false);
        editor.Sleeve() = out.sleeve;
        editor.Curve = out.curve;
        editor.Result = out.result;
        editor.UpdateOthers(reselectOthers);
        if (editor.Girder().Sekkei != 1) Store().SetSleeveFlag(editor.Sleeve());
        Show(std::move(out.panel));
    }

    void Apply(const OpeningCheck::Choice& choice)
    {
        switch (choice.pick) {
        case OpeningCheck::Pick::Candidate:
            entry_ = choice.entry;
            OpeningCheck::TakeRing(editor.Sleeve(), editor.Evaluation, editor.CandidateTotal, entry_ + 1);
            break;
        case OpeningCheck::Pick::NoRing:
            OpeningCheck::TakeRing(editor.Sleeve(), editor.Evaluation, editor.CandidateTotal, 0);
            editor.StoreSleeve(editor.Sleeve(), false);
            break;
        case OpeningCheck::Pick::AsUser:
            entry_ = choice.entry;
            OpeningCheck::TakeRing(editor.Sleeve(), editor.Evaluation, editor.CandidateTotal, entry_ + 1);
            editor.StoreSleeve(editor.Sleeve(), true);
            break;
        case OpeningCheck::Pick::Nothing:
            break;
        }
    }

    void Show(OpeningCheck::Panel panel)
    {
        view_.chosen = Entry();
        view_.eMax = panel.noPlace ? "-" : panel.eMax;
        view_.lhMin = panel.noPlace ? "-" : panel.lhRange;
        view_.panel = std::move(panel);
        Store().GetSleeve(editor.Sleeve().SlvID, view_.stored, 0);
    }

    std::string Entry() const
    {
        return entry_ >= 0 && entry_ < static_cast<int32_t>(view_.candidates.size())
                   ? view_.candidates[static_cast<std::size_t>(entry_)]
                   : std::string();
    }

    static clsWELKORData& Store() { return *modMain::App().gobjWelkorData; }

    View view_;
    int32_t entry_ = -1;
    std::string neighbour_;
};
