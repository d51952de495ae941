// SPDX-License-Identifier: GPL-3.0-or-later

// The reference of the start-up benchmark: a bare Qt program with an MDI frame (QMainWindow and
// QMdiArea) and one child window, which quits as soon as the child has painted its client area
// for the first time, as the program does when QUELVO_SAIR_APOS_PRIMEIRA_PINTURA is set.
#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>

namespace {

class Filho : public QWidget {
protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter p(this);
        p.fillRect(event->rect(), QColor(3, 97, 35));
        if (!pintou_) {
            pintou_ = true;
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
    }

private:
    bool pintou_ = false;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow frame;
    frame.setWindowTitle(QStringLiteral("Referência"));
    auto* area = new QMdiArea;
    frame.setCentralWidget(area);
    QMdiSubWindow* filho = area->addSubWindow(new Filho);
    filho->setWindowTitle(QStringLiteral("Filho (1)"));
    filho->resize(400, 300);
    frame.resize(800, 600);
    frame.show();
    filho->show();
    return app.exec();
}
