// SPDX-License-Identifier: GPL-3.0-or-later

#include "tinputdialog.h"

#include "window_qt.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QInputDialog>
#include <QLineEdit>

#include <algorithm>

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
    dialog.setCancelButtonText(QCoreApplication::translate("Dialogo", "&Cancela"));
    dialog.setTextValue(Buffer != nullptr ? QStringFromCp1252(Buffer) : QString());
    // Wide enough for the whole title: the window manager cuts a title longer than the frame
    // in the middle ("Qual o… imo ?"). The dialog's layout fixes its size from its contents, so
    // the field is what widens it; the room beyond the text is for the frame's buttons.
    const int titulo = QFontMetrics(dialog.font()).horizontalAdvance(dialog.windowTitle());
    if (auto* field = dialog.findChild<QLineEdit*>()) {
        if (BufferSize > 0)
            field->setMaxLength(BufferSize - 1);
        field->setMinimumWidth(std::max(field->minimumWidth(), titulo + LarguraAlemDoTitulo));
    }
    if (dialog.exec() != QDialog::Accepted)
        return IDCANCEL;
    if (Buffer != nullptr && BufferSize > 0)
        CopyText(Cp1252FromQString(dialog.textValue()), Buffer, BufferSize);
    return IDOK;
}
