#pragma once
// What the print and preview dialogs share on the way to paper: the one
// printer of the program, a fresh engine for every document, composing a
// report of a kind through the table of reports, and sending the finished
// document to the printer.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "common/List1.h"

class QPrinter;
class VSPrinter;
class clsWELKORData;
struct CalcResult;
struct FloorRecord;
struct GirderRecord;
struct PrintSettings;
struct SleeveRecord;

namespace modPrint {

// The printer every print goes to: A4, made on first use, set up by the
// print dialog's "プリンタ設定". Lives in the kit's state.
QPrinter& ProgramPrinter();

} // namespace modPrint

namespace PrintOutput {

// An engine in its default state, printing on the program's printer, its
// document named after the report of the kind (PdfTitle) and the program.
// Never shown: the preview shows a widget of its own.
std::unique_ptr<VSPrinter> FreshEngine(uint8_t kind);

// Drops an engine; the kit forgets it when it was the one drawn on.
void Release(std::unique_ptr<VSPrinter>& engine);
// The kit forgets the engine, which is about to go.
void Forget(const VSPrinter* engine);

// The report of the kind as a document of its own on the engine; the batch
// document (kind 4) composes the parts of the study mode.
// False, with nothing composed, when the program holds no report of it.
bool Compose(uint8_t kind, VSPrinter& engine, PrintSettings& settings, int32_t count, const List1<int32_t>& ids,
             int32_t studyMode);

// The selection guide's header: the project header record bearing the name
// of the beam's own floor.
FloorRecord GuideHeader(const clsWELKORData& store, const GirderRecord& girder);
bool ComposeGuide(VSPrinter& engine, const GirderRecord& girder, const SleeveRecord& sleeve,
                  const CalcResult& result);

// Prints the finished document under the engine's document name and
// program, which a file the printer writes carries as its title and
// creator. A printer that writes into a file asks
// first before it replaces one; false when the user keeps it. A printer
// that refuses the document is told with a critical message naming the
// printer and the cause; false then.
bool Send(VSPrinter& engine);
// The message of a print that failed: where it went (deviceLine, "%s" the
// printer and "%s" its port) and what stood in the way; with nowhere to
// go, that none is chosen and where to choose one.
std::string PrintFailureText(const QPrinter& printer, const std::string& deviceLine);

// PDF output of a report: the name offered, "<project>_<report>.pdf" in
// the project file's folder (the project's name, else the file's; a
// character a file name cannot hold becomes "_").
std::string PdfFileName(uint8_t kind);
// The title a report's PDF file gives itself: "<report> - <project>", or
// the report alone in a project without a name.
std::string PdfTitle(uint8_t kind);
// Asks for the file to write, offering PdfFileName; the name typed gets
// ".pdf" as every save dialog's name gets its type's extension
// (FileFilter::WithSuffix). Empty when the user cancels or keeps the
// existing file of that name.
std::optional<std::string> ChoosePdfFile(uint8_t kind);
// True when no file is there, else when the user agrees to replace it.
bool MayReplace(const std::string& path);
// Writes the finished document as PDF; a failure is told (naming the folder
// when it takes no file, which keeps even a writable PDF), false then.
bool WritePdf(const VSPrinter& engine, const std::string& path);

// Says that no beam is chosen, so there is nothing to print.
void TellNothingToPrint();

} // namespace PrintOutput
