#include "tfiledialog.h"

#include "window_qt.h"

#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

bool HasWildcard(const QString& s) {
    return s.contains(QChar('*')) || s.contains(QChar('?'));
}

template <class T> T* Control(HWND window, int id) {
    Element* e = ElementOf(window);
    return e != nullptr && e->top ? e->top->findChild<T*>(QString::number(id)) : nullptr;
}

} // namespace

TFileDialog::TFileDialog(TWindowsObject* AParent, int resourceId, std::string& filePath,
                         TModule* AModule)
    : TDialog(AParent, "", AModule), ResourceId(resourceId), FilePath(filePath) {
    Title = resourceId == SD_FILESAVE ? Cp1252FromUtf8("Salvar Como") : "Abrir Arquivo";
    const QString start = QStringFromCp1252(FilePath);
    if (HasWildcard(start))
        Filter = Cp1252FromQString(QFileInfo(start).fileName());
}

BOOL TFileDialog::Create() {
    if (HWindow != nullptr)
        return TRUE;
    DialogWidget* w = NewCodeDialog(this, QStringFromCp1252(Title));
    auto* grid = new QGridLayout(w);
    auto* nameLabel = new QLabel(QStringLiteral("&Nome:"), w);
    auto* name = new QLineEdit(w);
    name->setObjectName(QString::number(ID_FNAME));
    nameLabel->setBuddy(name);
    auto* dirLabel = new QLabel(QStringLiteral("Diretório:"), w);
    auto* dir = new QLabel(w);
    dir->setObjectName(QString::number(ID_FPATH));
    auto* filesLabel = new QLabel(QStringLiteral("&Arquivos:"), w);
    auto* files = new QListWidget(w);
    files->setObjectName(QString::number(ID_FLIST));
    filesLabel->setBuddy(files);
    auto* dirsLabel = new QLabel(QStringLiteral("&Diretórios:"), w);
    auto* dirs = new QListWidget(w);
    dirs->setObjectName(QString::number(ID_DLIST));
    dirsLabel->setBuddy(dirs);
    auto* ok = new QPushButton(QStringLiteral("&OK"), w);
    ok->setObjectName(QString::number(IDOK));
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("&Cancela"), w);
    cancel->setObjectName(QString::number(IDCANCEL));

    grid->addWidget(nameLabel, 0, 0);
    grid->addWidget(name, 0, 1, 1, 2);
    grid->addWidget(dirLabel, 1, 0);
    grid->addWidget(dir, 1, 1, 1, 2);
    grid->addWidget(filesLabel, 2, 0);
    grid->addWidget(dirsLabel, 2, 1);
    grid->addWidget(files, 3, 0);
    grid->addWidget(dirs, 3, 1);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addStretch();
    grid->addLayout(buttons, 3, 2);
    w->resize(440, 300);

    const QString start = QStringFromCp1252(FilePath);
    name->setText(start.isEmpty() ? QStringFromCp1252(Filter) : start);

    auto refresh = [this, dir, files, dirs] {
        const QDir current = QDir::current();
        dir->setText(QDir::toNativeSeparators(current.absolutePath()));
        files->clear();
        files->addItems(current.entryList(QStringList{QStringFromCp1252(Filter)},
                                          QDir::Files | QDir::Hidden,
                                          QDir::Name | QDir::IgnoreCase));
        dirs->clear();
        for (const QString& d : current.entryList(QDir::Dirs | QDir::NoDot, QDir::Name))
            dirs->addItem(QStringLiteral("[") + d + QStringLiteral("]"));
    };
    refresh();

    QObject::connect(files, &QListWidget::currentTextChanged, name, [name](const QString& text) {
        if (!text.isEmpty())
            name->setText(text);
    });
    QObject::connect(files, &QListWidget::itemDoubleClicked, w, [this](QListWidgetItem*) {
        TMessage msg;
        Ok(msg);
    });
    QObject::connect(dirs, &QListWidget::itemDoubleClicked, w, [refresh](QListWidgetItem* item) {
        QString d = item->text();
        d = d.mid(1, d.size() - 2);
        QDir::setCurrent(QDir::current().absoluteFilePath(d));
        refresh();
    });
    BindDialogButton(ok, this, &TDialog::Ok);
    BindDialogButton(cancel, this, &TDialog::Cancel);
    name->setFocus();
    name->selectAll();
    refreshList_ = refresh;
    if (!Executing())
        w->show();
    return TRUE;
}

void TFileDialog::Ok(TMessage& Msg) {
    auto* name = Control<QLineEdit>(HWindow, ID_FNAME);
    if (name == nullptr) {
        TDialog::Ok(Msg);
        return;
    }
    const QString typed = name->text().trimmed();
    if (typed.isEmpty())
        return;
    const QFileInfo info(QDir::current().absoluteFilePath(typed));
    if (HasWildcard(typed)) {
        // A pattern (perhaps with a directory before it): list what it matches.
        QDir::setCurrent(info.absolutePath());
        Filter = Cp1252FromQString(info.fileName());
        name->setText(info.fileName());
        if (refreshList_)
            refreshList_();
        return;
    }
    if (info.isDir()) {
        QDir::setCurrent(info.absoluteFilePath());
        name->setText(QStringFromCp1252(Filter));
        if (refreshList_)
            refreshList_();
        return;
    }
    if (ResourceId == SD_FILEOPEN && !info.exists())
        return; // only an existing file can be opened
    FilePath = Cp1252FromQString(QDir::toNativeSeparators(info.absoluteFilePath()));
    TDialog::Ok(Msg);
}
