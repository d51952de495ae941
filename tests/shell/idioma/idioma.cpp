// SPDX-License-Identifier: GPL-3.0-or-later

// "Configurações → Idioma" as the user meets it: the English interface without a Portuguese
// word in the menus, the captions and the core's dialogs and status lines, back to the very same
// Portuguese texts, a mnemonic for every command, and the choice remembered.
#include "support/dialogos.h"
#include "support/quelvo_app.h"

#include "arquivo.h"
#include "barra_estado.h"
#include "barra_regras.h"
#include "codigos.h"
#include "comparacao.h"
#include "gdi_qt.h"
#include "heap.h"
#include "idioma.h"
#include "imagens.h"
#include "instala.h"
#include "janela_exercicio.h"
#include "linha_comando.h"
#include "mostra_passos.h"
#include "passos_figuras.h"
#include "prefix.h"
#include "regras.h"
#include "tabela_codigos.h"
#include "texto_arvore.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>

#include <cerrno>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

using quelvo_test::QuelvoApp;

namespace {

// A word list of /usr/share/dict, lowercase; empty when it is not installed.
std::set<QString> Lista(const char* nome) {
    std::set<QString> p;
    QFile f(QStringLiteral("/usr/share/dict/") + QLatin1String(nome));
    if (f.open(QIODevice::ReadOnly))
        while (!f.atEnd())
            p.insert(QString::fromUtf8(f.readLine()).trimmed().toLower());
    return p;
}

// The Brazilian words (wbrazilian) that are not English words too (wamerican), and the
// language's own name in its menu.
const std::set<QString>& Portuguesas() {
    static const std::set<QString> palavras = [] {
        std::set<QString> p = Lista("brazilian");
        const std::set<QString> inglesas = Lista("american-english");
        if (inglesas.empty())
            return std::set<QString>();
        for (const QString& i : inglesas)
            p.erase(i);
        return p;
    }();
    return palavras;
}

// Words of the English texts that neither list has as English: shortened kinds and letters.
const std::set<QString> Iguais = {QStringLiteral("português"), QStringLiteral("avl"),
                                  QStringLiteral("treap"),     QStringLiteral("t"),
                                  QStringLiteral("b"),         QStringLiteral("s"),
                                  QStringLiteral("zig"),       QStringLiteral("zag")};

// The words of `texto` found in the Portuguese list and not English too.
QStringList PalavrasPortuguesas(QString texto) {
    texto.remove(QLatin1Char('&'));
    QStringList achadas;
    QString palavra;
    const auto fecha = [&] {
        const QString p = palavra.toLower();
        if (!p.isEmpty() && Portuguesas().count(p) != 0 && Iguais.count(p) == 0)
            achadas << palavra;
        palavra.clear();
    };
    for (const QChar c : texto) {
        if (c.isLetter())
            palavra += c;
        else
            fecha();
    }
    fecha();
    return achadas;
}

// Every text a widget and its children show, their tooltips and a field's placeholder too.
QStringList TextosDe(const QWidget* w) {
    QStringList textos{w->windowTitle()};
    for (const QLabel* l : w->findChildren<QLabel*>())
        textos << l->text();
    for (const QAbstractButton* b : w->findChildren<QAbstractButton*>())
        textos << b->text() << b->toolTip();
    for (const QLineEdit* e : w->findChildren<QLineEdit*>())
        textos << e->placeholderText();
    // The file dialog's lists hold folders' names.
    for (const QComboBox* c : w->findChildren<QComboBox*>())
        for (int i = 0; i < c->count(); ++i)
            if (!c->itemText(i).contains(QLatin1Char('/')))
                textos << c->itemText(i);
    for (const QGroupBox* g : w->findChildren<QGroupBox*>())
        textos << g->title();
    return textos;
}

class Idioma : public QuelvoApp {
protected:
    void TearDown() override {
        // The translators and the command line's request are the process's: the next test
        // starts as the program as written.
        QStringList semPedido{QStringLiteral("quelvo")};
        std::ostringstream semErro;
        RetiraIdiomaPedido(semPedido, semErro);
        DesinstalaIdioma();
        quelvo_test::Pump();
        QuelvoApp::TearDown();
    }
    void Escolhe(UINT id) {
        ASSERT_TRUE(ChooseMenuItem(frame->HWindow, id));
        quelvo_test::Pump();
    }
    QMenuBar* Barra() const { return MainWindowOf(frame->HWindow)->menuBar(); }
    // The menus as shown: the bar, then each popup, each a list of its actions.
    std::vector<QList<QAction*>> Menus() const {
        std::vector<QList<QAction*>> menus{Barra()->actions()};
        for (std::size_t i = 0; i < menus.size(); ++i)
            for (QAction* a : menus[i])
                if (a->menu() != nullptr)
                    menus.push_back(a->menu()->actions());
        return menus;
    }
    // Every text on screen that the frame shows: the menus, the captions.
    QStringList Textos() const {
        QStringList textos{MainWindowOf(frame->HWindow)->windowTitle(),
                           TopWidgetOf(ferramentas->HWindow)->windowTitle()};
        for (const QList<QAction*>& menu : Menus())
            for (const QAction* a : menu)
                textos << a->text();
        return textos;
    }
    void EsperaSemPortugues(const QStringList& textos) const {
        for (const QString& t : textos)
            EXPECT_TRUE(PalavrasPortuguesas(t).isEmpty())
                << '"' << t.toStdString()
                << "\": " << PalavrasPortuguesas(t).join(QLatin1Char(' ')).toStdString();
    }
};

TEST_F(Idioma, EnglishLeavesNoPortugueseWordInTheMenusAndPortugueseComesBackExactly) {
    if (Portuguesas().empty())
        GTEST_SKIP() << "no word lists (wbrazilian, wamerican)";
    frame->RouteCommand(24339); // a second window, in the window lists
    quelvo_test::Pump();
    const QStringList antes = Textos();
    // The Portuguese interface is what the list finds words in.
    EXPECT_FALSE(PalavrasPortuguesas(antes.join(QLatin1Char(' '))).isEmpty());
    Escolhe(cm::IdiomaIngles);
    const QStringList ingles = Textos();
    ASSERT_EQ(ingles.size(), antes.size());
    EsperaSemPortugues(ingles);
    EXPECT_TRUE(ingles.contains(QStringLiteral("&File")));
    EXPECT_TRUE(ingles.contains(QStringLiteral("&Green-Yellow (Red-Black) Tree")));
    // The menu data stays the program's own: the shell reads it back in Portuguese.
    char texto[64];
    GetMenuString(GetMenu(frame->HWindow), cm::Insere, texto, sizeof texto, MF_BYCOMMAND);
    EXPECT_STREQ(texto, "Inser\xE7\xE3o\tCtrl+I; Ctrl+Return; Ctrl+Enter");
    Escolhe(cm::IdiomaPortugues);
    EXPECT_EQ(Textos(), antes);
}

// The core's dialogs and status lines, opened from the menu under English.
TEST_F(Idioma, TheAboutBoxsPictureSaysWhatTheProgramIsForInTheLanguageChosen) {
    // The line under the tree is part of the picture: English gets the picture with it in
    // English, the same box above it; Portuguese gets its own back.
    const auto imagem = [] {
        HBITMAP b = FiguraSobre();
        return b != nullptr ? GdiBitmapImage(b)->copy() : QImage();
    };
    const QImage portugues = imagem();
    ASSERT_FALSE(portugues.isNull());
    Escolhe(cm::IdiomaIngles);
    const QImage ingles = imagem();
    ASSERT_EQ(ingles.size(), portugues.size());
    // How many pixels of rows [y0, y1) differ by more than `limite` in a channel (each picture
    // has its own 256-colour palette, so the same box may come out a few levels apart).
    const auto diferentes = [&](int y0, int y1, int limite) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = 0; x < ingles.width(); ++x) {
                const QColor a = ingles.pixelColor(x, y), b = portugues.pixelColor(x, y);
                n += std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                               std::abs(a.blue() - b.blue())}) > limite;
            }
        return n;
    };
    EXPECT_EQ(diferentes(0, 220, 16), 0);
    EXPECT_GT(diferentes(225, 290, 64), 500);
    Escolhe(cm::IdiomaPortugues);
    EXPECT_EQ(imagem(), portugues);
}

