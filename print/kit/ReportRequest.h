#pragma once
// What a report is asked for: the project it reads, the beams chosen, the
// options, whether it owns its document, and the printer it draws on.
#include <cstdint>

#include "calc/HoleEngine.h"
#include "common/List1.h"

class VSPrinter;
class clsWELKORData;
struct PrintSettings;

namespace modPrint {

// Own: the report starts and ends a document of its own on the printer,
// pages numbered from settings.StartPageNo. InBatch: its pages join the
// batch document open on the kit's TargetPrinter, numbered on, and its last
// page is left open.
enum class Document : uint8_t { Own, InBatch };

struct ReportRequest {
    const clsWELKORData& store;  // read, never written
    VSPrinter& printer;
    PrintSettings& settings;
    int32_t count = 0;            // beams chosen
    const List1<int32_t>& ids;    // their ids, 1 to count
    Document document = Document::Own;
    int32_t studyMode = 1;        // the batch document's: 1 strength chart, 2 installation zone
    // A scripted engine (tests); the landed engine when none.
    const HoleEngine* engine = nullptr;
    // Threads of the reports that compose their openings on every core: 0
    // one per core, 1 in turn. A scripted engine always goes in turn.
    int32_t threads = 0;

    bool InBatch() const { return document == Document::InBatch; }
    // The scripted engine, else the landed one.
    HoleEngine Engine() const { return engine ? *engine : HoleEngine::Real(); }
    int32_t ComposingThreads() const { return engine ? 1 : threads; }
};

// A report of its own document starts it in portrait on the request's
// printer, which the kit then draws on, pages numbered from the settings'
// start; in the batch the document and its pages are the batch's.
void StartOwnDocument(const ReportRequest& request);
// Ends the document a report started for itself.
void EndOwnDocument(const ReportRequest& request);

}  // namespace modPrint
