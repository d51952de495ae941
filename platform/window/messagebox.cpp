#include "messagebox.h"

#include "window_qt.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

QStyle::StandardPixmap IconOf(UINT type) {
    switch (type & MB_ICONMASK) {
    case MB_ICONHAND:
        return QStyle::SP_MessageBoxCritical;
    case MB_ICONQUESTION:
        return QStyle::SP_MessageBoxQuestion;
    case MB_ICONEXCLAMATION:
        return QStyle::SP_MessageBoxWarning;
    default:
        return QStyle::SP_MessageBoxInformation;
    }
}

} // namespace

TMessageBox::TMessageBox(TWindowsObject* AParent, const char* AText, const char* ACaption,
                         UINT AType, TModule* AModule)
    : TDialog(AParent, "", AModule), Text(AText != nullptr ? AText : ""), Type(AType) {
    Title = ACaption != nullptr ? ACaption : "";
}

BOOL TMessageBox::Create() {
    if (HWindow != nullptr)
        return TRUE;
    DialogWidget* w = NewCodeDialog(this, QStringFromCp1252(Title));
    auto* layout = new QVBoxLayout(w);
    auto* row = new QHBoxLayout;
    if ((Type & MB_ICONMASK) != 0) {
        auto* icon = new QLabel(w);
        const int size = w->style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, w);
        icon->setPixmap(w->style()->standardIcon(IconOf(Type), nullptr, w).pixmap(size, size));
        icon->setAlignment(Qt::AlignTop);
        row->addWidget(icon);
    }
    auto* text = new QLabel(QStringFromCp1252(Text), w);
    text->setObjectName(QString::number(ID_MESSAGETEXT));
    text->setWordWrap(true);
    text->setTextFormat(Qt::PlainText);
    row->addWidget(text, 1);
    auto* ok = new QPushButton(QStringLiteral("&OK"), w);
    ok->setObjectName(QString::number(IDOK));
    ok->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addStretch();
    layout->addLayout(row);
    layout->addLayout(buttons);
    w->setMinimumWidth(300);
    BindDialogButton(ok, this, &TDialog::Ok);
    ok->setFocus();
    if (!Executing())
        w->show();
    return TRUE;
}

int MessageBox(HWND owner, const char* text, const char* caption, UINT type) {
    Element* e = ElementOf(owner);
    TWindowsObject* parent = e != nullptr ? e->owner : nullptr;
    TModule* module = parent != nullptr ? parent->GetModule() : DefaultModule();
    module->ExecDialog(new TMessageBox(parent, text, caption, type));
    // The only button is OK; closing the box by its frame means the same.
    return IDOK;
}