TEST_F(Idioma, TheCoresDialogsAndStatusLinesSpeakEnglish) {
    if (Portuguesas().empty())
        GTEST_SKIP() << "no word lists (wbrazilian, wamerican)";
    Escolhe(cm::IdiomaIngles);
    quelvo_test::Dialogos dialogos;
    QStringList vistos;
    const auto le = [&](QWidget* w) {
        vistos << TextosDe(w);
        QMetaObject::invokeMethod(w, "reject", Qt::QueuedConnection);
    };
    for (const UINT id : {cm::FatorLargura, cm::BTree, cm::BMais, cm::Sobre, cm::ExportaFigura,
                          cm::AbreSessao, cm::SalvaSessao, cm::Abrir}) {
        SCOPED_TRACE(id);
        vistos.clear();
        dialogos.Responde(le);
        ASSERT_TRUE(ChooseMenuItem(frame->HWindow, id));
        quelvo_test::Pump();
        ASSERT_FALSE(vistos.isEmpty()) << "no dialog came";
        EsperaSemPortugues(vistos);
    }
    // The width factor's field starts in English digits; a decimal comma is still taken.
    QString campo;
    dialogos.Responde([&](QWidget* w) {
        if (auto* f = w->findChild<QLineEdit*>()) {
            campo = f->text();
            f->setText(QStringLiteral("1,5"));
        }
        QMetaObject::invokeMethod(w, "accept", Qt::QueuedConnection);
    });
    Ativa()->FatorLargura = 2.5f;
    ASSERT_TRUE(ChooseMenuItem(frame->HWindow, cm::FatorLargura));
    quelvo_test::Pump();
    EXPECT_EQ(campo, QStringLiteral("2.5"));
    EXPECT_FLOAT_EQ(Ativa()->FatorLargura, 1.5f);
    // Status lines: a search with nothing typed, the first key of an empty tree.
    for (const UINT id : {cm::Busca, cm::Primeiro}) {
        ASSERT_TRUE(ChooseMenuItem(frame->HWindow, id));
        quelvo_test::Pump();
        const QString linha =
            QString::fromStdString(Utf8FromCp1252(MensagemEstado(frame->HWindow)));
        EXPECT_FALSE(linha.isEmpty());
        EsperaSemPortugues({linha});
    }
    // What the token reader skipped.
    Escreve("abc 5 esta");
    ASSERT_TRUE(ChooseMenuItem(frame->HWindow, cm::Insere));
    quelvo_test::Pump();
    const QString ignorados =
        QString::fromStdString(Utf8FromCp1252(MensagemEstado(frame->HWindow)));
    EXPECT_TRUE(ignorados.startsWith(QStringLiteral("Skipped: abc"))) << ignorados.toStdString();
    EsperaSemPortugues({ignorados.section(QLatin1Char('('), 1)});
}

