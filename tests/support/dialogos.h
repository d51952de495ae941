// SPDX-License-Identifier: GPL-3.0-or-later

// The user in front of the modal dialogs the program opens: Qt's message boxes, input and file
// dialogs and the program's own, found as the active modal widget from a zero-time timer and
// answered with the keyboard and the buttons, in the order the test gave.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace quelvo_test {

// What a message box said: its caption and its text.
struct Mensagem {
    std::string titulo, texto; // UTF-8
};

class Dialogos : public QObject {
public:
    using Acao = std::function<void(QWidget*)>;

    Dialogos() { Arma(); }
    ~Dialogos() override {
        EXPECT_TRUE(fila_.empty()) << fila_.size() << " answers were never asked for";
    }

    // `acao` runs on the next modal dialog that comes up; it answers it as a user would.
    void Responde(Acao acao) { fila_.push_back(std::move(acao)); }
    // From now on every message box is read into `mensagens` and closed with OK, whatever
    // answers wait; without this a message box takes the next answer like any dialog. A dialog
    // that comes when no answer waits is a failure and is closed.
    void AceitaMensagens() { aceitaMensagens_ = true; }
    bool Esperando() const { return !fila_.empty(); }
    void Esquece() { fila_.clear(); }

    std::vector<Mensagem> mensagens;

private:
    void Arma() {
        // A new timer for every look: the one that fired may be waiting in a dialog's loop.
        QTimer::singleShot(0, this, [this] { Olha(); });
    }

    void Olha() {
        Arma();
        QWidget* w = QApplication::activeModalWidget();
        if (w == nullptr || !w->isVisible() || w == atendido_)
            return;
        atendido_ = w;
        // A window manager gives a new modal dialog the keyboard; the file dialog, for one,
        // reads its field differently without it.
        QApplication::setActiveWindow(w);
        EXPECT_EQ(QApplication::activeWindow(), w) << w->windowTitle().toStdString();
        // A question (no OK button) waits for its answer like any dialog.
        if (auto* caixa = qobject_cast<QMessageBox*>(w);
            caixa != nullptr && aceitaMensagens_ && caixa->button(QMessageBox::Ok) != nullptr) {
            mensagens.push_back({caixa->windowTitle().toStdString(), caixa->text().toStdString()});
            caixa->button(QMessageBox::Ok)->click();
            return;
        }
        if (!fila_.empty()) {
            const Acao acao = std::move(fila_.front());
            fila_.pop_front();
            acao(w);
            return;
        }
        ADD_FAILURE() << "a dialog nobody expected: " << w->windowTitle().toStdString();
        if (auto* d = qobject_cast<QDialog*>(w))
            d->reject();
    }

    std::deque<Acao> fila_;
    QPointer<QWidget> atendido_;
    bool aceitaMensagens_ = false;
};

// A click on an enabled button; a greyed one takes no click, which the test must hear of.
inline void Clica(QAbstractButton* b) {
    EXPECT_TRUE(b->isEnabled()) << "the button " << b->text().toStdString() << " is greyed";
    QTest::mouseClick(b, Qt::LeftButton);
}

// The button of `role` in the dialog's button box (or a message box's), clicked.
inline void Aperta(QWidget* dialogo, QDialogButtonBox::ButtonRole role) {
    if (auto* caixa = qobject_cast<QMessageBox*>(dialogo)) {
        for (QAbstractButton* b : caixa->buttons())
            if (caixa->buttonRole(b) == static_cast<QMessageBox::ButtonRole>(role)) {
                Clica(b);
                return;
            }
    }
    for (QDialogButtonBox* box : dialogo->findChildren<QDialogButtonBox*>())
        for (QAbstractButton* b : box->buttons())
            if (box->buttonRole(b) == role) {
                Clica(b);
                return;
            }
    ADD_FAILURE() << "no such button in " << dialogo->windowTitle().toStdString();
}

inline void Ok(QWidget* dialogo) {
    Aperta(dialogo, QDialogButtonBox::AcceptRole);
}

inline void Cancela(QWidget* dialogo) {
    Aperta(dialogo, QDialogButtonBox::RejectRole);
}

// The texts of the dialog's buttons.
inline QStringList Botoes(QWidget* dialogo) {
    QStringList out;
    for (QAbstractButton* b : dialogo->findChildren<QAbstractButton*>())
        if (qobject_cast<QPushButton*>(b) != nullptr)
            out << b->text();
    return out;
}

// Replaces the text of the dialog's field by typing `texto` after selecting everything.
inline void Digita(QLineEdit* campo, const QString& texto) {
    campo->setFocus();
    campo->selectAll();
    QTest::keyClick(campo, Qt::Key_Backspace);
    // One key event per character, carrying the character as a keyboard layout would give it
    // (QTest's own typing knows only ASCII).
    for (const QChar c : texto) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(campo, &press);
        QApplication::sendEvent(campo, &release);
    }
}

inline QLineEdit* CampoDe(QWidget* dialogo) {
    if (auto* arquivo = qobject_cast<QFileDialog*>(dialogo))
        return arquivo->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    return dialogo->findChild<QLineEdit*>();
}

// Types `texto` into the dialog's field and presses OK.
inline void DigitaEConfirma(QWidget* dialogo, const QString& texto) {
    QLineEdit* campo = CampoDe(dialogo);
    ASSERT_NE(campo, nullptr) << dialogo->windowTitle().toStdString();
    Digita(campo, texto);
    Ok(dialogo);
}

// Answers every input dialog that comes up, for as long as it lives, with what `resposta` gives
// (a null string: Cancel); for tests in which the dialogs are not what is under test.
class RespondeSempre : public QObject {
public:
    explicit RespondeSempre(std::function<QString(QWidget*)> resposta)
        : resposta_(std::move(resposta)) {
        timer_.setInterval(1);
        connect(&timer_, &QTimer::timeout, this, [this] { Olha(); });
        timer_.start();
    }

private:
    void Olha() {
        QWidget* w = QApplication::activeModalWidget();
        if (w == nullptr || !w->isVisible() || w == atendido_)
            return;
        atendido_ = w;
        const QString texto = resposta_(w);
        if (texto.isNull())
            Cancela(w);
        else
            DigitaEConfirma(w, texto);
    }

    std::function<QString(QWidget*)> resposta_;
    QTimer timer_;
    QPointer<QWidget> atendido_;
};

} // namespace quelvo_test
