// Placeholder entry point until the shell exists.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLabel label("Quelvo de Árvores");
    label.show();
    return app.exec();
}