// The steps' captions, here as --passos prints them, worded in English with --idioma en, and the
// Portuguese ones again once the language is taken back.
TEST_F(Idioma, TheStepsCaptionsSpeakEnglishAndComeBackInPortuguese) {
    if (Portuguesas().empty())
        GTEST_SKIP() << "no word lists (wbrazilian, wamerican)";
    struct Caso {
        const char *tipo, *chaves, *comando;
    };
    const Caso casos[] = {{"va", "10 20 30 40 50 25", "deletar 10"},
                          {"va", "10 20 30 15", "inserir 12"},
                          {"btree", "10 20 30 40 50 25 5 1", "deletar 30"},
                          {"bplus", "10 20 30 40 50 25 5 1", "inserir 27"},
                          {"avl", "10 20 30 5", "inserir 7"},
                          {"heap", "5 3 8 1", "deletar 1"},
                          {"splay", "10 20 30 5", "buscar 5"},
                          {"treap", "10 20 30", "deletar 20"},
                          {"prefix", "", "inserir abracadabra"}};
    const auto passos = [](const Caso& c, bool ingles) {
        std::vector<std::string> args{"quelvo", "--tipo", c.tipo, "--passos", c.comando};
        if (*c.chaves != '\0')
            args.insert(args.end(), {"--chaves", c.chaves});
        if (ingles)
            args.insert(args.end(), {"--idioma", "en"});
        std::vector<char*> argv;
        for (std::string& a : args)
            argv.push_back(a.data());
        std::ostringstream out, err;
        EXPECT_EQ(ExecutaLinhaDeComando(static_cast<int>(argv.size()), argv.data(), out, err), 0)
            << err.str();
        // The captions: the third column.
        QStringList legendas;
        for (const QString& linha : QString::fromStdString(out.str()).split(QLatin1Char('\n')))
            if (linha.count(QLatin1Char('\t')) >= 2)
                legendas << linha.section(QLatin1Char('\t'), 2, 2);
        return legendas;
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.tipo) + " " + c.comando);
        const QStringList portugues = passos(c, false);
        ASSERT_FALSE(portugues.isEmpty());
        EXPECT_FALSE(PalavrasPortuguesas(portugues.join(QLatin1Char(' '))).isEmpty());
        const QStringList ingles = passos(c, true);
        ASSERT_EQ(ingles.size(), portugues.size());
        EsperaSemPortugues(ingles);
        DesinstalaIdioma();
        EXPECT_EQ(passos(c, false), portugues);
    }
}

// The playback's panel, open while the language changes: its own texts, its tooltips, its
// counter and its pseudo-code follow at once.
TEST_F(Idioma, TheStepsPanelFollowsTheLanguageAtOnce) {
    if (Portuguesas().empty())
        GTEST_SKIP() << "no word lists (wbrazilian, wamerican)";
    Escolhe(cm::MostraPassos);
    Escreve("50 30 70");
    Escolhe(cm::Insere);
    QWidget* painel = PainelPassos(*frame);
    ASSERT_NE(painel, nullptr);
    // Without the caption and the counter, which the second command changes.
    const auto textos = [painel](bool tudo = true) {
        QStringList t = TextosDe(painel);
        if (!tudo) {
            t.removeAll(painel->findChild<QLabel*>(QStringLiteral("Legenda"))->text());
            t.removeAll(painel->findChild<QLabel*>(QStringLiteral("Contador"))->text());
        }
        for (const QToolButton* b : painel->findChildren<QToolButton*>())
            t << b->toolTip();
        for (const QListWidget* l : painel->findChildren<QListWidget*>())
            for (int i = 0; i < l->count(); ++i)
                t << l->item(i)->text();
        return t;
    };
    const QStringList antes = textos(false);
    EXPECT_FALSE(PalavrasPortuguesas(textos().join(QLatin1Char(' '))).isEmpty());
    Escolhe(cm::IdiomaIngles);
    Escolhe(cm::Insere);
    EsperaSemPortugues(textos());
    EXPECT_TRUE(textos().contains(QStringLiteral("Step by Step")));
    Escolhe(cm::IdiomaPortugues);
    Escolhe(cm::Insere);
    EXPECT_EQ(textos(false), antes);
}

