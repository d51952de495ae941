// SPDX-License-Identifier: GPL-3.0-or-later

#include "barra_regras.h"

#include "arvoreva.h"
#include "bmais.h"
#include "btree.h"
#include "codigos.h"
#include "mdiframe.h"
#include "prefix.h"
#include "quelvo.h"
#include "widgets.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMouseEvent>
#include <QStatusBar>

#include <algorithm>
#include <functional>
#include <string_view>

namespace {

// The message: a label that answers a click.
class CMensagem : public QLabel {
public:
    explicit CMensagem(std::function<void()> Clique) : clique_(std::move(Clique)) {
        // As wide as its text, on the right, so that the lines the commands write have the
        // bar's left; a long line must not widen the frame: the label may shrink to nothing.
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        setMinimumWidth(1);
        setTextFormat(Qt::PlainText);
    }

protected:
    void mousePressEvent(QMouseEvent* evento) override {
        if (evento->button() == Qt::LeftButton && clique_)
            clique_();
        QLabel::mousePressEvent(evento);
    }

private:
    std::function<void()> clique_;
};

// "1 nó" or "7 nós" (and the keys), in the language installed.
std::string Quantos(int n, const char* um, const char* varios) {
    return (n == 1 ? QCoreApplication::translate("Regras", um)
                   : QCoreApplication::translate("Regras", varios).arg(n))
        .toStdString();
}

std::string Nos(int n) {
    return Quantos(n, QT_TRANSLATE_NOOP("Regras", "1 nó"), QT_TRANSLATE_NOOP("Regras", "%1 nós"));
}

std::string Tr(const char* texto) {
    return QCoreApplication::translate("Regras", texto).toStdString();
}

// The node as the student sees it drawn: its key, a B-tree node's keys, a leaf's character.
std::string Descreve(const CArvoreBinaria& Arvore, const CNo* No) {
    if (dynamic_cast<const CBTree*>(&Arvore) != nullptr) {
        const auto* b = static_cast<const CNoBTree*>(No);
        std::string s = "[";
        // Piece by piece: "" or " " plus a temporary trips GCC 12's -Wrestrict at -O3.
        for (int i = 0; i < b->QtdChaves; ++i) {
            if (i > 0)
                s += ' ';
            s += std::to_string(b->ChaveAt(i));
        }
        return s + "]";
    }
    if (dynamic_cast<const CBMais*>(&Arvore) != nullptr) {
        const auto* b = static_cast<const CNoBMais*>(No);
        std::string s = "[";
        for (int i = 0; i < b->QtdChaves; ++i) {
            if (i > 0)
                s += ' ';
            s += std::to_string(b->ChaveAt(i));
        }
        return s + "]";
    }
    if (dynamic_cast<const CPrefix*>(&Arvore) != nullptr && No->EFolha())
        return FormaVisivel(static_cast<unsigned char>(No->Satelite.Indice)) + ":" +
               std::to_string(No->Chave);
    return std::to_string(No->Chave);
}

} // namespace

const SRegra* PrimeiraViolacao(const SVerificacao& v) {
    for (const SRegra& r : v.Regras)
        if (!r.Cumprida)
            return &r;
    return nullptr;
}

std::string TextoDaBarra(const CArvoreBinaria& Arvore, const SVerificacao& v) {
    // The kinds of many keys a node count their keys too.
    const bool btree = TipoDe(Arvore).TemGrau;
    const QString nome = QString::fromStdString(NomeDoTipo(Arvore));
    const QString nos = QString::fromStdString(Nos(v.Nos));
    std::string s = (btree ? QCoreApplication::translate("Regras", "%1 — %2, %3, altura %4 —")
                                 .arg(nome, nos,
                                      QString::fromStdString(
                                          Quantos(v.Chaves, QT_TRANSLATE_NOOP("Regras", "1 chave"),
                                                  QT_TRANSLATE_NOOP("Regras", "%1 chaves"))))
                                 .arg(v.Altura)
                           : QCoreApplication::translate("Regras", "%1 — %2, altura %3 —")
                                 .arg(nome, nos)
                                 .arg(v.Altura))
                        .toStdString();
    for (const SRegra& r : v.Regras) {
        s += std::string(" ") + (r.Cumprida ? "✔ " : "✘ ") + Tr(r.Nome);
        if (std::string_view(r.Nome) == regra::Amarelos && v.Amarelos >= 0)
            s += ": " + std::to_string(v.Amarelos);
        if (!r.Cumprida && r.No != nullptr)
            s += QCoreApplication::translate("Regras", " (nó %1)")
                     .arg(QString::fromStdString(Descreve(Arvore, r.No)))
                     .toStdString();
    }
    if (v.CorDaRaiz >= 0)
        s += v.CorDaRaiz == VERDE ? Tr(QT_TRANSLATE_NOOP("Regras", " · raiz VERDE"))
                                  : Tr(QT_TRANSLATE_NOOP("Regras", " · raiz AMARELO"));
    if (!v.Estrutura.empty())
        s += QCoreApplication::translate("Regras", " — ✘ estrutura: %1")
                 .arg(QString::fromStdString(v.Estrutura))
                 .toStdString();
    if (const SRegra* r = PrimeiraViolacao(v))
        s += " — " + r->Detalhe;
    return s;
}

