#pragma once
// The guide figure's neighbour as a view of its own: the list of rings a
// neighbouring opening may carry and the least pitch to the one chosen. It
// follows the check's answers (their neighbouring rings and pitch), the
// zone study (the rings the zone table admits) and the ring type the zone
// view shows; choosing a ring is an edit sent through the session.
#include <cstdint>
#include <optional>
#include <string>

#include "data/SleeveRecord.h"

class EditSession;
class ProjectEditor;
class QComboBox;
class QLineEdit;
class QWidget;
struct EditorView;
struct ZoneRingShown;

class GuideView {
public:
    explicit GuideView(EditSession& session);
    GuideView(const GuideView&) = delete;
    GuideView& operator=(const GuideView&) = delete;

    // The list and the pitch box on the figure, at its top left.
    void Design(QWidget* figure);
    // The list's event, and the view following the session.
    void Connect();
    // The project's usable rings added to the list at load.
    void FillFixedList();

    // The neighbour the pitch box measures against for the opening shown:
    // the one with the larger hole (the previous one on a tie).
    void ShowNeighbourRing();
    // The ring chosen: the opening checked again with it.
    void cboPMinWelkor_Click();

    QComboBox* cboPMinWelkor = nullptr;
    QLineEdit* txtPMin = nullptr;

private:
    void Follow();
    void ShowCheck(const EditorView& view);
    void ShowNeighbourRings(const EditorView& view);
    void ShowZoneRing(const ZoneRingShown& ring);
    void ShowZoneNeighbours();
    void ShowPitchToNeighbour();
    void RefillNeighbourList();
    std::optional<SleeveRecord> RingedNeighbour(int32_t slvId) const;

    EditSession& session_;
    const ProjectEditor& editor_;
    // The ring type the zone view shows ("" none), which the zone study
    // measures the pitch from.
    std::string zoneShown_;
};