// A recording keeps its captions as data: the steps of a command run before the language
// changed are worded in the new language, and in Portuguese again, word for word, after. An
// insertion (comparisons and links) and a deletion with two children (the successor's walk, the
// key replaced, the node removed).
TEST_F(Idioma, ARecordingMadeBeforeTheChangeShowsItsCaptionsInTheNewLanguage) {
    if (Portuguesas().empty())
        GTEST_SKIP() << "no word lists (wbrazilian, wamerican)";
    Escolhe(cm::MostraPassos);
    QWidget* painel = PainelPassos(*frame);
    ASSERT_NE(painel, nullptr);
    const auto clica = [painel](const char* nome) {
        painel->findChild<QToolButton*>(QString::fromLatin1(nome))->click();
        quelvo_test::Pump();
    };
    const auto rotulo = [painel](const char* nome) {
        return painel->findChild<QLabel*>(QString::fromLatin1(nome))->text();
    };
    // Every step's caption, the first to the last, as the panel shows it.
    const auto legendas = [&] {
        clica("Inicio");
        QStringList l;
        for (int i = 0; i < 100; ++i) {
            l << rotulo("Legenda");
            const QString contador = rotulo("Contador");
            clica("Avanca");
            if (rotulo("Contador") == contador)
                break;
        }
        return l;
    };
    const std::pair<const char*, UINT> comandos[] = {{"50 30 70 20 40 60 35", cm::Insere},
                                                     {"30", cm::Deleta}};
    for (const auto& [chaves, comando] : comandos) {
        SCOPED_TRACE(chaves);
        Escreve(chaves);
        Escolhe(comando);
        clica("Toca"); // pauses the playback that started by itself
        const QStringList portugues = legendas();
        ASSERT_GE(portugues.size(), 6);
        EXPECT_FALSE(PalavrasPortuguesas(portugues.join(QLatin1Char(' '))).isEmpty());
        Escolhe(cm::IdiomaIngles);
        const QStringList ingles = legendas();
        ASSERT_EQ(ingles.size(), portugues.size());
        EsperaSemPortugues(ingles);
        Escolhe(cm::IdiomaPortugues);
        EXPECT_EQ(legendas(), portugues);
    }
}

// The pseudo-code, here as --listagem prints it, in English with --idioma en.
TEST_F(Idioma, TheListingsSpeakEnglish) {
    if (Portuguesas().empty())
        GTEST_SKIP() << "no word lists (wbrazilian, wamerican)";
    for (const char* tipo :
         {"bst", "va", "heap", "prefix", "btree", "avl", "bplus", "splay", "treap"})
        for (const char* operacao : {"inserir", "deletar", "buscar", "rotacionar-esq"}) {
            SCOPED_TRACE(std::string(tipo) + " " + operacao);
            std::string args[] = {"quelvo", "--idioma",   "en",    "--tipo",
                                  tipo,     "--listagem", operacao};
            char* argv[std::size(args)];
            for (std::size_t i = 0; i < std::size(args); ++i)
                argv[i] = args[i].data();
            std::ostringstream out, err;
            if (ExecutaLinhaDeComando(static_cast<int>(std::size(argv)), argv, out, err) != 0)
                continue; // an operation the kind has not
            // The texts, after the lines' ids (which are names, not words).
            QStringList textos;
            for (const QString& l : QString::fromStdString(out.str()).split(QLatin1Char('\n')))
                textos << (l.startsWith(QLatin1Char('#')) ? l : l.section(QLatin1Char('\t'), 1));
            ASSERT_GT(textos.size(), 2);
            EsperaSemPortugues(textos);
        }
}

// Why a file could not be read or written, as the message boxes and the command line say it.
TEST_F(Idioma, TheFilesReasonsSpeakEnglish) {
    if (Portuguesas().empty())
        GTEST_SKIP() << "no word lists (wbrazilian, wamerican)";
    Escolhe(cm::IdiomaIngles);
    for (const int erro : {ENOSPC, EFBIG, EACCES, EROFS, ENOENT, ENOTDIR, EISDIR, ENAMETOOLONG,
                           ELOOP, EIO, EMFILE, ENOMEM, ETXTBSY, EBUSY, ENODEV, 12345}) {
        const std::string m = MensagemDeGravacao("a.txt", MotivoDoErro(erro));
        EXPECT_TRUE(m.starts_with("Could not write")) << m;
        EsperaSemPortugues({QString::fromStdString(m)});
    }
}

// Exercise codes ("VA-PINTE-2-81734") are names, not words: taken out before the words are read.
QString SemCodigos(QString texto) {
    static const QRegularExpression codigo(QStringLiteral("[A-Za-z]+-[A-Za-z]+-\\d-\\d+"));
    return texto.remove(codigo);
}

