#pragma once
// The beam list as a view: the grid of the main window's floor, the ids of
// its rows and its events. Which beam or opening a row shows is kept in a
// map made as the rows are written, never read back from the cells; what a
// row change or an in-place edit means to the window is the Host's.
#include <QMetaObject>
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

class EditSession;
struct EditorView;
struct WindowCommands;
struct GirderRecord;
class QWidget;
class VSFlexGrid;

class BeamList {
public:
    // The cells that take a typed value.
    enum class Cell : uint8_t { HoleDiameter, Lh, E, Span };

    // What the window does when the list asks. Each may be left empty.
    struct Host {
        // The user or code moves to a beam's or an opening's row; cancel
        // keeps the old row.
        std::function<void(int32_t row, int32_t girId, bool& cancel)> enterBeam;
        std::function<void(int32_t row, int32_t slvId, bool& cancel)> enterOpening;
        // A cell's typed text, once the cell has taken it.
        std::function<void(int32_t row, Cell cell, const std::string& typed)> edited;
        // An Lh cell's text before the cell takes it; cancel keeps the editor open.
        std::function<void(int32_t row, bool& cancel)> validateLh;
    };

    // Makes the grid on parent, as designed. A node's state goes to the
    // editor: a view state kept with the beam, not an edit.
    // The pop-up menu and Enter on a row are the window's commands.
    BeamList(QWidget* parent, EditSession& session, const WindowCommands& commands);
    ~BeamList();
    BeamList(const BeamList&) = delete;
    BeamList& operator=(const BeamList&) = delete;

    void SetHost(Host host) { host_ = std::move(host); }
    VSFlexGrid* Grid() const { return grid_; }

    // Follows the editor's answers from now on: the rows of the beams and
    // openings a command added, removed or rewrote, by id. Code moves the
    // current row while selecting is set (no entry checks).
    void Follow(bool& selecting);
    // Follows, after the views that show the current beam, what an edit
    // stored: the rows of every beam it stored (the edited opening's row
    // current again), the rows a re-selection or a ring chosen as the
    // user would rewrote.
    void FollowStored();
    // The current beam's rows from the editor's record, while the list has
    // a current row and nothing is being filled.
    void RewriteCurrentBeam();
    // The list's one whole refill: the current floor's rows written anew,
    // the row current before current again.
    void Refill();

    // The floor's beams, and in the strength study (calcMode 1) their openings.
    void Fill(int32_t floorId, int32_t calcMode);
    // The beam's rows rewritten in place from the record.
    void Rewrite(const GirderRecord& girder, int32_t calcMode);

    // The row of a beam or an opening, 0 when the list does not show it.
    int32_t BeamRow(int32_t girId) const;
    int32_t OpeningRow(int32_t slvId) const;
    // The beam of a beam's row, the opening of an opening's row; 0 otherwise.
    int32_t BeamAt(int32_t row) const;
    int32_t OpeningAt(int32_t row) const;
    // The beam a row belongs to, its own or its opening's.
    int32_t BeamOf(int32_t row) const;

    // Makes the opening's row current (the window may refuse the move), opens
    // its beam's node and scrolls the row into view: true when the row is
    // then current, false when the list has none or the move was refused.
    bool RevealOpening(int32_t slvId);

    // The events as the grid raises them.
    void BeforeRowColChange(int32_t newRow, bool& cancel);
    void BeforeEdit(int32_t row, int32_t col, bool& cancel) const;
    void ValidateEdit(int32_t row, int32_t col, bool& cancel);
    void AfterEdit(int32_t row, int32_t col);
    void BeforeCollapse(int32_t row, int32_t state);
    void MouseUp(int button, int shift);
    void KeyDown(int keyCode, int shift);

private:
    struct Ids {
        int32_t girId = 0;
        int32_t slvId = 0;  // 0: the beam's own row
    };
    void Design();
    void Connect();
    void Clear();
    void Note(int32_t row, int32_t girId, int32_t slvId);
    void Renote();

    // Following an answer (BeamList_follow.cpp).
    void Answer(const EditorView& view);
    bool Placeable(const EditorView& view) const;
    void ShowStored(const EditorView& view);
    void ShowChecked(const EditorView& view);
    void RemoveBeam(int32_t girId);
    void AddBeam(int32_t girId);
    void RewriteBeam(int32_t girId);
    int32_t BlockEnd(int32_t beamRow) const;
    int32_t NumberAt(int32_t beamRow) const;
    int32_t PlaceOf(int32_t girId) const;
    void ReenterRow(int32_t row, Ids before);
    const Ids* At(int32_t row) const;
    int32_t Shown(const std::unordered_map<int32_t, int32_t>& rows, int32_t id) const;

    VSFlexGrid* grid_;
    EditSession& session_;
    const WindowCommands& commands_;
    Host host_;
    bool* selecting_ = nullptr;
    int32_t shownFloor_ = 0;
    bool ownNode_ = false;  // the node state the list sends: its rows show it
    std::vector<Ids> rows_;                          // by row
    std::unordered_map<int32_t, int32_t> beamRows_;  // beam id -> row
    std::unordered_map<int32_t, int32_t> openingRows_;
    std::vector<QMetaObject::Connection> connections_;
};