std::string ResumoDaJanela(const CArvoreBinaria& Arvore, const SVerificacao& v) {
    return QCoreApplication::translate("Regras", "%1 · %2 · altura %3")
        .arg(QString::fromStdString(NomeDoTipo(Arvore)), QString::fromStdString(Nos(v.Nos)))
        .arg(v.Altura)
        .toStdString();
}

CBarraEstado::CBarraEstado(CMDIFrame& Frame) : frame_(Frame), contexto_(new QObject) {
    QMainWindow* janela = MainWindowOf(Frame.HWindow);
    if (janela == nullptr)
        return;
    auto* mensagem = new CMensagem([this] { MarcaViolacao(); });
    // The name the keyboard's Tab cycle finds it by.
    mensagem->setObjectName(QStringLiteral("BarraDeRegras"));
    rotulo_ = mensagem;
    // Without stretch: a label taking the whole bar hid the lines the commands write (what was
    // skipped, why nothing turned), which the bar shows left of its permanent widgets.
    janela->statusBar()->addPermanentWidget(mensagem, 0);
    janela->statusBar()->setSizeGripEnabled(false);
    // Deleted with the bar, so the pointer above never outlives the label.
    QObject::connect(mensagem, &QObject::destroyed, contexto_.get(), [this] { rotulo_ = nullptr; });
}

CBarraEstado::~CBarraEstado() = default;

void CBarraEstado::Mudou() {
    guardadas_.clear();
}

const SVerificacao* CBarraEstado::De(CQuelvoArvore& Janela) {
    if (Janela.ArvoreBinaria == nullptr)
        return nullptr;
    for (const SGuardada& g : guardadas_)
        if (g.Janela == &Janela && g.Arvore == Janela.ArvoreBinaria)
            return &g.V;
    std::erase_if(guardadas_, [&Janela](const SGuardada& g) { return g.Janela == &Janela; });
    ++verificacoes_;
    guardadas_.push_back({&Janela, Janela.ArvoreBinaria, Verifica(*Janela.ArvoreBinaria)});
    return &guardadas_.back().V;
}

bool CBarraEstado::Escondidas(const CQuelvoArvore& Janela) const {
    return std::any_of(frame_.Extensoes().begin(), frame_.Extensoes().end(),
                       [&Janela](const auto& e) { return e->EscondeRegras(Janela); });
}

void CBarraEstado::Mostra() {
    // A window closed by its own button went without a command: its check goes now, before a
    // new window could come at the same address.
    const std::vector<CQuelvoArvore*> abertas = frame_.JanelasDeArvore();
    std::erase_if(guardadas_, [&abertas](const SGuardada& g) {
        return std::find(abertas.begin(), abertas.end(), g.Janela) == abertas.end();
    });
    if (const std::string lingua = Tr(regra::EmOrdem); lingua != lingua_) {
        guardadas_.clear();
        lingua_ = lingua;
    }
    if (rotulo_ == nullptr)
        return;
    auto* janela = dynamic_cast<CQuelvoArvore*>(frame_.ActiveChild);
    const SVerificacao* v = janela != nullptr ? De(*janela) : nullptr;
    const bool escondidas = v != nullptr && Escondidas(*janela);
    const QString texto =
        v == nullptr
            ? QString()
            : QString::fromStdString(escondidas ? ResumoDaJanela(*janela->ArvoreBinaria, *v)
                                                : TextoDaBarra(*janela->ArvoreBinaria, *v));
    const SRegra* r = v != nullptr && !escondidas ? PrimeiraViolacao(*v) : nullptr;
    const bool marcavel = r != nullptr && r->No != nullptr;
    if (rotulo_->text() != texto) {
        rotulo_->setText(texto);
        rotulo_->setToolTip(
            marcavel
                ? texto + QCoreApplication::translate("Regras", "\nClique para marcar o nó %1.")
                              .arg(QString::fromStdString(Descreve(*janela->ArvoreBinaria, r->No)))
                : texto);
    }
    rotulo_->setCursor(marcavel ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

bool CBarraEstado::MarcaViolacao() {
    auto* janela = dynamic_cast<CQuelvoArvore*>(frame_.ActiveChild);
    const SVerificacao* v = janela != nullptr && !Escondidas(*janela) ? De(*janela) : nullptr;
    const SRegra* r = v != nullptr ? PrimeiraViolacao(*v) : nullptr;
    if (r == nullptr || r->No == nullptr)
        return false;
    MarcaNo(*janela, r->No);
    return true;
}

std::string CBarraEstado::Texto() const {
    return rotulo_ != nullptr ? rotulo_->text().toStdString() : std::string();
}

void MarcaNo(CQuelvoArvore& Janela, CNo* No) {
    CArvoreBinaria* arvore = Janela.ArvoreBinaria;
    if (arvore == nullptr || No == nullptr)
        return;
    HDC DC = Janela.DCDeMarca();
    arvore->Desmarca(DC, Janela.Scroller);
    No->Marcado = 1;
    arvore->Marcado = No;
    No->Mostra(DC, Janela.Scroller);
    Janela.LiberaDCDeMarca(DC);
}