// The exercise dialogs, and every type of exercise in its window: the question, the buttons,
// the choices, a verdict and the model answer.
TEST_F(Idioma, TheExercisesSpeakEnglish) {
    if (Portuguesas().empty())
        GTEST_SKIP() << "no word lists (wbrazilian, wamerican)";
    Escolhe(cm::IdiomaIngles);
    quelvo_test::Dialogos dialogos;
    QStringList vistos;
    const auto le = [&](QWidget* w) {
        for (const QString& t : TextosDe(w))
            vistos << SemCodigos(t);
        QMetaObject::invokeMethod(w, "reject", Qt::QueuedConnection);
    };
    for (const UINT id : {cm::NovoExercicio, cm::FolhaParaImprimir, cm::AbreCodigo}) {
        SCOPED_TRACE(id);
        vistos.clear();
        dialogos.Responde(le);
        ASSERT_TRUE(ChooseMenuItem(frame->HWindow, id));
        quelvo_test::Pump();
        ASSERT_FALSE(vistos.isEmpty()) << "no dialog came";
        EsperaSemPortugues(vistos);
    }
    // A code that is not one: the message box that says why.
    vistos.clear();
    dialogos.Responde(le);
    EXPECT_EQ(AbreCodigo(*frame, "va-xyz-2-1"), nullptr);
    quelvo_test::Pump();
    ASSERT_FALSE(vistos.isEmpty());
    EsperaSemPortugues(vistos);

    for (const ETipoArvore arvore : {ETipoArvore::Binaria, ETipoArvore::VA, ETipoArvore::Heap,
                                     ETipoArvore::Prefix, ETipoArvore::BTree})
        for (const ETipoExercicio tipo : ExerciciosDoTipo(arvore))
            for (const std::uint32_t semente : {7u, 81734u}) {
                const SCodigoExercicio codigo{arvore, tipo, EDificuldade::Medio, semente};
                SCOPED_TRACE(EscreveCodigo(codigo));
                CJanelaExercicio* j = AbreExercicio(*frame, codigo);
                quelvo_test::Pump();
                const QString texto = QString::fromStdString(j->Exercicio().Texto);
                const auto textos = [&] {
                    QStringList t = TextosDe(j);
                    for (QString& s : t)
                        s = SemCodigos(s).remove(texto);
                    return t;
                };
                // Graded as it stands (a choice made, where there are choices), then answered.
                if (!j->BotoesDeOpcao().empty())
                    j->Escolhe(0);
                else
                    j->Confere();
                const QStringList corrigido = textos();
                EXPECT_FALSE(j->Retorno().isEmpty());
                j->MostraResposta();
                quelvo_test::Pump();
                EsperaSemPortugues(corrigido + textos());
                j->close();
                delete j;
            }
}

// The rules bar and the corner summary of every kind, rules broken by a rotation where the
// kind has them, and the bar on show worded again when the language changes.
TEST_F(Idioma, TheRulesBarSpeaksEnglish) {
    if (Portuguesas().empty())
        GTEST_SKIP() << "no word lists (wbrazilian, wamerican)";
    Escreve("50 30 70 20 40 60 80 10");
    Escolhe(cm::VA);
    Escolhe(cm::Insere);
    const std::string antes = BarraDe(*frame)->Texto();
    EXPECT_FALSE(PalavrasPortuguesas(QString::fromStdString(antes)).isEmpty()) << antes;
    Escolhe(cm::IdiomaIngles);
    EsperaSemPortugues({QString::fromStdString(BarraDe(*frame)->Texto())});
    for (const ETipoArvore tipo : {ETipoArvore::Binaria, ETipoArvore::VA, ETipoArvore::Heap,
                                   ETipoArvore::Prefix, ETipoArvore::BTree, ETipoArvore::AVL,
                                   ETipoArvore::BMais, ETipoArvore::Splay, ETipoArvore::Treap}) {
        SCOPED_TRACE(static_cast<int>(tipo));
        std::unique_ptr<CArvoreBinaria> a(NovaArvore(tipo, 2));
        for (const int c : {50, 30, 70, 20, 40, 60, 80, 10, 97, 98, 97, 99})
            a->Insere(c);
        if (a->Raiz != nullptr && a->Raiz->FilhoDir != nullptr)
            a->LeftRotate(a->Raiz);
        const SVerificacao v = Verifica(*a);
        EsperaSemPortugues({QString::fromStdString(TextoDaBarra(*a, v)),
                            QString::fromStdString(ResumoDaJanela(*a, v))});
    }
}

// A tree the internal checks find broken: the status bar's structure message is Portuguese in
// the program as written and English once English is chosen.
TEST_F(Idioma, TheStructureFaultsSpeakTheLanguageChosen) {
    if (Portuguesas().empty())
        GTEST_SKIP() << "no word lists (wbrazilian, wamerican)";
    CHeap heap;
    for (const int c : {1, 2, 3})
        heap.Insere(c);
    CNo fora(9);
    CNo* ultimo = heap.Ultimo;
    heap.Ultimo = &fora;
    CPrefix prefixo;
    for (const int c : {97, 98, 97})
        prefixo.Insere(c);
    ++prefixo.Freq[99];
    const auto textos = [&] {
        QStringList t;
        for (const CArvoreBinaria* a :
             {static_cast<CArvoreBinaria*>(&heap), static_cast<CArvoreBinaria*>(&prefixo)}) {
            const SVerificacao v = Verifica(*a);
            EXPECT_FALSE(v.Estrutura.empty());
            t << QString::fromStdString(TextoDaBarra(*a, v)) << QString::fromStdString(v.Falha());
        }
        return t;
    };
    const QStringList portugues = textos();
    EXPECT_TRUE(portugues[0].contains(QStringLiteral("não é um nó da árvore")))
        << portugues[0].toStdString();
    EXPECT_FALSE(PalavrasPortuguesas(portugues[3]).isEmpty()) << portugues[3].toStdString();
    Escolhe(cm::IdiomaIngles);
    const QStringList ingles = textos();
    EXPECT_TRUE(ingles[1].startsWith(QStringLiteral("structure: Ultimo is not a node")))
        << ingles[1].toStdString();
    // The fields' names (Ultimo) are the code's, not words of either language.
    QStringList semCampos;
    for (const QString& t : ingles)
        semCampos << QString(t).remove(QStringLiteral("Ultimo"));
    EsperaSemPortugues(semCampos);
    heap.Ultimo = ultimo;
}

