// SPDX-License-Identifier: GPL-3.0-or-later

#include "tfiledialog.h"

#include "window_qt.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

TFileDialog::TFileDialog(TWindowsObject* AParent, int resourceId, std::string& filePath,
                         TModule* AModule)
    : TDialog(AParent, "", AModule), ResourceId(resourceId), FilePath(filePath) {
    Title = Cp1252FromQString(resourceId == SD_FILESAVE
                                  ? QCoreApplication::translate("Dialogo", "Salvar Como")
                                  : QCoreApplication::translate("Dialogo", "Abrir Arquivo"));
}

int TFileDialog::Execute() {
    const bool save = ResourceId == SD_FILESAVE;
    const QString start = Utf8Path ? QString::fromStdString(FilePath) : QStringFromCp1252(FilePath);
    const bool pattern = start.contains(QChar('*')) || start.contains(QChar('?'));
    const QFileInfo info(QDir::current(), start);
    // A pattern alone lists the current folder; one after a folder lists that folder.
    QFileDialog dialog(OwnerWidget(this), QStringFromCp1252(Title),
                       start.isEmpty() ? QDir::currentPath() : info.absolutePath(),
                       QCoreApplication::translate("Dialogo", "Arquivos de texto (*.txt)"));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Any name is taken, so that a name that is not there can be told instead of the button
    // just staying grey.
    dialog.setFileMode(QFileDialog::AnyFile);
    // Saving over a file has always replaced it without asking.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (!start.isEmpty() && !pattern)
        dialog.selectFile(info.fileName());
    for (;;) {
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return IDCANCEL;
        const QString chosen = dialog.selectedFiles().constFirst();
        if (save || QFileInfo::exists(chosen)) {
            const QString native = QDir::toNativeSeparators(chosen);
            FilePath = Utf8Path ? native.toStdString() : Cp1252FromQString(native);
            return IDOK;
        }
        // Only a file that is there can be opened: say so, and ask again where the user was.
        QMessageBox::warning(&dialog, dialog.windowTitle(),
                             QCoreApplication::translate("Dialogo", "O arquivo \"%1\" não existe.")
                                 .arg(QFileInfo(chosen).fileName()));
    }
}
