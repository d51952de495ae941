// SPDX-License-Identifier: GPL-3.0-or-later

#include "dialogo_chaves.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <string>

// Asks how to make up text for the entry field, in one of two shapes fixed at construction: with
// `prefixo` a word or a phrase, otherwise a count, a range, repetition and order of numeric keys.
// The widgets start from QSettings, Gera turns their present state into text, and LembraOpcoes
// stores them. Accepting the dialog does neither by itself; the caller asks for each. Only the
// widgets of the chosen shape are created, so a method shared by both shapes must test prefixo_
// before touching one.
CDialogoChaves::CDialogoChaves(QWidget* parent, bool prefixo) : QDialog(parent), prefixo_(prefixo) {
    setWindowTitle(QStringLiteral("Gerar Chaves"));
    auto* coluna = new QVBoxLayout(this);
    QSettings ajustes;
    if (prefixo) {
        palavra_ = new QRadioButton(QStringLiteral("Uma palavra ao acaso"), this);
        frase_ = new QRadioButton(QStringLiteral("Uma frase de exemplo"), this);
        (ajustes.value(QStringLiteral("chaves/frase"), false).toBool() ? frase_ : palavra_)
            ->setChecked(true);
        coluna->addWidget(palavra_);
        coluna->addWidget(frase_);
    } else {
        auto* form = new QFormLayout;
        quantas_ = new QSpinBox(this);
        quantas_->setRange(1, 60);
        quantas_->setValue(ajustes.value(QStringLiteral("chaves/quantas"), 10).toInt());
        minimo_ = new QSpinBox(this);
        // The range is set before the value because a new QSpinBox spans 0 to 99 and clamps: a
        // stored -500 would otherwise become 0.
        minimo_->setRange(-32768, 32767);
        minimo_->setValue(ajustes.value(QStringLiteral("chaves/minimo"), 1).toInt());
        maximo_ = new QSpinBox(this);
        maximo_->setRange(-32768, 32767);
        maximo_->setValue(ajustes.value(QStringLiteral("chaves/maximo"), 99).toInt());
        distintas_ = new QCheckBox(QStringLiteral("Sem chaves repetidas"), this);
        distintas_->setChecked(ajustes.value(QStringLiteral("chaves/distintas"), true).toBool());
        ordem_ = new QComboBox(this);
        // Opcoes casts the item's index to EOrdemChaves and LembraOpcoes stores it, so the items
        // must keep the order of the enum's values.
        ordem_->addItems({QStringLiteral("Aleatória"), QStringLiteral("Crescente"),
                          QStringLiteral("Decrescente"), QStringLiteral("Zigue-zague")});
        // A stored index outside the four items would leave the box with no current item, and
        // Opcoes would then cast -1.
        ordem_->setCurrentIndex(
            std::clamp(ajustes.value(QStringLiteral("chaves/ordem"), 0).toInt(), 0, 3));
        form->addRow(QStringLiteral("Quantas:"), quantas_);
        form->addRow(QStringLiteral("De:"), minimo_);
        form->addRow(QStringLiteral("Até:"), maximo_);
        form->addRow(QString(), distintas_);
        form->addRow(QStringLiteral("Ordem:"), ordem_);
        coluna->addLayout(form);
        aviso_ = new QLabel(this);
        aviso_->setWordWrap(true);
        coluna->addWidget(aviso_);
        // Connected once the stored values are in and aviso_ exists, since Avisa reads the fields
        // and writes to that label; the direct call below covers the starting state.
        for (QSpinBox* s : {quantas_, minimo_, maximo_})
            connect(s, &QSpinBox::valueChanged, this, [this] { Avisa(); });
        connect(distintas_, &QCheckBox::toggled, this, [this] { Avisa(); });
        Avisa();
    }
    auto* botoes = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(botoes, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(botoes, &QDialogButtonBox::rejected, this, &QDialog::reject);
    coluna->addWidget(botoes);
}

// With prefixo_ the result is a default SOpcoesChaves, as the numeric widgets do not exist. Minimo
// may come out above Maximo, since nothing here ties the two boxes together.
SOpcoesChaves CDialogoChaves::Opcoes() const {
    SOpcoesChaves o;
    if (prefixo_)
        return o;
    o.Quantas = quantas_->value();
    o.Minimo = minimo_->value();
    o.Maximo = maximo_->value();
    o.Distintas = distintas_->isChecked();
    o.Ordem = static_cast<EOrdemChaves>(ordem_->currentIndex());
    return o;
}

std::string CDialogoChaves::Gera(std::mt19937& aleatorio) const {
    if (prefixo_)
        return frase_->isChecked() ? GeraFrase(aleatorio) : GeraPalavra(aleatorio);
    return GeraChaves(Opcoes(), aleatorio).Texto;
}

// Writes only the settings of the shape shown, under the names the constructor reads, so the other
// shape's stored choices stay as they were.
void CDialogoChaves::LembraOpcoes() const {
    QSettings ajustes;
    if (prefixo_) {
        ajustes.setValue(QStringLiteral("chaves/frase"), frase_->isChecked());
        return;
    }
    ajustes.setValue(QStringLiteral("chaves/quantas"), quantas_->value());
    ajustes.setValue(QStringLiteral("chaves/minimo"), minimo_->value());
    ajustes.setValue(QStringLiteral("chaves/maximo"), maximo_->value());
    ajustes.setValue(QStringLiteral("chaves/distintas"), distintas_->isChecked());
    ajustes.setValue(QStringLiteral("chaves/ordem"), ordem_->currentIndex());
}

// Says when fewer keys than asked will come: the range has too few distinct values, or the
// field's 149 characters cannot hold them all (measured on the widest keys of the range).
void CDialogoChaves::Avisa() {
    const SOpcoesChaves o = Opcoes();
    // Both ends count, in whichever order they were given: 1 to 99 gives 99 values, and the full
    // range gives 65536.
    const long faixa =
        static_cast<long>(std::max(o.Minimo, o.Maximo)) - std::min(o.Minimo, o.Maximo) + 1;
    // The widest key of a range is at one of its ends, sign included: -100 to 99 gives 4.
    const int largura = static_cast<int>(
        std::max(std::to_string(o.Minimo).size(), std::to_string(o.Maximo).size()));
    // n keys take n * largura characters and n - 1 blanks between them, hence the 1 added on both
    // sides. With 149 characters and two-digit keys, 150 / 3 = 50 fit.
    const int cabem = (LimiteDaEntrada + 1) / (largura + 1);
    QString texto;
    // One message at most, the range before the space: 60 distinct keys from 1 to 50 break both
    // limits, and the range is what gets told.
    if (o.Distintas && faixa < o.Quantas)
        texto = QStringLiteral("A faixa só tem %1 valores distintos.").arg(faixa);
    else if (cabem < o.Quantas)
        texto = QStringLiteral("Cabem cerca de %1 chaves desse tamanho na entrada de dados (149 "
                               "caracteres).")
                    .arg(cabem);
    aviso_->setText(texto);
    aviso_->setVisible(!texto.isEmpty());
}