// The code table: its title, headings, figures (with a decimal point) and copy.
TEST_F(Idioma, TheCodeTableSpeaksEnglish) {
    if (Portuguesas().empty())
        GTEST_SKIP() << "no word lists (wbrazilian, wamerican)";
    Escolhe(cm::IdiomaIngles);
    Escolhe(cm::Prefix);
    Escreve("abracadabra");
    Escolhe(cm::Insere);
    Escolhe(cm::TabelaCodigos);
    // The class has no meta-object of its own: found by its type, not by qobject_cast.
    CTabelaCodigos* tabela = nullptr;
    for (QObject* o : TopWidgetOf(frame->HWindow)->children())
        if (auto* t = dynamic_cast<CTabelaCodigos*>(o))
            tabela = t;
    ASSERT_NE(tabela, nullptr);
    QStringList textos = TextosDe(tabela);
    const QTableWidget* grade = tabela->findChild<QTableWidget*>();
    for (int c = 0; c < grade->columnCount(); ++c)
        textos << grade->horizontalHeaderItem(c)->text();
    STabelaCodigos t = TabelaDeCodigos(static_cast<const CPrefix&>(*Ativa()->ArvoreBinaria));
    textos
        << QString::fromStdString(TabelaComoTexto(t)).remove(QString::fromStdString(t.Codificado));
    EsperaSemPortugues(textos);
    EXPECT_TRUE(textos.join(QLatin1Char(' ')).contains(QStringLiteral("bits per character")));
    EXPECT_TRUE(QString::fromStdString(FigurasDaTabela(t))
                    .contains(QRegularExpression(QStringLiteral("\\d\\.\\d"))));
}

// A printed sheet and its key in English, read back from the PDF.
TEST_F(Idioma, TheSheetsSpeakEnglish) {
    if (Portuguesas().empty())
        GTEST_SKIP() << "no word lists (wbrazilian, wamerican)";
    QProcess versao;
    versao.start(QStringLiteral("pdftotext"), {QStringLiteral("-v")});
    if (!versao.waitForFinished(5000) || versao.exitCode() != 0)
        GTEST_SKIP() << "no pdftotext (poppler-utils)";
    QTemporaryDir pasta;
    const std::string folha = pasta.filePath(QStringLiteral("sheet.pdf")).toStdString();
    std::string args[] = {"quelvo",
                          "--idioma",
                          "en",
                          "--folha",
                          folha,
                          "--tipo",
                          "bst,va,heap,prefix,btree",
                          "--quantidade",
                          "22",
                          "--semente",
                          "5"};
    char* argv[std::size(args)];
    for (std::size_t i = 0; i < std::size(args); ++i)
        argv[i] = args[i].data();
    std::ostringstream out, err;
    ASSERT_EQ(ExecutaLinhaDeComando(static_cast<int>(std::size(argv)), argv, out, err), 0)
        << err.str();
    for (const QString& nome :
         {QStringLiteral("sheet.pdf"), QStringLiteral("sheet-gabarito.pdf")}) {
        SCOPED_TRACE(nome.toStdString());
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {pasta.filePath(nome), QStringLiteral("-")});
        ASSERT_TRUE(p.waitForFinished(30000));
        const QString texto = QString::fromUtf8(p.readAllStandardOutput());
        ASSERT_TRUE(texto.contains(QStringLiteral("Exercises"))) << texto.left(200).toStdString();
        // The texts whose counts the code trees are built from are letters drawn at random.
        static const QRegularExpression aspas(QStringLiteral("\"[a-z]+\""));
        QStringList linhas;
        for (const QString& l : texto.split(QLatin1Char('\n')))
            linhas << SemCodigos(l).remove(aspas);
        EsperaSemPortugues(linhas);
    }
}

// The command line run with `args` after "quelvo --idioma en"; its exit status.
int EmIngles(std::vector<std::string> args, std::ostringstream& err) {
    args.insert(args.begin(), {"quelvo", "--idioma", "en"});
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    std::ostringstream out;
    return ExecutaLinhaDeComando(static_cast<int>(argv.size()), argv.data(), out, err);
}

