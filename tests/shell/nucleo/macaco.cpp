// SPDX-License-Identifier: GPL-3.0-or-later

// A monkey in front of the whole program: random typing, clicks, menu commands, window
// changes and dialog answers, each step followed by a check of what must always hold. The
// random session runs in a child copy of this test program, which logs every step before it
// runs it, so that a crash (a sanitizer aborts on its first report) still leaves the steps
// behind; the parent then replays ever shorter sequences of them to find the shortest that
// still fails, and prints it with the starting value. A sanitizer's report comes whole from the
// child's error output, for the first failure and for the shortest (LSAN_OPTIONS=report_objects=1
// adds the leaked objects' addresses to a leak's stacks).
//
// QUELVO_MACACO_SEMENTE   the starting value (1 unless given; "aleatoria": one from the system)
// QUELVO_MACACO_SEGUNDOS  how long the random session runs (60 under the sanitizers, else 10)
// QUELVO_MACACO_PASSOS    a sequence printed by a failure, replayed instead of a session
#include "support/quelvo_app.h"

#include "folha.h"
#include "imagens.h"
#include "instala.h"
#include "janela_exercicio.h"
#include "mostra_passos.h"
#include "prefix.h"
#include "regras.h"
#include "tapplication.h"
#include "widgets.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QUndoStack>
#include <QWheelEvent>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iostream>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using quelvo_test::Pump;
namespace fs = std::filesystem;

namespace {

// The application's pictures alive now: the background, the About box's and, once the About
// box was shown in English, its English one (read without loading anything).
int FigurasDoPrograma() {
    const auto* imagens = dynamic_cast<const CImagens*>(GetApplicationObject());
    if (imagens == nullptr)
        return 0;
    return (imagens->Fundo != nullptr ? 1 : 0) + (imagens->Sobre != nullptr ? 1 : 0) +
           (imagens->SobreEmIngles != nullptr ? 1 : 0);
}

#if defined(__SANITIZE_ADDRESS__)
constexpr int SegundosPadrao = 60;
#else
constexpr int SegundosPadrao = 10;
#endif
constexpr std::uint32_t SementePadrao = 1;

// A step: what kind of thing the monkey does, and one value from which all its details (and
// the answers to the dialogs it brings up) follow, so that a step replays alone.
enum ETipoPasso { PDigita, PFerramenta, PMenu, PMouse, PTecla, PJanela, PBotao, NTipos };
struct SGesto {
    int Tipo = 0;
    std::uint32_t Valor = 0;
};

// How often each kind comes.
constexpr int Pesos[NTipos] = {22, 16, 24, 10, 6, 14, 8};

std::string Codifica(const std::vector<SGesto>& passos) {
    std::string out;
    for (const SGesto& p : passos) {
        if (!out.empty())
            out += ',';
        out += std::to_string(p.Tipo) + '.' + std::to_string(p.Valor);
    }
    return out;
}

std::vector<SGesto> Decodifica(const std::string& texto) {
    std::vector<SGesto> out;
    std::stringstream in(texto);
    std::string item;
    while (std::getline(in, item, ',')) {
        const auto ponto = item.find('.');
        if (ponto == std::string::npos)
            continue;
        out.push_back({std::stoi(item.substr(0, ponto)),
                       static_cast<std::uint32_t>(std::stoul(item.substr(ponto + 1)))});
    }
    return out;
}

std::string Variavel(const char* nome) {
    const char* v = std::getenv(nome);
    return v != nullptr ? v : "";
}

// The names the monkey gives the file dialogs, in its temporary folder; a file there with any
// other name is what a write left behind.
const char* const Nomes[] = {"a.txt",   "b",       "c d.txt", "sessão.quelvo", "s",      "fig.png",
                             "fig.svg", "fig.pdf", "fig.tex", "fig",           "ção.txt"};
const char* const Extensoes[] = {"", ".txt", ".quelvo", ".png", ".svg", ".pdf", ".tex"};

// Text outside Windows-1252, control characters, accents the code page has.
const char* const Estranhos[] = {"\xC5\x82", "\xE4\xB8\xAD", "\xF0\x9F\x98\x80",
                                 "\xCE\xA9", "\xC3\xA7",     "\xE2\x82\xAC",
                                 "\x01",     "\x1B",         "\x7F",
                                 "\t",       "\r",           "\xC3\xA3"};

// ---- The child: the program under the monkey -----------------------------------------------

class Macaco : public quelvo_test::QuelvoApp {
protected:
    void SetUp() override {
        filho_ = !Variavel("QUELVO_MACACO_FILHO").empty();
        if (!filho_)
            return;
        char modelo[] = "/tmp/quelvo-macaco-XXXXXX";
        ASSERT_NE(mkdtemp(modelo), nullptr);
        pasta_ = modelo;
        fs::create_directory(pasta_ / "trancada");
        chmod((pasta_ / "trancada").c_str(), 0500);
        std::ofstream(pasta_ / "arquivo") << "1 2 3";
        QuelvoApp::SetUp();
        ArmaResposta();
    }

