#pragma once
// The parts of the quantity table's pages, each on the engine the run
// draws on: the count tables of section 1, the remedy table of section 2
// and the scope of section 3.
#include <string_view>

#include "QuantityCollect.h"
#include "QuantityColumns.h"
#include "data/FloorRecord.h"
#include "platform/print/PrintSettings.h"

class VSPrinter;

namespace modPrint {

// The page furniture of one run. Every page of the report, those the
// engine breaks included, is closed with the title, the project floor,
// the settings, left margin 800 and the note line.
struct QtyPage {
    VSPrinter& vs;
    FloorRecord project;
    PrintSettings settings;

    // Header, footer and page number of the page about to close.
    void SetFurniture() const;
    // The report's own page break: furniture, a new page, the body margins.
    void Close() const;
};

// Left and right 1440, top 800, bottom 1080: the flow stops above the
// footer band, and a page starts below the header band.
void SetQtyBodyMargins(VSPrinter& vs);

// Section 1 below its title: one table per block of 10 floors (6 with
// 大梁・小梁別), the 計 column on the last; after a table of more than 27
// rows that is not the last, a page break. Nothing without printed floors.
void PrintQtyCountTables(const QtyPage& page, const QtyDiameterList& list, const QtyCollected& data);

// Section 2: the nine remedies, rows 4 and 5 after the structures present.
void PrintQtyRemedies(const QtyPage& page, const QtyCollected& data);

struct QtyScopePictures {
    std::string_view S = "picS造別紙2";
    std::string_view SRC = "picSRC造別紙";
};

// Section 3: its head, then the picture block of the structures present.
void PrintQtyScope(const QtyPage& page, const QtyCollected& data, const QtyScopePictures& pictures = {});

// The block alone, placed by the cursor height: large pictures high on the
// page, small ones lower down (both structures from 9000, one from 13000).
// A block that would end below the footer band moves to the next page. A
// picture missing from the registry is left out; caption and labels stay.
void PrintQtyScopeBlock(const QtyPage& page, bool hasS, bool hasSRC, const QtyScopePictures& pictures = {});

}  // namespace modPrint