// A handout, slides and a beamer deck of the steps exported in English: the numbers, pages,
// captions and the deck's comments; the title is the command, as typed.
TEST_F(Idioma, TheStepsHandoutsSpeakEnglish) {
    if (Portuguesas().empty())
        GTEST_SKIP() << "no word lists (wbrazilian, wamerican)";
    QProcess versao;
    versao.start(QStringLiteral("pdftotext"), {QStringLiteral("-v")});
    if (!versao.waitForFinished(5000) || versao.exitCode() != 0)
        GTEST_SKIP() << "no pdftotext (poppler-utils)";
    QTemporaryDir pasta;
    const QString comando = QStringLiteral("inserir 20 60");
    for (const char* nome : {"steps.pdf", "slides.pdf"}) {
        SCOPED_TRACE(nome);
        const QString arquivo = pasta.filePath(QLatin1String(nome));
        std::vector<std::string> args{"--tipo",     "va",
                                      "--chaves",   "50 30 70",
                                      "--passos",   comando.toStdString(),
                                      "--exportar", arquivo.toStdString()};
        if (std::string(nome) == "slides.pdf")
            args.push_back("--slides");
        std::ostringstream err;
        ASSERT_EQ(EmIngles(args, err), 0) << err.str();
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {arquivo, QStringLiteral("-")});
        ASSERT_TRUE(p.waitForFinished(30000));
        const QString texto = QString::fromUtf8(p.readAllStandardOutput());
        EXPECT_TRUE(texto.contains(QStringLiteral("Step 1 of"))) << texto.left(300).toStdString();
        EsperaSemPortugues(QString(texto).remove(comando).split(QLatin1Char('\n')));
    }
    const QString deck = pasta.filePath(QStringLiteral("deck.tex"));
    std::ostringstream err;
    ASSERT_EQ(EmIngles({"--chaves", "50 30 70", "--passos", comando.toStdString(), "--exportar",
                        deck.toStdString()},
                       err),
              0)
        << err.str();
    QFile f(deck);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString tex = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(tex.contains(QStringLiteral("Step 1 of"))) << tex.left(300).toStdString();
    // What the deck's reader sees: its comments, those of each step's TikZ figure too, and the
    // captions. The program's name and the figures' style (quelvo figura) are names.
    QStringList vistas;
    for (const QString& l : tex.split(QLatin1Char('\n')))
        if (l.startsWith(QLatin1Char('%')) || l.contains(QStringLiteral("\\textbf")))
            vistas << QString(l)
                          .remove(comando)
                          .remove(QStringLiteral("Quelvo de Árvores"))
                          .remove(QStringLiteral("quelvo figura"));
    ASSERT_FALSE(vistas.isEmpty());
    EsperaSemPortugues(vistas);
}

// The steps' export refusing in English: a folder that cannot be made, nothing recorded.
TEST_F(Idioma, TheStepsExportsErrorsSpeakEnglish) {
    if (Portuguesas().empty())
        GTEST_SKIP() << "no word lists (wbrazilian, wamerican)";
    QTemporaryDir pasta;
    QFile arquivo(pasta.filePath(QStringLiteral("file")));
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    arquivo.close();
    std::ostringstream err;
    EXPECT_NE(EmIngles({"--chaves", "5", "--passos", "inserir 7", "--exportar",
                        pasta.filePath(QStringLiteral("file/steps/")).toStdString()},
                       err),
              0);
    static const QRegularExpression nome(QStringLiteral("\"[^\"]*\""));
    const QString mensagem = QString::fromStdString(err.str());
    EXPECT_TRUE(mensagem.contains(QStringLiteral("folder"))) << err.str();
    EsperaSemPortugues({QString(mensagem).remove(nome)});

    Escolhe(cm::IdiomaIngles);
    const CGravador vazio{SVista{}};
    const SResultadoFigura r = ExportaPassos(vazio, SOpcoesPassos{},
                                             pasta.filePath(QStringLiteral("a.pdf")).toStdString());
    EXPECT_EQ(r.Resultado, EResultadoFigura::Falhou);
    EXPECT_TRUE(r.Mensagem.starts_with("There are no")) << r.Mensagem;
    EsperaSemPortugues({QString::fromStdString(r.Mensagem)});
}

