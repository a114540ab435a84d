#pragma once
// The main window with helpers for the edit commands: clicks on tools as the
// user makes them (a disabled tool does nothing), beams and openings put
// into the store, the list's rows by what they show.
#include <QAction>
#include <string>
#include <vector>

#include "AppFixture.h"
#include "platform/widgets/TabStrip.h"
#include "platform/widgets/ToolBarHost.h"
#include "tests/support/StoreRecords.h"

class EditFixture : public AppFixture {
protected:
    ToolBarHost& tools() { return *w->tbrMain; }
    TabStrip& tabs() { return *w->ActiveTabsMain; }

    void Click(const std::string& id)
    {
        QAction* a = tools().Tools(id).Action();
        ASSERT_NE(a, nullptr) << id;
        a->trigger();
    }
    bool Enabled(const std::string& id) { return tools().Tools(id).Enabled(); }

    // A default beam (with its one opening) on the floor, renamed and given
    // a length; answers it as stored.
    GirderRecord AddBeam(int32_t floorId, const std::string& name, double span = 0)
    {
        GirderRecord g;
        SleeveRecord s;
        modDummy::AddDefaultGirder(g, s, floorId);
        store().GetGirder(g.GirID, g, 0);
        g.Name = name;
        g.Span = span;
        store().SetGirder(g, true);
        return g;
    }
    // One more opening at the position; answers its id.
    int32_t AddOpening(int32_t girId, double pos)
    {
        GirderRecord g;
        store().GetGirder(girId, g, 0);
        SleeveRecord s;
        s.FloorID = g.FloorID;
        s.GirID = girId;
        s.HolePos = pos;
        s.Henshin = 200;
        return store().AddSleeve(s, nullptr);
    }
    void SetPosition(int32_t slvId, double pos)
    {
        SleeveRecord s;
        store().GetSleeve(slvId, s, 0);
        s.HolePos = pos;
        store().SetSleeve(s, nullptr, true);
    }
    GirderRecord Beam(int32_t girId) { return StoreRecords::Girder(store(), girId); }
    SleeveRecord Opening(int32_t slvId) { return StoreRecords::Sleeve(store(), slvId); }
    FloorRecord Floor(int32_t floorId) { return StoreRecords::Floor(store(), floorId); }
    std::vector<double> Positions(int32_t girId) { return StoreRecords::Positions(store(), girId); }

    // The floors' tab captions from left to right, and their names in
    // display order as the store keeps it.
    std::vector<std::string> TabCaptions()
    {
        std::vector<std::string> out;
        for (int32_t i = 1; i <= tabs().Count(); ++i) out.push_back(tabs().Caption(i));
        return out;
    }
    std::vector<std::string> FloorsInDisplayOrder()
    {
        std::vector<std::string> out(static_cast<std::size_t>(store().GetFloorCount()));
        for (int32_t i = 1; i <= store().GetFloorCount(); ++i) {
            FloorRecord f;
            store().GetFloor(i, f, 1);
            out.at(static_cast<std::size_t>(f.DispOrder - 1)) = f.FloorName;
        }
        return out;
    }

    // Selects the tab as a click on it does.
    void ChooseTab(int32_t index)
    {
        tabs().SetSelectedTab(index);
        w->Floors->ActiveTabsMain_FloorSelected(index);
    }

    // The rows from..to selected, as a drag over them does (by code, so
    // that the entry checks of the first row stay out of the way).
    void SelectRows(int32_t from, int32_t to)
    {
        w->RowSelecting = true;
        grid().Select(from, 1, to, 1);
        w->RowSelecting = false;
    }

    void Answer(std::initializer_list<Services::Answer> answers) { fake.answers.assign(answers); }
    std::string LastMessage() const { return fake.messages.empty() ? std::string() : fake.messages.back().text; }
};