    void TearDown() override {
        if (!filho_)
            return;
        fimDoTeste_ = true;
        QuelvoApp::TearDown();
        std::error_code ec;
        chmod((pasta_ / "trancada").c_str(), 0700);
        fs::remove_all(pasta_, ec);
    }

    // ---- Dialogs ----

    // Every modal dialog is answered from a zero-time timer, with what the current step's
    // answers give; past a few in one step, a program that keeps asking is told Cancel.
    void ArmaResposta() {
        QTimer::singleShot(0, &guarda_, [this] { Responde(); });
    }

    void Responde() {
        ArmaResposta();
        QWidget* w = QApplication::activeModalWidget();
        if (w == nullptr || !w->isVisible())
            return;
        // A dialog that stays up after an answer (a file dialog given a folder, say) is
        // answered again, until the program is told Cancel.
        ++dialogosNoPasso_;
        QApplication::setActiveWindow(w);
        const bool cansado = dialogosNoPasso_ > 6 || fimDoTeste_;
        std::uniform_int_distribution<int> d100(0, 99);
        if (auto* caixa = qobject_cast<QMessageBox*>(w)) {
            QList<QAbstractButton*> botoes = caixa->buttons();
            // Leaving at the end: the trees are not saved.
            if (fimDoTeste_ && caixa->button(QMessageBox::No) != nullptr) {
                caixa->button(QMessageBox::No)->click();
                return;
            }
            if (botoes.isEmpty() || cansado) {
                caixa->reject();
                return;
            }
            botoes[static_cast<int>(respostas_() % botoes.size())]->click();
            return;
        }
        if (auto* arquivo = qobject_cast<QFileDialog*>(w)) {
            if (cansado || d100(respostas_) < 25) {
                arquivo->reject();
                return;
            }
            auto* campo = arquivo->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            const std::string caminho = CaminhoAoAcaso();
            if (campo != nullptr) {
                campo->setText(QString::fromStdString(caminho));
                caminhoDado_ = true;
                abriuArquivo_ = abriuArquivo_ || arquivo->acceptMode() == QFileDialog::AcceptOpen;
                static_cast<QDialog*>(arquivo)->accept();
            } else {
                arquivo->reject();
            }
            return;
        }
        auto* dialogo = qobject_cast<QDialog*>(w);
        if (cansado || d100(respostas_) < 20) {
            if (dialogo != nullptr)
                dialogo->reject();
            else
                w->close();
            return;
        }
        for (QLineEdit* campo : w->findChildren<QLineEdit*>())
            if (campo->isVisible() && campo->isEnabled())
                campo->setText(QString::fromStdString(TextoAoAcaso(20)));
        for (QSpinBox* s : w->findChildren<QSpinBox*>())
            s->setValue(std::uniform_int_distribution<int>(s->minimum(), s->maximum())(respostas_));
        for (QDoubleSpinBox* s : w->findChildren<QDoubleSpinBox*>())
            s->setValue(
                std::uniform_real_distribution<double>(s->minimum(), s->maximum())(respostas_));
        for (QCheckBox* c : w->findChildren<QCheckBox*>())
            if (c->isEnabled() && d100(respostas_) < 50)
                c->click();
        for (QComboBox* c : w->findChildren<QComboBox*>())
            if (c->count() > 0)
                c->setCurrentIndex(static_cast<int>(respostas_() % c->count()));
        std::vector<QAbstractButton*> botoes;
        for (QDialogButtonBox* caixa : w->findChildren<QDialogButtonBox*>())
            for (QAbstractButton* b : caixa->buttons())
                if (b->isEnabled() && b->isVisible())
                    botoes.push_back(b);
        if (botoes.empty())
            for (QPushButton* b : w->findChildren<QPushButton*>())
                if (b->isEnabled() && b->isVisible())
                    botoes.push_back(b);
        if (!botoes.empty())
            botoes[respostas_() % botoes.size()]->click();
        else if (dialogo != nullptr)
            dialogo->reject();
        else
            w->close();
    }

