// SPDX-License-Identifier: GPL-3.0-or-later

// "Gerar Chaves": the small dialog that fills the entry field with made-up keys (or, for the
// prefix-code tree, a word or a sentence). It remembers its last options across runs.
#pragma once

#include "gera_chaves.h"

#include <QDialog>

#include <random>

class QCheckBox;
class QComboBox;
class QLabel;
class QRadioButton;
class QSpinBox;

class CDialogoChaves : public QDialog {
public:
    // `prefixo`: offer a text instead of keys.
    CDialogoChaves(QWidget* parent, bool prefixo);

    SOpcoesChaves Opcoes() const;
    // The text for the entry field (UTF-8), drawn from `aleatorio` with the options shown.
    std::string Gera(std::mt19937& aleatorio) const;
    // Keeps the options for the next time (QSettings).
    void LembraOpcoes() const;

private:
    void Avisa();

    bool prefixo_;
    QSpinBox* quantas_ = nullptr;
    QSpinBox* minimo_ = nullptr;
    QSpinBox* maximo_ = nullptr;
    QCheckBox* distintas_ = nullptr;
    QComboBox* ordem_ = nullptr;
    QRadioButton* palavra_ = nullptr;
    QRadioButton* frase_ = nullptr;
    QLabel* aviso_ = nullptr;
};
