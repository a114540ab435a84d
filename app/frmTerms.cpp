#include "frmTerms.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <array>

#include "Pictures.h"
#include "controls/Guarded.h"
#include "data/modMain.h"

namespace {

constexpr std::array<const char*, 6> kTerms = {
    "１．本ソフトウェアの著作権その他一切の権利は、開発元に帰属します。",
    "２．本ソフトウェアのインストールおよび使用により生じた、または生じるおそれのあるいかなる損害についても、"
    "開発元は一切の責任を負いません。",
    "３．本ソフトウェアは、使用の許諾を受けたお客様ご自身の設計業務にのみ使用できます。",
    "４．本ソフトウェアの逆コンパイル、逆アセンブル、リバースエンジニアリングおよび改変を禁止します。",
    "５．開発元は、予告なく本ソフトウェアおよび本規約の内容を変更することがあります。",
    "６．本ソフトウェアの再配布により生じたいかなる損害についても、開発元は一切の責任を負いません。",
};

QLabel* Look(QWidget* parent, const QPixmap& picture)
{
    auto* l = new QLabel(parent);
    l->setPixmap(picture);
    l->hide();
    return l;
}

QToolButton* PictureButton(QWidget* parent, const QLabel* firstLook)
{
    auto* b = new QToolButton(parent);
    b->setAutoRaise(true);
    b->setIcon(QIcon(firstLook->pixmap()));
    b->setIconSize(firstLook->pixmap().size());
    return b;
}

} // namespace

std::string frm利用規約::TermsText()
{
    std::string text;
    for (const char* term : kTerms) {
        if (!text.empty()) text += "\r\n\r\n";
        text += term;
    }
    return text;
}

frm利用規約::frm利用規約(QWidget* parent) : FormBase("frm利用規約", parent)
{
    SetBorderStyle(3);
    // A title bar without a close box or system-menu Close.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    SetCaption("利用規約");
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);  // &H00FFFFFF
    setPalette(pal);
    setAutoFillBackground(true);

    imgOK1 = Look(this, Pictures::AcceptButton(false));
    imgOK2 = Look(this, Pictures::AcceptButton(true));
    imgNG1 = Look(this, Pictures::RefuseButton(false));
    imgNG2 = Look(this, Pictures::RefuseButton(true));
    Image1 = new QLabel(this);
    Image1->setPixmap(Pictures::TermsPicture());
    btnOK = PictureButton(this, imgOK1);
    btnCancel = PictureButton(this, imgNG1);
    txtMes = new QPlainTextEdit(this);
    txtMes->setReadOnly(true);

    auto* heading = new QLabel(QStringLiteral("本ソフトウェアをご使用になる前に、以下の利用規約をお読みください。"), this);
    heading->setWordWrap(true);
    auto* top = new QHBoxLayout;
    top->addWidget(Image1);
    top->addWidget(heading, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(txtMes, 1);
    layout->addLayout(buttons);
    setFixedSize(520, 420);

    connect(btnOK, &QToolButton::clicked, this, [this] { Guard::Run([&] { btnOK_Click(); }); });
    connect(btnCancel, &QToolButton::clicked, this, [this] { Guard::Run([&] { btnCancel_Click(); }); });
    // Pressing shows the second look, releasing the first again.
    connect(btnOK, &QToolButton::pressed, this, [this] { Guard::Run([&] { SwapLook(btnOK, imgOK2); }); });
    connect(btnOK, &QToolButton::released, this, [this] { Guard::Run([&] { SwapLook(btnOK, imgOK1); }); });
    connect(btnCancel, &QToolButton::pressed, this, [this] { Guard::Run([&] { SwapLook(btnCancel, imgNG2); }); });
    connect(btnCancel, &QToolButton::released, this, [this] { Guard::Run([&] { SwapLook(btnCancel, imgNG1); }); });
}

void frm利用規約::SwapLook(QToolButton* button, QLabel* look) { button->setIcon(QIcon(look->pixmap())); }

void frm利用規約::Form_Load()
{
    txtMes->setPlainText(QString::fromStdString(TermsText()).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    byButton_ = false;
}

void frm利用規約::Form_Unload(bool& cancel)
{
    // Only the two buttons close the window.
    if (!byButton_) cancel = true;
}

void frm利用規約::Close(bool accepted)
{
    modMain::App().gblnKiyakuOK = accepted;
    byButton_ = true;
    Unload();
}

void frm利用規約::btnOK_Click() { Close(true); }
void frm利用規約::btnCancel_Click() { Close(false); }