    std::string CaminhoAoAcaso() {
        const std::string nome = Nomes[respostas_() % std::size(Nomes)];
        switch (respostas_() % 8) {
        case 0:
            return (pasta_ / "trancada" / nome).string(); // not writable (but for root)
        case 1:
            return (pasta_ / "falta" / nome).string(); // a folder that is not there
        case 2:
            return (pasta_ / "arquivo" / nome).string(); // a file where a folder should be
        case 3:
            return pasta_.string(); // a folder for a file
        default:
            return (pasta_ / nome).string();
        }
    }

    // Text for a field: numbers, words, strange characters, long runs; UTF-8.
    std::string TextoAoAcaso(int longo) {
        std::string out;
        const int n = static_cast<int>(respostas_() % longo);
        for (int i = 0; i < n; ++i) {
            switch (respostas_() % 6) {
            case 0:
            case 1:
                out += std::to_string(static_cast<int>(respostas_() % 2000) - 500);
                break;
            case 2:
                out += ' ';
                break;
            case 3:
                out += Estranhos[respostas_() % std::size(Estranhos)];
                break;
            case 4:
                out += static_cast<char>('a' + respostas_() % 26);
                break;
            default:
                out += static_cast<char>('0' + respostas_() % 10);
                break;
            }
        }
        return out;
    }

    // ---- Steps ----

    std::vector<CQuelvoArvore*> Arvores() const { return frame->JanelasDeArvore(); }

    CQuelvoArvore* UmaJanela(std::mt19937& r) const {
        const auto janelas = Arvores();
        if (janelas.empty())
            return nullptr;
        if (r() % 2 == 0 && Ativa() != nullptr)
            return Ativa();
        return janelas[r() % janelas.size()];
    }

    void Envia(QWidget* w, int key, Qt::KeyboardModifiers mod, const QString& texto) const {
        if (w == nullptr)
            return;
        QKeyEvent press(QEvent::KeyPress, key, mod, texto);
        QKeyEvent release(QEvent::KeyRelease, key, mod, texto);
        QCoreApplication::sendEvent(w, &press);
        QCoreApplication::sendEvent(w, &release);
    }

