#include "tfiledialog.h"

#include "window_qt.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

TFileDialog::TFileDialog(TWindowsObject* AParent, int resourceId, std::string& filePath,
                         TModule* AModule)
    : TDialog(AParent, "", AModule), ResourceId(resourceId), FilePath(filePath) {
    Title = resourceId == SD_FILESAVE ? Cp1252FromUtf8("Salvar Como") : "Abrir Arquivo";
}

int TFileDialog::Execute() {
    const bool save = ResourceId == SD_FILESAVE;
    const QString start = QStringFromCp1252(FilePath);
    const bool pattern = start.contains(QChar('*')) || start.contains(QChar('?'));
    const QFileInfo info(QDir::current(), start);
    QFileDialog dialog(OwnerWidget(this), QStringFromCp1252(Title),
                       start.isEmpty() || pattern ? QDir::currentPath() : info.absolutePath(),
                       QStringLiteral("Arquivos de texto (*.txt)"));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // Saving over a file has always replaced it without asking.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (!start.isEmpty() && !pattern)
        dialog.selectFile(info.fileName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return IDCANCEL;
    FilePath = Cp1252FromQString(QDir::toNativeSeparators(dialog.selectedFiles().constFirst()));
    return IDOK;
}
