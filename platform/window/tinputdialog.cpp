/*
 * Runs a one-line text prompt on Qt's input dialog. The constructor keeps the caller's buffer as a
 * bare pointer, so the buffer must outlive Execute, which fills the field from it, runs the dialog
 * once and writes the text back.
 */
#include "tinputdialog.h"

#include "window_qt.h"

#include <QInputDialog>
#include <QLineEdit>

TInputDialog::TInputDialog(TWindowsObject* AParent, const char* ATitle, const char* APrompt,
                           char* buffer, int bufferSize, TModule* AModule)
    : TDialog(AParent, "", AModule), Prompt(APrompt != nullptr ? APrompt : ""), Buffer(buffer),
      BufferSize(bufferSize) {
    Title = ATitle != nullptr ? ATitle : "";
}

int TInputDialog::Execute() {
    QInputDialog dialog(OwnerWidget(this));
    dialog.setWindowTitle(QStringFromCp1252(Title));
    dialog.setLabelText(QStringFromCp1252(Prompt));
    dialog.setOkButtonText(QStringLiteral("&OK"));
    dialog.setCancelButtonText(QStringLiteral("&Cancela"));
    // With a null buffer the field starts empty, and OK still returns IDOK although the typed text
    // goes nowhere.
    dialog.setTextValue(Buffer != nullptr ? QStringFromCp1252(Buffer) : QString());
    if (auto* field = dialog.findChild<QLineEdit*>(); field != nullptr && BufferSize > 0)
        field->setMaxLength(BufferSize - 1);
    if (dialog.exec() != QDialog::Accepted)
        return IDCANCEL;
    if (Buffer != nullptr && BufferSize > 0)
        CopyText(Cp1252FromQString(dialog.textValue()), Buffer, BufferSize);
    return IDOK;
}