// "Descrever Árvore" and the tree window's accessible description, a node marked, in every kind.
TEST_F(Idioma, TheTreesDescriptionSpeaksEnglish) {
    if (Portuguesas().empty())
        GTEST_SKIP() << "no word lists (wbrazilian, wamerican)";
    const auto descricao = [this] {
        QStringList t;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QStringLiteral("DescricaoDaArvore") && w->isVisible()) {
                t << TextosDe(w) << w->findChild<QPlainTextEdit*>()->toPlainText();
                w->close();
            }
        quelvo_test::Pump();
        return t;
    };
    Escreve("50 30 70 20 40 60 80 10");
    Escolhe(cm::VA);
    Escolhe(cm::Insere);
    Escolhe(cm::DescreveArvore);
    const QStringList portugues = descricao();
    ASSERT_FALSE(portugues.isEmpty());
    EXPECT_FALSE(PalavrasPortuguesas(portugues.join(QLatin1Char(' '))).isEmpty());
    Escolhe(cm::IdiomaIngles);
    for (const UINT tipo : {cm::Binaria, cm::VA, cm::Heap, cm::Prefix, cm::BTree, cm::AVL,
                            cm::BMais, cm::Splay, cm::Treap}) {
        SCOPED_TRACE(tipo);
        // The B-trees ask for their degree: the one offered.
        quelvo_test::Dialogos grau;
        if (tipo == cm::BTree || tipo == cm::BMais)
            grau.Responde(
                [](QWidget* w) { QMetaObject::invokeMethod(w, "accept", Qt::QueuedConnection); });
        Escolhe(tipo);
        Escreve(tipo == cm::Prefix ? "abracadabra" : "50 30 70 20 40 60 80 10 90 5");
        Escolhe(cm::Insere);
        Ativa()->ArvoreBinaria->Marcado = Ativa()->ArvoreBinaria->Raiz;
        Ativa()->ArvoreBinaria->Raiz->Marcado = 1;
        Escolhe(cm::DescreveArvore);
        const QStringList ingles = descricao();
        ASSERT_FALSE(ingles.isEmpty());
        EsperaSemPortugues(ingles);
        Ativa()->ArvoreBinaria->Raiz->Marcado = 0;
        Ativa()->ArvoreBinaria->Marcado = nullptr;
    }
}

// The command line's refusals in English: the options' names and the values given stay as typed.
TEST_F(Idioma, TheCommandLinesErrorsSpeakEnglish) {
    if (Portuguesas().empty())
        GTEST_SKIP() << "no word lists (wbrazilian, wamerican)";
    const std::vector<std::vector<std::string>> casos = {
        {"--exportar", "a.png", "--escala", "3"},
        {"--exportar", "a.svg", "--escala", "2"},
        {"--exportar", "a.png", "--marcar", "x"},
        {"--exportar", "a.xyz"},
        {"--opcao-que-nao-existe"},
        {"--passos", "inserir x"},
        {"--passos", "inserir"},
        {"--tipo", "btree", "--grau", "99", "--exportar", "a.png"},
        {"--tipo", "btree", "--passos", "rotacionar-esq 5", "--chaves", "5"},
        {"--folha", "a.pdf", "--quantidade", "99"},
        {"--exercicio", "va-xyz-2-1"},
        {"--passos", "buscar 1 2"},
    };
    static const QRegularExpression nomes(QStringLiteral("--\\S+|\"[^\"]*\""));
    for (const std::vector<std::string>& caso : casos) {
        std::vector<std::string> args{"quelvo", "--idioma", "en"};
        args.insert(args.end(), caso.begin(), caso.end());
        SCOPED_TRACE(caso.front());
        std::vector<char*> argv;
        for (std::string& a : args)
            argv.push_back(a.data());
        std::ostringstream out, err;
        EXPECT_NE(ExecutaLinhaDeComando(static_cast<int>(argv.size()), argv.data(), out, err), 0);
        const QString mensagem = QString::fromStdString(err.str());
        EXPECT_TRUE(mensagem.startsWith(QStringLiteral("quelvo: "))) << err.str();
        EsperaSemPortugues({SemCodigos(mensagem).remove(nomes)});
    }
}

TEST_F(Idioma, EveryCommandHasAShortcutOrAMnemonicUniqueInItsMenuInBothLanguages) {
    for (const UINT id : {cm::IdiomaPortugues, cm::IdiomaIngles}) {
        Escolhe(id);
        for (const QList<QAction*>& menu : Menus()) {
            std::map<QChar, QString> letras;
            for (const QAction* a : menu) {
                if (a->isSeparator())
                    continue;
                const QString t = a->text();
                const qsizetype e = t.indexOf(QLatin1Char('&'));
                if (e < 0 || e + 1 >= t.size()) {
                    EXPECT_FALSE(a->shortcuts().isEmpty())
                        << '"' << t.toStdString() << "\" has neither a mnemonic nor a shortcut";
                    continue;
                }
                const QChar letra = t[e + 1].toLower();
                const auto [it, nova] = letras.emplace(letra, t);
                EXPECT_TRUE(nova) << '"' << t.toStdString() << "\" and \""
                                  << it->second.toStdString() << "\" share Alt+"
                                  << QString(letra).toStdString();
            }
        }
    }
}

TEST_F(Idioma, TheChoiceIsRememberedAndMarkedForTheNextStart) {
    EXPECT_EQ(GetMenuState(GetMenu(frame->HWindow), cm::IdiomaPortugues, MF_BYCOMMAND), MF_CHECKED);
    Escolhe(cm::IdiomaIngles);
    EXPECT_EQ(QSettings().value(QStringLiteral("idioma")).toString(), QStringLiteral("en"));
    EXPECT_EQ(GetMenuState(GetMenu(frame->HWindow), cm::IdiomaIngles, MF_BYCOMMAND), MF_CHECKED);
    // A start reads it back.
    DesinstalaIdioma();
    quelvo_test::Pump();
    EXPECT_EQ(Barra()->actions().first()->text(), QStringLiteral("&Arquivo"));
    InstalaIdiomaDoFrame(*frame);
    quelvo_test::Pump();
    EXPECT_EQ(Barra()->actions().first()->text(), QStringLiteral("&File"));
}

} // namespace
