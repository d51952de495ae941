#include "tinputdialog.h"

#include "window_qt.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cstring>

TInputDialog::TInputDialog(TWindowsObject* AParent, const char* ATitle, const char* APrompt,
                           char* buffer, int bufferSize, TModule* AModule)
    : TDialog(AParent, "", AModule), Prompt(APrompt != nullptr ? APrompt : ""), Buffer(buffer),
      BufferSize(bufferSize) {
    Title = ATitle != nullptr ? ATitle : "";
}

BOOL TInputDialog::Create() {
    if (HWindow != nullptr)
        return TRUE;
    DialogWidget* w = NewCodeDialog(this, QStringFromCp1252(Title));
    auto* layout = new QVBoxLayout(w);
    auto* prompt = new QLabel(QStringFromCp1252(Prompt), w);
    prompt->setObjectName(QString::number(ID_PROMPT));
    auto* field = new QLineEdit(w);
    field->setObjectName(QString::number(ID_INPUTTEXT));
    if (BufferSize > 0)
        field->setMaxLength(BufferSize - 1);
    if (Buffer != nullptr)
        field->setText(QStringFromCp1252(Buffer));
    field->selectAll();
    prompt->setBuddy(field);
    auto* ok = new QPushButton(QStringLiteral("&OK"), w);
    ok->setObjectName(QString::number(IDOK));
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("&Cancela"), w);
    cancel->setObjectName(QString::number(IDCANCEL));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addWidget(prompt);
    layout->addWidget(field);
    layout->addLayout(buttons);
    w->setMinimumWidth(320);
    BindDialogButton(ok, this, &TDialog::Ok);
    BindDialogButton(cancel, this, &TDialog::Cancel);
    field->setFocus();
    if (!Executing())
        w->show();
    return TRUE;
}

void TInputDialog::Ok(TMessage& Msg) {
    Element* e = ElementOf(HWindow);
    auto* field = e != nullptr && e->top
                      ? e->top->findChild<QLineEdit*>(QString::number(ID_INPUTTEXT))
                      : nullptr;
    if (field != nullptr && Buffer != nullptr && BufferSize > 0) {
        const std::string text = Cp1252FromQString(field->text());
        const std::size_t n = std::min(text.size(), static_cast<std::size_t>(BufferSize - 1));
        std::memcpy(Buffer, text.data(), n);
        Buffer[n] = '\0';
    }
    TDialog::Ok(Msg);
}