    // Runs one step and says what it did.
    std::string Executa(const SGesto& p) {
        std::mt19937 r(p.Valor);
        respostas_ = std::mt19937(p.Valor ^ 0x9E3779B9u);
        dialogosNoPasso_ = 0;
        caminhoDado_ = false;
        abriuArquivo_ = false;
        std::ostringstream o;
        switch (p.Tipo) {
        case PDigita: {
            QPlainTextEdit* campo = EditWidgetOf(EntradaWindow());
            const int modo = static_cast<int>(r() % 6);
            if (modo == 5) {
                QApplication::clipboard()->setText(
                    QString::fromStdString(std::string(100 + r() % 300, '7')));
                Envia(campo, Qt::Key_V, Qt::ControlModifier, QString());
                o << "cola um texto longo";
                break;
            }
            if (modo == 4) {
                const int teclas[] = {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Left,
                                      Qt::Key_Right,     Qt::Key_Home,   Qt::Key_End,
                                      Qt::Key_Return,    Qt::Key_Escape, Qt::Key_Tab};
                const int n = 1 + static_cast<int>(r() % 8);
                o << "teclas";
                for (int i = 0; i < n; ++i) {
                    const int k = teclas[r() % std::size(teclas)];
                    o << ' ' << k;
                    Envia(campo, k, Qt::NoModifier, QString());
                }
                break;
            }
            respostas_ = std::mt19937(r());
            const std::string texto = TextoAoAcaso(modo == 3 ? 400 : 30);
            o << "digita \"" << texto << '"';
            for (const QChar c : QString::fromStdString(texto))
                Envia(campo, 0, Qt::NoModifier, QString(c));
            break;
        }
        case PFerramenta: {
            RECT rc;
            GetClientRect(ferramentas->HWindow, &rc);
            const int x = static_cast<int>(r() % std::max<LONG>(1, rc.right));
            const int y = static_cast<int>(r() % std::max<LONG>(1, rc.bottom));
            o << "clica na barra em " << x << ',' << y;
            ClicaFerramenta(x, y);
            break;
        }
        case PMenu: {
            std::vector<UINT> ids;
            for (const CommandName& c : cm::Nomes)
                ids.push_back(c.id);
            for (UINT id : {CM_ARRANGEICONS, CM_TILECHILDREN, CM_CASCADECHILDREN, CM_CLOSECHILDREN,
                            CM_CREATECHILD})
                ids.push_back(id);
            const UINT id = ids[r() % ids.size()];
            o << "menu " << id;
            for (const CommandName& c : cm::Nomes)
                if (c.id == id)
                    o << " (" << c.name << ')';
            ChooseMenuItem(frame->HWindow, id);
            // The exercise windows the menu "Exercícios" opened get a click and a button too.
            for (QWidget* w : TopWidgetOf(frame->HWindow)->findChildren<QWidget*>())
                if (auto* exercicio = dynamic_cast<CJanelaExercicio*>(w)) {
                    const int x = static_cast<int>(r() % std::max(1, exercicio->Area()->width()));
                    const int y = static_cast<int>(r() % std::max(1, exercicio->Area()->height()));
                    QPushButton* botoes[] = {
                        exercicio->BotaoConferir(), exercicio->BotaoMostrar(),
                        exercicio->BotaoProximo(),  exercicio->BotaoImpossivel(),
                        exercicio->BotaoSucessor(), exercicio->BotaoAntecessor(),
                        exercicio->BotaoTrocaCor(), exercicio->BotaoRecomecar()};
                    QPushButton* botao = botoes[r() % std::size(botoes)];
                    o << "; exercício: clica em " << x << ',' << y << " e aperta \""
                      << botao->text().toStdString() << '"';
                    exercicio->Clica(x, y);
                    botao->click();
                    Pump();
                    break;
                }
            break;
        }
        case PMouse: {
            CQuelvoArvore* j = UmaJanela(r);
            if (j == nullptr) {
                o << "nenhuma janela para o mouse";
                break;
            }
            RECT rc;
            GetClientRect(j->HWindow, &rc);
            const int x = static_cast<int>(r() % std::max<LONG>(1, rc.right));
            const int y = static_cast<int>(r() % std::max<LONG>(1, rc.bottom));
            QWidget* superficie = ClientWidgetOf(j->HWindow);
            if (r() % 3 == 0) {
                const int delta = (static_cast<int>(r() % 7) - 3) * 120;
                const bool shift = r() % 2 == 0;
                o << "roda " << delta << (shift ? " com Shift" : "") << " na janela "
                  << j->NumeroDaJanela << " em " << x << ',' << y;
                QWheelEvent ev(QPointF(x, y), superficie->mapToGlobal(QPointF(x, y)), QPoint(),
                               QPoint(0, delta), Qt::NoButton,
                               shift ? Qt::ShiftModifier : Qt::NoModifier, Qt::NoScrollPhase,
                               false);
                QCoreApplication::sendEvent(superficie, &ev);
            } else {
                o << "clica na janela " << j->NumeroDaJanela << " em " << x << ',' << y;
                Clica(j, x, y);
            }
            break;
        }
        case PTecla: {
            CQuelvoArvore* j = UmaJanela(r);
            if (j == nullptr) {
                o << "nenhuma janela para teclas";
                break;
            }
            const int teclas[] = {Qt::Key_Left,   Qt::Key_Right,    Qt::Key_Up,     Qt::Key_Down,
                                  Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home,   Qt::Key_End,
                                  Qt::Key_Delete, Qt::Key_Return,   Qt::Key_Escape, Qt::Key_Space};
            const int k = teclas[r() % std::size(teclas)];
            o << "tecla " << k << " na janela " << j->NumeroDaJanela;
            Envia(ClientWidgetOf(j->HWindow), k, Qt::NoModifier, QString());
            break;
        }
        case PJanela: {
            CQuelvoArvore* j = UmaJanela(r);
            const int acao = static_cast<int>(r() % 7);
            if (j == nullptr || acao == 6) {
                o << "nova janela";
                ChooseMenuItem(frame->HWindow, CM_CREATECHILD);
                break;
            }
            auto* sub = qobject_cast<QMdiSubWindow*>(TopWidgetOf(j->HWindow));
            if (sub == nullptr) {
                o << "janela sem moldura";
                break;
            }
            o << "janela " << j->NumeroDaJanela << ": ";
            switch (acao) {
            case 0: {
                const int w = static_cast<int>(r() % 1400), h = static_cast<int>(r() % 1000);
                o << "tamanho " << w << 'x' << h;
                // A minimised window has no edges to drag and its menu offers no size (and
                // Qt's area can go on rearranging its icons for ever when one is resized).
                if (sub->isMinimized()) {
                    o << " (minimizada: nada)";
                    break;
                }
                sub->resize(w, h);
                break;
            }
            case 1:
                o << "minimiza";
                sub->showMinimized();
                break;
            case 2:
                o << "maximiza";
                sub->showMaximized();
                break;
            case 3:
                o << "normal";
                sub->showNormal();
                break;
            case 4:
                o << "fecha";
                sub->close();
                break;
            default:
                o << "ativa";
                MdiAreaOf(frame->HWindow)->setActiveSubWindow(sub);
                break;
            }
            break;
        }
        case PBotao: {
            // The buttons and sliders of the frame outside the tree windows: the player panel,
            // the status bar and whatever else the frame shows.
            std::vector<QWidget*> alvos;
            QWidget* topo = TopWidgetOf(frame->HWindow);
            for (QAbstractButton* b : topo->findChildren<QAbstractButton*>())
                if (b->isVisible() && b->isEnabled() && b->window() == topo)
                    alvos.push_back(b);
            for (QAbstractSlider* s : topo->findChildren<QAbstractSlider*>())
                if (s->isVisible() && s->isEnabled() && s->window() == topo &&
                    qobject_cast<QMdiArea*>(s->parentWidget()) == nullptr)
                    alvos.push_back(s);
            if (alvos.empty()) {
                o << "nenhum botão";
                break;
            }
            QWidget* alvo = alvos[r() % alvos.size()];
            if (auto* b = qobject_cast<QAbstractButton*>(alvo)) {
                o << "aperta \"" << b->text().toStdString() << "\" ("
                  << b->metaObject()->className() << ')';
                b->click();
            } else if (auto* s = qobject_cast<QAbstractSlider*>(alvo)) {
                const int v = std::uniform_int_distribution<int>(s->minimum(), s->maximum())(r);
                o << "desliza " << s->metaObject()->className() << " a " << v;
                s->setValue(v);
            }
            break;
        }
        default:
            o << "passo desconhecido";
            break;
        }
        Pump();
        return o.str();
    }

