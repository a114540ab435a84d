#include "MainTools.h"

#include <QKeySequence>
#include <string>
#include <vector>

#include "ToolBarHost.h"

namespace MainTools {
namespace {

using Type = ToolBarHost::ToolType;

struct Item {
    const char* id;  // "" separates
    const char* caption;
};

void Fill(ToolBarHost& host, const std::string& menuId, const std::vector<Item>& items)
{
    for (const Item& it : items) {
        if (*it.id != '\0' && !host.Has(it.id)) host.AddTool(it.id, Type::Button, it.caption);
        host.AddToMenu(menuId, it.id);
    }
}

} // namespace

void Define(ToolBarHost& host)
{
    host.AddMenu("mnuFile", "ファイル(&F)");
    Fill(host, "mnuFile",
         {{"mnuFileNew", "新規作成(&N)"}, {"mnuFileOpen", "開く(&O)..."}, {"", ""},
          {"mnuFileSave", "上書き保存(&S)"}, {"mnuFileSaveReName", "名前を付けて保存(&A)..."}, {"", ""},
          {"mnuFileInsert", "ファイルから挿入(&I)..."}, {"", ""}, {"mnuFilePrint", "印刷(&P)"}, {"", ""},
          {"mnuFilePara", "設計条件(&J)..."}, {"", ""}, {"mnuFileExit", "終了(&X)"}});
    host.AddMenu("mnuEdit", "編集(&E)");
    Fill(host, "mnuEdit",
         {{"mnuEditAddGir", "梁の追加(&A)"}, {"mnuEditCopyGir", "梁のコピー(&C)"}, {"mnuEditDeleteGir", "梁の削除(&D)"},
          {"mnuEditNameAll", "梁符号の一括変更(&F)..."}, {"", ""}, {"mnuEditAddWK", "ウェルコルの追加(&H)"},
          {"mnuEditCopyWK", "ウェルコルのコピー(&P)"}, {"mnuEditDeleteWK", "ウェルコルの削除(&E)"}, {"", ""},
          {"mnuEditAddFloor", "階の追加(&L)"}, {"mnuEditCopyFloor", "階コピー(&O)"},
          {"mnuEditDeleteFloor", "階の削除(&R)"}});
    host.AddMenu("mnuView", "表示(&V)");
    Fill(host, "mnuView",
         {{"mnuEditNGList", "NGリスト(&N)..."}, {"", ""}, {"mnuViewOpen", "表をすべて展開する(&O)"},
          {"mnuViewClose", "表をすべて折りたたむ(&C)"}, {"", ""}, {"mnuViewSortName", "梁符号順に並べ替え(&G)"},
          {"mnuViewSortTori", "通り順に並べ替え(&S)"}});
    host.AddMenu("mnuHelp", "ヘルプ(&H)");
    Fill(host, "mnuHelp",
         {{"mnuHelpOpen", "目次(&C)"}, {"", ""}, {"mnuHelpPDF", "取扱説明書(PDFファイル)(&P)"}, {"", ""},
          {"mnuHelpKiyaku", "利用規約(&R)"}, {"mnuHelpVersion", "バージョン情報(&A)"}});
    // Shown by the service hot key only.
    host.AddMenu("mnuServiceMode", "確認モード(&S)").SetVisible(false);
    Fill(host, "mnuServiceMode",
         {{"mnuServiceOutput", "計算結果表示(&C)..."}, {"mnuServicePrint", "詳細計算書出力(&P)..."}});

    host.AddPopup("PopUp1", "ポップアップ1");
    Fill(host, "PopUp1", {{"P1Select", "選択"}, {"P1UnSelect", "解除"}});
    host.AddPopup("PopUp2", "ポップアップ2");
    Fill(host, "PopUp2", {{"mnuViewOpen", ""}, {"mnuViewClose", ""}, {"", ""}, {"mnuViewSortName", ""},
                          {"mnuViewSortTori", ""}});

    host.AddToolBar("tbrStandard", "標準");
    for (const Item& it : std::vector<Item>{{"mnuEditMoveLeft", "梁を上へ移動(&U)"},
                                            {"mnuEditMoveRight", "梁を下へ移動(&W)"},
                                            {"Undo", "戻す"},
                                            {"Redo", "進む"}})
        host.AddTool(it.id, Type::Button, it.caption);
    for (const char* id : {"mnuFileNew", "mnuFileOpen", "mnuFileSave", "", "mnuFilePrint", "", "mnuEditMoveLeft",
                           "mnuEditMoveRight", "", "Undo", "Redo"})
        host.AddToBar("tbrStandard", id);

    host.AddToolBarBreak();
    host.AddToolBar("tbrProject", "物件");
    host.AddTool("lbl物件名", Type::Label, "物件名");
    host.AddTool("txtKouji", Type::TextBox, "物件名");
    host.AddTool("lbl検討方法", Type::Label, "検討方法");
    ToolBarHost::Tool& mode = host.AddTool("cboMode", Type::ComboBox, "検討モード");
    mode.AddItem("耐力図による検討");
    mode.AddItem("設置可否ゾーンによる検討");
    mode.SetListIndex(0);
    host.AddTool("cmd物件", Type::Button, "物件詳細...");
    host.AddTool("lbl階高", Type::Label, "階名");
    host.AddTool("txtFloor", Type::TextBox, "階高名");
    host.AddTool("cmd階", Type::Button, "階詳細...");
    host.AddTool("cmdFloorLeft", Type::Button, "階を左へ移動");
    host.AddTool("cmdFloorRight", Type::Button, "階を右へ移動");
    host.AddTool("lbl使用タイプ", Type::Label, "（A，Bタイプ）");
    host.AddTool("mnuFileWelkor", Type::Button, "使用ウェルコル...");
    for (const char* id : {"lbl物件名", "txtKouji", "", "lbl検討方法", "cboMode", "cmd物件", "", "lbl階高", "txtFloor",
                           "cmd階", "cmdFloorLeft", "cmdFloorRight", "", "lbl使用タイプ", "mnuFileWelkor"})
        host.AddToBar("tbrProject", id);

    // The usual keys of the file and history commands.
    struct Key {
        const char* id;
        const char* keys;
    };
    for (const Key& k : std::vector<Key>{{"mnuFileNew", "Ctrl+N"},
                                         {"mnuFileOpen", "Ctrl+O"},
                                         {"mnuFileSave", "Ctrl+S"},
                                         {"mnuFilePrint", "Ctrl+P"},
                                         {"Undo", "Ctrl+Z"},
                                         {"Redo", "Ctrl+Y"}})
        host.Tools(k.id).SetShortcut(QKeySequence(QString::fromLatin1(k.keys), QKeySequence::PortableText));
}

} // namespace MainTools
