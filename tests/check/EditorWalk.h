#pragma once
// The editor driven as the main window drives it, without any window: the
// typed edits the pages send, and the view the editor answers as the check
// panel shows it. Only this driver knows how an edit reaches the editor.
#include <string>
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

    EditorWalk() { editor.Attach(Store(), modMain::App().gobjWelkor); }

    // The opening made current, as a click on its row does, and checked.
    bool Select(int32_t slvId)
    {
        if (!editor.SelectOpening(slvId)) return false;
        Show(editor.Check().Run(ProjectEditor::CheckRequest{}));
        return true;
    }

    // Lh or E typed and left.
    void SetLh(double lh) { Show(editor.Edits().SetLh(lh)); }
    void SetE(double e) { Show(editor.Edits().SetE(e)); }

    // Fields of the beam page, each as its handler hands it to the editor,
    // committed as one; reselect as the fields' handlers ask it (sizes,
    // kinds and joints choose the rings anew).
    void EditBeam(const std::vector<BeamEdit>& edits, bool reselect)
    {
        for (const BeamEdit& edit : edits) editor.Edits().EditBeam(edit);
        Show(editor.Edits().CommitEdit(true, false, reselect));
    }

    // The centre member's size typed: every opening at half the new depth.
    void SetSize(const std::string& size) { EditBeam({BeamEdit{BeamField::Size, 0, size}}, true); }

    // An entry of the ring list clicked: its candidate becomes the ring.
    void ChooseRing(const std::string& mark)
    {
        const std::vector<std::string>& marks = editor.Check().Candidates();
        int32_t entry = -1;
        for (std::size_t i = 0; i < marks.size(); ++i)
            if (marks[i] == mark) entry = static_cast<int32_t>(i);
        Show(editor.Edits().ChooseRing(entry));
    }

    // The re-selection button.
    void Reselect() { Show(editor.Check().Reselect()); }

    const View& Shown() const { return view_; }

private:
    // The view of a checked opening as the panel shows it; an edit that
    // showed nothing leaves the last view.
    void Show(const EditorView& v)
    {
        if (!v.checked) return;
        view_.candidates = v.candidates;
        view_.chosen = v.chosen >= 0 && v.chosen < static_cast<int32_t>(v.candidates.size())
                           ? v.candidates[static_cast<std::size_t>(v.chosen)]
                           : std::string();
        view_.eMax = v.panel.noPlace ? "-" : v.panel.eMax;
        view_.lhMin = v.panel.noPlace ? "-" : v.panel.lhRange;
        view_.panel = v.panel;
        Store().GetSleeve(editor.Sleeve().SlvID, view_.stored, 0);
    }

    static clsWELKORData& Store() { return *modMain::App().gobjWelkorData; }

    View view_;
};