    // ---- What must always hold ----

    [[noreturn]] void Falha(const std::string& categoria, const std::string& detalhe) const {
        std::cout << "MACACO-FALHA " << categoria << ": " << detalhe << std::endl;
        std::_Exit(3);
    }

    void Verifica() {
        // Answering: a zero-time timer runs within a second.
        bool rodou = false;
        QTimer::singleShot(0, &guarda_, [&rodou] { rodou = true; });
        QElapsedTimer relogio;
        relogio.start();
        while (!rodou && relogio.elapsed() < 1000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        if (!rodou)
            Falha("parado", "um temporizador de tempo zero não rodou em 1 s");
        Pump();

        // No drawing object or surface outlives a paint: only the two pictures stay. A step
        // player keeps its recording (a surface), the node pictures of a step (another) and
        // the pens and fonts it draws with, for as long as its window lives; there only the
        // surfaces are counted.
        const int figuras = FigurasDoPrograma();
        int tocadores = 0;
        for (CQuelvoArvore* j : Arvores())
            tocadores += TocadorDaJanela(*j) != nullptr ? 1 : 0;
        const bool gdiCerto = tocadores == 0
                                  ? GdiLiveObjects() == objetosAntes_ + figuras &&
                                        GdiLiveSurfaces() == superficiesAntes_
                                  : GdiLiveSurfaces() <= superficiesAntes_ + 2 * tocadores;
        if (!gdiCerto)
            Falha("gdi", "objetos vivos " + std::to_string(GdiLiveObjects()) + " (esperados " +
                             std::to_string(objetosAntes_ + figuras) + "), superfícies " +
                             std::to_string(GdiLiveSurfaces()) + " (esperadas " +
                             std::to_string(superficiesAntes_) + "), " + std::to_string(tocadores) +
                             " janelas com passos");

        // Typing never takes the entry field past 149 characters. A file opened fills it with
        // up to 999, and undo may bring such a text back; typing into it only shortens it.
        // A file's lone line ends read back as "\r\n" once the text is edited: compare with
        // every line end as the field counts it, two characters.
        // Read whole: after an edit the line ends of a long file text read as two characters,
        // which can take it past the 999 the program reads.
        char campo[4096];
        GetWindowText(EntradaWindow(), campo, sizeof campo);
        std::string texto;
        for (const char* c = campo; *c != '\0'; ++c) {
            if (*c == '\r' || *c == '\n') {
                texto += "\r\n";
                c += c[0] == '\r' && c[1] == '\n' ? 1 : 0;
            } else {
                texto += *c;
            }
        }
        if (texto.size() > 149 && !abriuArquivo_ && !longos_.count(texto) &&
            texto.size() > campoAntes_.size())
            Falha("entrada", "o campo tem " + std::to_string(texto.size()) + " caracteres");
        if (texto.size() > 149 && longos_.size() < 1000)
            longos_.insert(texto);
        campoAntes_ = texto;

        // Every tree keeps its kind's rules unless a rotation made it what it is.
        std::set<CQuelvoArvore*> vivas;
        for (CQuelvoArvore* j : Arvores()) {
            vivas.insert(j);
            if (!conhecidas_.count(j))
                conhecidas_[j] = sessaoComRotacao_ && caminhoDado_;
            // An exercise's tree breaks the rules on purpose (a colouring or a repair still to
            // do), and the window keeps it when the exercise ends.
            for (const auto& e : frame->Extensoes())
                if (const auto* x = dynamic_cast<const CExercicios*>(e.get());
                    x != nullptr && x->ExercicioDe(*j) != nullptr)
                    conhecidas_[j] = true;
            const QUndoStack& h = j->Historico;
            bool rodada = conhecidas_[j];
            // A prefix-code tree's nodes are deleted as a search tree's, which breaks the code.
            const bool codigo = dynamic_cast<const CPrefix*>(j->ArvoreBinaria) != nullptr;
            // A step is named in the language of the moment it was taken: either of the two.
            const auto comeca = [](const QString& feito, std::initializer_list<const char*> l) {
                return std::any_of(l.begin(), l.end(), [&feito](const char* inicio) {
                    return feito.startsWith(QString::fromUtf8(inicio));
                });
            };
            for (int i = 0; i < h.index() && !rodada; ++i) {
                const QString feito = h.command(i)->text();
                rodada = comeca(feito, {"Rotação", "Left rotation", "Right rotation"}) ||
                         (codigo && comeca(feito, {"Deleção", "Deletion"}));
            }
            if (rodada && h.count() >= LimiteDePassos - 2)
                conhecidas_[j] = true; // its oldest steps may drop out of the history
            if (rodada)
                houveRotacao_ = true;
            if (j->ArvoreBinaria == nullptr)
                continue;
            const SVerificacao v = ::Verifica(*j->ArvoreBinaria);
            if (!v.Estrutura.empty())
                Falha("estrutura", j->TituloDaArvore() + ": " + v.Estrutura);
            if (!rodada && !v.Valida())
                Falha("regras", j->TituloDaArvore() + ": " + v.Falha());
            // An AVL tree's heights follow every command, rotations included.
            if (const SRegra* alturas = v.Regra(regra::Alturas);
                alturas != nullptr && !alturas->Cumprida)
                Falha("alturas", j->TituloDaArvore() + ": " + alturas->Detalhe);
        }
        for (auto it = conhecidas_.begin(); it != conhecidas_.end();)
            it = vivas.count(it->first) ? std::next(it) : conhecidas_.erase(it);
        // A session written after a rotation may bring a rotated tree back.
        sessaoComRotacao_ = sessaoComRotacao_ || houveRotacao_;

        // No file in the folder is left half-written: only the names given stay.
        std::set<std::string> permitidos = {"arquivo", "trancada", "falta"};
        for (const char* n : Nomes)
            for (const char* e : Extensoes) {
                const std::string nome = std::string(n) + e;
                permitidos.insert(nome);
                // "Folha para Imprimir" writes the answer key beside the sheet.
                permitidos.insert(NomeDoGabarito(nome));
            }
        std::error_code ec;
        for (auto it = fs::recursive_directory_iterator(pasta_, ec);
             it != fs::recursive_directory_iterator(); it.increment(ec)) {
            if (ec)
                break;
            if (!permitidos.count(it->path().filename().string()))
                Falha("arquivo", "sobrou " + it->path().string());
        }
    }

    // Runs the steps, logging each to `registro` before it runs.
    void Roda(const std::vector<SGesto>& passos, double segundos, std::uint32_t semente,
              std::FILE* registro) {
        objetosAntes_ = GdiLiveObjects() - FigurasDoPrograma();
        superficiesAntes_ = GdiLiveSurfaces();
        Verifica();
        std::mt19937 r(semente);
        std::discrete_distribution<int> tipo(std::begin(Pesos), std::end(Pesos));
        const auto inicio = std::chrono::steady_clock::now();
        for (std::size_t i = 0;; ++i) {
            SGesto p;
            if (passos.empty()) {
                const std::chrono::duration<double> passou =
                    std::chrono::steady_clock::now() - inicio;
                if (passou.count() >= segundos)
                    break;
                p = {tipo(r), static_cast<std::uint32_t>(r())};
            } else if (i < passos.size()) {
                p = passos[i];
            } else {
                break;
            }
            std::fprintf(registro, "%d.%u\n", p.Tipo, p.Valor);
            std::fflush(registro);
            const std::string descricao = Executa(p);
            std::fprintf(registro, "# %s\n", descricao.c_str());
            std::fflush(registro);
            Verifica();
        }
    }

    bool filho_ = false;
    fs::path pasta_;
    QObject guarda_;
    std::mt19937 respostas_;
    int dialogosNoPasso_ = 0;
    bool caminhoDado_ = false;
    bool abriuArquivo_ = false;
    // The entry field's text after the last step, and the long texts it has held (UTF-8 aside,
    // as the program reads them).
    std::string campoAntes_;
    std::set<std::string> longos_;
    bool fimDoTeste_ = false;
    std::map<CQuelvoArvore*, bool> conhecidas_;
    bool houveRotacao_ = false;
    bool sessaoComRotacao_ = false;
    int objetosAntes_ = 0;
    int superficiesAntes_ = 0;
};

// ---- The parent: runs the child, and shrinks a failure -----------------------------------------

struct SResultado {
    bool Falhou = false;
    std::string Categoria; // what failed: a check's name, "sanitizer", "queda" or "parado"
    std::string Detalhe;
    // A sanitizer's whole report (a leak's allocation stacks, say), as the child wrote it.
    std::string Relatorio;
    std::vector<SGesto> Passos;     // the steps the child began, the failing one last
    std::vector<std::string> Ditos; // what each did, as far as it got
};

// Runs the child: a random session from `semente` when `passos` is empty, else those steps.
SResultado RodaFilho(std::uint32_t semente, double segundos, const std::vector<SGesto>& passos) {
    const QString registro =
        QDir::temp().filePath(QStringLiteral("quelvo-macaco-%1-%2.log").arg(getpid()).arg(semente));
    QFile::remove(registro);
    QProcess filho;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QUELVO_MACACO_FILHO"), registro);
    env.insert(QStringLiteral("QUELVO_MACACO_SEMENTE"), QString::number(semente));
    env.insert(QStringLiteral("QUELVO_MACACO_SEGUNDOS"), QString::number(segundos));
    env.insert(QStringLiteral("QUELVO_MACACO_PASSOS"), QString::fromStdString(Codifica(passos)));
    filho.setProcessEnvironment(env);
    filho.setProcessChannelMode(QProcess::SeparateChannels);
    filho.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=Macaco.*")});
    SResultado out;
    if (!filho.waitForStarted(30000)) {
        out.Falhou = true;
        out.Categoria = "queda";
        out.Detalhe = "queda: o programa de teste não começou";
        return out;
    }
    // A step that has not ended in half a minute has hung (the sanitizers make a step slow, never
    // that slow).
    QElapsedTimer semProgresso;
    semProgresso.start();
    qint64 tamanho = -1;
    bool parado = false;
    while (!filho.waitForFinished(200)) {
        const qint64 agora = QFileInfo(registro).size();
        if (agora != tamanho) {
            tamanho = agora;
            semProgresso.restart();
        } else if (semProgresso.elapsed() > 30000) {
            parado = true;
            filho.kill();
            filho.waitForFinished(10000);
            break;
        }
    }
    const std::string saida = filho.readAllStandardOutput().toStdString();
    const std::string erros = filho.readAllStandardError().toStdString();
    std::ifstream log(registro.toStdString());
    for (std::string linha; std::getline(log, linha);) {
        if (linha.rfind("# ", 0) == 0)
            out.Ditos.push_back(linha.substr(2));
        else if (!linha.empty())
            out.Passos.push_back(Decodifica(linha).at(0));
    }
    QFile::remove(registro);
    const auto marca = saida.find("MACACO-FALHA ");
    if (parado) {
        out.Falhou = true;
        out.Categoria = "parado";
        out.Detalhe = "parado: um passo não terminou em 30 s";
    } else if (marca != std::string::npos) {
        out.Falhou = true;
        const std::string linha = saida.substr(marca + 13, saida.find('\n', marca) - marca - 13);
        out.Categoria = linha.substr(0, linha.find(':'));
        out.Detalhe = linha;
    } else if (erros.find("Sanitizer") != std::string::npos ||
               erros.find("runtime error") != std::string::npos) {
        out.Falhou = true;
        out.Categoria = "sanitizer";
        out.Detalhe = "sanitizer: ";
        const auto p = erros.find("ERROR:") != std::string::npos ? erros.find("ERROR:")
                                                                 : erros.find("runtime error");
        out.Detalhe += erros.substr(p, erros.find('\n', p) - p);
        // From the report's first line ("==pid==ERROR: ..." or the runtime error's) to its end.
        const auto linha = erros.rfind('\n', p);
        out.Relatorio = erros.substr(linha == std::string::npos ? 0 : linha + 1);
    } else if (filho.exitStatus() != QProcess::NormalExit || filho.exitCode() != 0) {
        out.Falhou = true;
        out.Categoria = "queda";
        out.Detalhe = "queda: saída " + std::to_string(filho.exitCode()) + "\n" +
                      saida.substr(saida.size() > 4000 ? saida.size() - 4000 : 0) +
                      erros.substr(erros.size() > 4000 ? erros.size() - 4000 : 0);
    }
    return out;
}

// Drops steps while the failure of the same kind still comes, bigger pieces first, within
// a time budget; the shortest failing run found.
SResultado Encolhe(std::uint32_t semente, SResultado falha, double segundos) {
    QElapsedTimer relogio;
    relogio.start();
    // Most faults need only the last few steps: the shortest tail that fails first, cheaply.
    for (std::size_t cauda = 1; cauda < falha.Passos.size() && relogio.elapsed() < segundos * 1000;
         cauda *= 2) {
        const std::vector<SGesto> fim(falha.Passos.end() - static_cast<std::ptrdiff_t>(cauda),
                                      falha.Passos.end());
        SResultado r = RodaFilho(semente, 0, fim);
        if (r.Falhou && r.Categoria == falha.Categoria) {
            falha = std::move(r);
            break;
        }
    }
    std::size_t pedaco = std::max<std::size_t>(1, falha.Passos.size() / 2);
    while (relogio.elapsed() < segundos * 1000) {
        bool encolheu = false;
        for (std::size_t inicio = 0;
             inicio < falha.Passos.size() && relogio.elapsed() < segundos * 1000;) {
            std::vector<SGesto> menor = falha.Passos;
            menor.erase(menor.begin() + static_cast<std::ptrdiff_t>(inicio),
                        menor.begin() +
                            static_cast<std::ptrdiff_t>(std::min(inicio + pedaco, menor.size())));
            if (menor.empty()) {
                inicio += pedaco;
                continue;
            }
            SResultado r = RodaFilho(semente, 0, menor);
            if (r.Falhou && r.Categoria == falha.Categoria) {
                falha = std::move(r);
                encolheu = true;
            } else {
                inicio += pedaco;
            }
        }
        if (pedaco == 1 && !encolheu)
            break;
        if (!encolheu)
            pedaco = std::max<std::size_t>(1, pedaco / 2);
    }
    return falha;
}

} // namespace

TEST_F(Macaco, RandomUseKeepsEveryRuleOfTheProgram) {
    const std::string sementeDada = Variavel("QUELVO_MACACO_SEMENTE");
    // The test command runs the same session every time, so that a red run is never luck;
    // other starting values, or "aleatoria" for one from the system, explore further.
    const std::uint32_t semente = sementeDada.empty() ? SementePadrao
                                  : sementeDada == "aleatoria"
                                      ? static_cast<std::uint32_t>(std::random_device{}())
                                      : static_cast<std::uint32_t>(std::stoul(sementeDada));
    const std::string segundosDados = Variavel("QUELVO_MACACO_SEGUNDOS");
    const double segundos = segundosDados.empty() ? SegundosPadrao : std::stod(segundosDados);
    const std::vector<SGesto> passos = Decodifica(Variavel("QUELVO_MACACO_PASSOS"));

    if (filho_) {
        std::FILE* registro = std::fopen(Variavel("QUELVO_MACACO_FILHO").c_str(), "w");
        ASSERT_NE(registro, nullptr);
        Roda(passos, segundos, semente, registro);
        std::fclose(registro);
        return;
    }

    std::cout << "macaco: semente " << semente << " (QUELVO_MACACO_SEMENTE), " << segundos << " s"
              << std::endl;
    SResultado r = RodaFilho(semente, segundos, passos);
    std::cout << "macaco: " << r.Passos.size() << " passos" << std::endl;
    if (!r.Falhou)
        return;
    const std::size_t antes = r.Passos.size();
    std::cout << "macaco: falhou no passo " << antes << ": " << r.Detalhe << "\nmacaco: passos "
              << Codifica(r.Passos) << std::endl;
    if (!r.Relatorio.empty())
        std::cout << r.Relatorio << std::endl;
    if (passos.empty() || passos.size() > 1)
        r = Encolhe(semente, r, std::clamp(segundos, 90.0, 600.0));
    if (r.Passos.size() < antes && !r.Relatorio.empty())
        std::cout << "macaco: o relatório da sequência mais curta:\n" << r.Relatorio << std::endl;
    std::ostringstream sequencia;
    for (std::size_t i = 0; i < r.Passos.size(); ++i)
        sequencia << "  " << i + 1 << ". "
                  << (i < r.Ditos.size() ? r.Ditos[i] : std::string("(não terminou)")) << '\n';
    ADD_FAILURE() << "semente " << semente << ": " << r.Detalhe
                  << "\nA sequência mais curta achada (" << r.Passos.size() << " de " << antes
                  << " passos):\n"
                  << sequencia.str() << "Para repetir: QUELVO_MACACO_PASSOS='" << Codifica(r.Passos)
                  << "'";
}
