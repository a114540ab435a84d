#include "PrintOutput.h"

#include <QPrinter>

#include "ReportTable.h"
#include "data/clsWELKORData.h"
#include "data/modMain.h"
#include "modPrint_state.h"
#include "platform/print/PrintingWindow.h"
#include "platform/print/VSPrinter.h"

namespace modPrint {

QPrinter& ProgramPrinter()
{
    State& kit = Kit();
    if (!kit.Printer) {
        kit.Printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
        kit.Printer->setPageSize(QPageSize(QPageSize::A4));
    }
    return *kit.Printer;
}

} // namespace modPrint

namespace PrintOutput {

std::unique_ptr<VSPrinter> FreshEngine()
{
    auto engine = std::make_unique<VSPrinter>();
    engine->SetPrinter(&modPrint::ProgramPrinter());
    return engine;
}

void Forget(const VSPrinter* engine)
{
    if (engine && modPrint::HasKit() && modPrint::Kit().TargetPrinter == engine) modPrint::Kit().TargetPrinter = nullptr;
}

void Release(std::unique_ptr<VSPrinter>& engine)
{
    Forget(engine.get());
    engine.reset();
}

bool Compose(uint8_t kind, VSPrinter& engine, PrintSettings& settings, int32_t count, const List1<int32_t>& ids,
             int32_t studyMode)
{
    const modPrint::ReportFlag flag = kind == modPrint::kBatchDocument ? studyMode : modPrint::kOwnDocument;
    return modPrint::Kit().Reports.Run(kind, *modMain::App().gobjWelkorData, engine, settings, count, ids, flag);
}

FloorRecord GuideHeader(const clsWELKORData& store, const GirderRecord& girder)
{
    FloorRecord header = store.GetProjectFloor();
    FloorRecord own;
    if (store.GetFloor(girder.FloorID, own, 0) == 1) header.FloorName = own.FloorName;
    return header;
}

bool ComposeGuide(VSPrinter& engine, const GirderRecord& girder, const SleeveRecord& sleeve, const CalcResult& result)
{
    const clsWELKORData& store = *modMain::App().gobjWelkorData;
    return modPrint::Kit().Reports.RunGuide(store, engine, GuideHeader(store, girder), girder, sleeve, result);
}

bool Send(VSPrinter& engine)
{
    if (!engine.DocFinished()) return false;
    if (engine.PrintDoc(true)) return true;
    const PrintTarget target = DescribePrinter(engine.Printer());
    const QString device = PrintingWindow::Fill(QString::fromStdString(engine.Texts().Device), {target.Name, target.Port});
    modMain::MsgError("印刷できませんでした。\n" + device.toStdString());
    return false;
}

} // namespace PrintOutput
