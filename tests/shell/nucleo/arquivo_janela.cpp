// SPDX-License-Identifier: GPL-3.0-or-later

// The input file as the user drives it: "Abrir ...", "Salvar" and "Salvar Como ... " with the
// file dialogs answered as a user would, the bytes on the disk, the entry field afterwards, and the
// messages when a file cannot be read or saved.
#include "support/dialogos.h"
#include "support/quelvo_app.h"

#include "messagebox.h"
#include "tfiledialog.h"

#include <QKeyEvent>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTextCursor>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

using quelvo_test::Pump;
using quelvo_test::QuelvoApp;
using namespace std::string_literals;
namespace fs = std::filesystem;

namespace {

std::string Bytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Grava(const fs::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// A file dialog as the test met it.
struct Dialogo {
    std::string titulo; // "Abrir Arquivo" or "Salvar Como"
    fs::path pasta;     // the folder it shows
    std::string nome;   // the name it offers, UTF-8
};

class ArquivoJanela : public QuelvoApp {
protected:
    void SetUp() override {
        QuelvoApp::SetUp();
        char modelo[] = "/tmp/quelvo-arquivo-XXXXXX";
        ASSERT_NE(mkdtemp(modelo), nullptr);
        pasta = modelo;
        usuario.AceitaMensagens();
    }

    void TearDown() override {
        usuario.Esquece();
        std::error_code ec;
        fs::remove_all(pasta, ec);
        QuelvoApp::TearDown();
    }

    // Answers the file dialogs in this order: the path to type (UTF-8), or nullopt to cancel.
    // A dialog beyond them is a failure and is cancelled; message boxes are read and closed.
    void Escolhe(std::vector<std::optional<fs::path>> caminhos) {
        for (const std::optional<fs::path>& caminho : caminhos)
            usuario.Responde([this, caminho](QWidget* w) {
                auto* d = qobject_cast<QFileDialog*>(w);
                if (d == nullptr) {
                    ADD_FAILURE() << "unexpected dialog " << w->windowTitle().toStdString();
                    quelvo_test::Cancela(w);
                    return;
                }
                dialogos.push_back({d->windowTitle().toStdString(),
                                    fs::path(d->directory().absolutePath().toStdString()),
                                    quelvo_test::CampoDe(d)->text().toStdString()});
                if (caminho)
                    quelvo_test::DigitaEConfirma(d, QString::fromStdString(caminho->string()));
                else
                    quelvo_test::Cancela(d);
            });
    }

    // The messages shown, UTF-8.
    std::vector<std::string> Mensagens() const {
        std::vector<std::string> out;
        for (const quelvo_test::Mensagem& m : usuario.mensagens)
            out.push_back(m.texto);
        return out;
    }

    void Menu(UINT id) {
        ASSERT_TRUE(ChooseMenuItem(frame->HWindow, id));
        Pump();
    }

    // The entry field's bytes, as the program reads them.
    std::string Campo() const {
        char buffer[1000];
        GetWindowText(EntradaWindow(), buffer, sizeof buffer);
        return buffer;
    }
    void PoeNoCampo(const std::string& bytes) const {
        SetWindowText(EntradaWindow(), bytes.c_str());
    }

    fs::path Longa() const { return pasta / std::string(70, 'a') / std::string(70, 'b'); }

    quelvo_test::Dialogos usuario;
    fs::path pasta;
    std::vector<Dialogo> dialogos;
};

const std::string Abrir = "Abrir Arquivo";
const std::string SalvarComo = "Salvar Como";

// ---- Round trips ------------------------------------------------------------------------------

struct IdaEVolta {
    const char* nome;
    std::string campo;   // Windows-1252 bytes put into the entry field
    std::string arquivo; // what "Salvar Como" must write
};

class IdaEVoltaTest : public ArquivoJanela, public ::testing::WithParamInterface<IdaEVolta> {};

TEST_P(IdaEVoltaTest, SavesTheFieldsBytesAndAZeroAndOpeningRestoresThem) {
    const IdaEVolta& c = GetParam();
    Escreve("1 2 3");
    ClicaFerramenta(16, 16);
    const std::string arvore = quelvo_test::InOrder(Ativa()->ArvoreBinaria->Raiz);

    PoeNoCampo(c.campo);
    const fs::path alvo = pasta / "ida.txt";
    Escolhe({alvo});
    Menu(222);
    EXPECT_EQ(Bytes(alvo), c.arquivo);
    EXPECT_EQ(frame->FileName, alvo.string());

    PoeNoCampo("outro texto");
    Escolhe({alvo});
    Menu(220);
    EXPECT_EQ(Campo(), c.campo);
    // Opening a file puts text into the field and nothing more.
    EXPECT_EQ(quelvo_test::InOrder(Ativa()->ArvoreBinaria->Raiz), arvore);
    EXPECT_TRUE(Mensagens().empty());
    ASSERT_EQ(dialogos.size(), 2u);
    EXPECT_EQ(dialogos[0].titulo, SalvarComo);
    EXPECT_EQ(dialogos[1].titulo, Abrir);
    // Opening starts in the working folder with no name.
    EXPECT_EQ(dialogos[1].pasta, fs::current_path());
    EXPECT_EQ(dialogos[1].nome, "");
    ExpectOnlyPictures();
}

std::string TodosOsBytes() {
    std::string s;
    for (int b = 1; b < 256; ++b)
        s += static_cast<char>(b);
    return s;
}

INSTANTIATE_TEST_SUITE_P(
    Campos, IdaEVoltaTest,
    ::testing::Values(
        IdaEVolta{"Keys", "5 3 8", "5 3 8\0"s}, IdaEVolta{"Empty", "", "\0"s},
        IdaEVolta{"Accented", Cp1252FromUtf8("ação é ü €"), "a\xE7\xE3o \xE9 \xFC \x80\0"s},
        IdaEVolta{"WindowsLineEnds", "5\r\n3\r\n\r\n8", "5\r\n3\r\n\r\n8\0"s},
        IdaEVolta{"LoneLineEnds", "5\n3\r8\n\r", "5\n3\r8\n\r\0"s},
        IdaEVolta{"NoBreakSpace",
                  "4\xA0"
                  "2",
                  "4\xA0"
                  "2\0"s},
        IdaEVolta{"LongestField", std::string(999, '7'), std::string(999, '7') + "\0"s}),
    [](const ::testing::TestParamInfo<IdaEVolta>& info) { return std::string(info.param.nome); });

// ---- Reading ----------------------------------------------------------------------------------

struct Leitura {
    const char* nome;
    std::string arquivo; // bytes on the disk
    std::string campo;   // the entry field afterwards
};

class LeituraTest : public ArquivoJanela, public ::testing::WithParamInterface<Leitura> {};

TEST_P(LeituraTest, OpeningStopsAtTheFirstZeroTheEndOr999Bytes) {
    const Leitura& c = GetParam();
    const fs::path origem = pasta / "lido.txt";
    Grava(origem, c.arquivo);
    PoeNoCampo("antes");
    Escolhe({origem});
    Menu(220);
    EXPECT_EQ(Campo(), c.campo);
    EXPECT_EQ(frame->FileName, origem.string());
    // A text longer than the field is said to be cut; any other opens silently.
    if (c.arquivo.size() > 999 && c.arquivo.find('\0') > 999)
        EXPECT_EQ(Mensagens(),
                  std::vector<std::string>{"Só os primeiros 999 bytes de \"" + origem.string() +
                                           "\" foram lidos: o campo não guarda mais."});
    else
        EXPECT_TRUE(Mensagens().empty());
}

std::string TextoDeEditor() {
    std::string s;
    for (int linha = 0; s.size() < 1500; ++linha)
        s += std::to_string(linha) + " " + std::to_string(linha * 7) + "\r\n";
    return s;
}

INSTANTIATE_TEST_SUITE_P(
    Arquivos, LeituraTest,
    ::testing::Values(Leitura{"ZeroEndsTheText", "5 3 8\0lixo depois\0"s, "5 3 8"},
                      Leitura{"EmptyFile", "", ""}, Leitura{"StartsWithZero", "\0abc"s, ""},
                      Leitura{"EditorFileTakesItsFirst999Bytes", TextoDeEditor(),
                              TextoDeEditor().substr(0, 999)},
                      Leitura{"EveryByteButZero", TodosOsBytes(), TodosOsBytes()}),
    [](const ::testing::TestParamInfo<Leitura>& info) { return std::string(info.param.nome); });

// Whatever an editor wrote (bytes 1 to 255, any line ends) goes back to the disk unchanged when
// the user opens the file and saves it again.
TEST_F(ArquivoJanela, AFileOpenedAndSavedAgainKeepsEveryByte) {
    const std::string casos[] = {
        "5\n3\n8\n",
        "5\r3\r8\r",
        "1\r\n2\n3\r\r\n\n4",
        "a\xA0"
        "b\t\v\f",
        TodosOsBytes(),
        TextoDeEditor().substr(0, 999),
    };
    const fs::path alvo = pasta / "editor.txt";
    for (const std::string& bytes : casos) {
        SCOPED_TRACE(::testing::PrintToString(bytes.substr(0, 40)));
        Grava(alvo, bytes);
        Escolhe({alvo});
        Menu(220);
        Menu(221);
        EXPECT_EQ(Bytes(alvo), bytes + "\0"s);
    }
    EXPECT_TRUE(Mensagens().empty());
}

// Once the user changes the text, the field holds what it shows: every line end, typed or
// loaded, is saved as CR LF, the platform's own line end.
TEST_F(ArquivoJanela, AfterTypingEveryLineEndIsSavedAsCrLf) {
    const fs::path alvo = pasta / "digitado.txt";
    Grava(alvo, "5\n3");
    Escolhe({alvo});
    Menu(220);
    QPlainTextEdit* edit = EditWidgetOf(EntradaWindow());
    edit->moveCursor(QTextCursor::End);
    auto tecla = [edit](int key, const char* texto) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString::fromLatin1(texto));
        QCoreApplication::sendEvent(edit, &press);
    };
    tecla(Qt::Key_Return, "\r");
    tecla(0, "8");
    EXPECT_EQ(Campo(), "5\r\n3\r\n8");
    Menu(221);
    EXPECT_EQ(Bytes(alvo), "5\r\n3\r\n8\0"s);
}

// ---- Names ------------------------------------------------------------------------------------

TEST_F(ArquivoJanela, SaveAddsTxtOnlyToAFileNameWithoutAnyDot) {
    fs::create_directories(Longa());
    fs::create_directories(pasta / "proj.v2");
    ASSERT_GT((Longa() / "semponto").string().size(), 150u);
    struct Caso {
        fs::path escolhido, gravado;
    };
    const Caso casos[] = {
        {pasta / "semponto", pasta / "semponto.txt"},
        {pasta / "dados.dat", pasta / "dados.dat"},
        {pasta / "nota.txt", pasta / "nota.txt"},
        // The rule looks at the file's own name, not at the folders above it.
        {pasta / "proj.v2" / "semponto", pasta / "proj.v2" / "semponto.txt"},
        {pasta / "proj.v2" / "dados.dat", pasta / "proj.v2" / "dados.dat"},
        // Longer than any fixed buffer of 150 bytes would hold.
        {Longa() / "semponto", Longa() / "semponto.txt"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.escolhido);
        Escreve("4 2");
        Escolhe({c.escolhido});
        Menu(222);
        EXPECT_EQ(frame->FileName, c.gravado.string());
        EXPECT_EQ(Bytes(c.gravado), "4 2\0"s);
    }
    EXPECT_FALSE(fs::exists(pasta / "semponto"));
    EXPECT_FALSE(fs::exists(pasta / "dados.dat.txt"));
}

TEST_F(ArquivoJanela, SalvarAsksOnlyWhileTheFileHasNoName) {
    Escreve("1");
    // Cancelled: nothing written, the name stays the unnamed one.
    Escolhe({std::nullopt});
    Menu(221);
    ASSERT_EQ(dialogos.size(), 1u);
    EXPECT_EQ(dialogos[0].titulo, SalvarComo);
    EXPECT_EQ(dialogos[0].nome, "SemNome.txt");
    EXPECT_EQ(frame->FileName, "SemNome.txt");
    EXPECT_FALSE(fs::exists("SemNome.txt"));

    const fs::path alvo = pasta / "primeiro.txt";
    Escolhe({alvo});
    Menu(221);
    EXPECT_EQ(Bytes(alvo), "1\0"s);
    ASSERT_EQ(dialogos.size(), 2u);

    // Named now: the next "Salvar" writes at once, over the same file.
    Escreve("1 2");
    Menu(221);
    EXPECT_EQ(dialogos.size(), 2u);
    EXPECT_EQ(Bytes(alvo), "1 2\0"s);

    // "Salvar Como" cancelled keeps the name as it was.
    Escolhe({std::nullopt});
    Menu(222);
    EXPECT_EQ(frame->FileName, alvo.string());
    EXPECT_EQ(dialogos.back().pasta, pasta);
    EXPECT_EQ(dialogos.back().nome, "primeiro.txt");
    EXPECT_TRUE(Mensagens().empty());
}

TEST_F(ArquivoJanela, AbrirCancelledThenSalvarUsesThePreviousName) {
    const fs::path alvo = pasta / "anterior.txt";
    Escreve("7 8");
    Escolhe({alvo});
    Menu(222);

    Escolhe({std::nullopt});
    Menu(220);
    ASSERT_EQ(dialogos.size(), 2u);
    EXPECT_EQ(dialogos[1].nome, "");
    EXPECT_EQ(frame->FileName, alvo.string());
    EXPECT_EQ(Campo(), "7 8") << "a cancelled open leaves the field";

    Escreve("9");
    Menu(221);
    EXPECT_EQ(dialogos.size(), 2u) << "no dialog: the name is known";
    EXPECT_EQ(Bytes(alvo), "9\0"s);

    // With no name given yet, the cancelled open leaves "Salvar" asking.
    frame->FileName = "SemNome.txt";
    Escolhe({std::nullopt, std::nullopt});
    Menu(220);
    Menu(221);
    ASSERT_EQ(dialogos.size(), 4u);
    EXPECT_EQ(dialogos[3].titulo, SalvarComo);
    EXPECT_EQ(dialogos[3].nome, "SemNome.txt");
}

TEST_F(ArquivoJanela, AccentedFolderNamesReachTheFileSystemAsTheyAre) {
    const fs::path sub = pasta / "Árvores de ação";
    fs::create_directory(sub);
    Escreve("3 1");
    Escolhe({sub / "notas"});
    Menu(222);
    EXPECT_EQ(Bytes(sub / "notas.txt"), "3 1\0"s);
    Escreve("");
    Escolhe({sub / "notas.txt"});
    Menu(220);
    EXPECT_EQ(Campo(), "3 1");
    EXPECT_TRUE(Mensagens().empty());
}

// ---- Failures ---------------------------------------------------------------------------------

TEST_F(ArquivoJanela, ANameThatIsNotThereIsToldAndTheDialogStaysOpen) {
    const fs::path ausente = pasta / "nao-existe.txt";
    PoeNoCampo("fica");
    // The dialog names what it did not find, then stays for another name or Cancel; a folder
    // typed as the name is opened.
    fs::create_directory(pasta / "pasta.txt");
    Escolhe({ausente});
    fs::path aberta;
    usuario.Responde([&aberta, this](QWidget* w) {
        quelvo_test::DigitaEConfirma(w, QString::fromStdString((pasta / "pasta.txt").string()));
        aberta = qobject_cast<QFileDialog*>(w)->directory().absolutePath().toStdString();
        quelvo_test::Cancela(w);
    });
    Menu(220);
    EXPECT_EQ(aberta, pasta / "pasta.txt");
    EXPECT_EQ(Campo(), "fica");
    ASSERT_EQ(Mensagens().size(), 1u);
    EXPECT_NE(Mensagens()[0].find("nao-existe.txt"), std::string::npos) << Mensagens()[0];
    EXPECT_EQ(frame->FileName, "SemNome.txt");
}

TEST_F(ArquivoJanela, AFileThatCannotBeReadIsNamedInAMessageAndTheFieldStays) {
    if (geteuid() == 0)
        GTEST_SKIP() << "every file can be read as root";
    const fs::path fechado = pasta / "fechado.txt";
    Grava(fechado, "1 2");
    fs::permissions(fechado, fs::perms::none);
    PoeNoCampo("fica");
    Escolhe({fechado});
    Menu(220);
    EXPECT_EQ(Campo(), "fica");
    ASSERT_EQ(Mensagens().size(), 1u);
    EXPECT_EQ(Mensagens()[0],
              "Não foi possível abrir o arquivo \"" + fechado.string() + "\": sem permissão.");
}

// Runs `f` while no file may grow past `limite` bytes, as a full disk would stop a write.
template <class F>
void ComLimiteDeTamanho(rlim_t limite, F f) {
    rlimit antes{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &antes), 0);
    auto* const sinal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit pequeno = antes;
    pequeno.rlim_cur = limite;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &pequeno), 0);
    f();
    setrlimit(RLIMIT_FSIZE, &antes);
    std::signal(SIGXFSZ, sinal);
}

TEST_F(ArquivoJanela, AFailedSaveSaysSoAndLeavesTheOldFileWhole) {
    // Tests may run as a user who writes into any folder: the failures come from a folder that
    // does not exist and a write the file-size limit stops half-way. (A folder chosen as the
    // target is opened by the dialog instead.)
    const fs::path antigo = pasta / "antigo.txt";
    const std::string conteudo = "1 2 3 4 5 6 7 8 9 10 11 12\0"s;
    Grava(antigo, conteudo);
    fs::create_directory(pasta / "sou-pasta.txt");
    Escreve(std::string(400, '9').c_str());

    struct Caso {
        const char* nome;
        fs::path alvo;
        bool temAntigo;
        bool limita;
        const char* motivo;
    };
    const Caso casos[] = {
        {"MissingFolder", pasta / "nao" / "existe.txt", false, false,
         "a pasta ou o arquivo não existe"},
        {"WriteCutShort", antigo, true, true, "o arquivo passaria do tamanho permitido"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        usuario.mensagens.clear();
        Escolhe({c.alvo});
        if (c.limita)
            ComLimiteDeTamanho(16, [this] { Menu(222); });
        else
            Menu(222);
        ASSERT_EQ(Mensagens().size(), 1u);
        std::string esperada =
            "Não foi possível gravar \"" + c.alvo.string() + "\": " + c.motivo + ".";
        if (c.temAntigo)
            esperada += " O arquivo anterior não foi alterado.";
        EXPECT_EQ(Mensagens()[0], esperada);
        EXPECT_EQ(Campo(), std::string(400, '9'));
    }
    EXPECT_EQ(Bytes(antigo), conteudo);
    EXPECT_TRUE(fs::is_directory(pasta / "sou-pasta.txt"));
    EXPECT_FALSE(fs::exists(pasta / "nao"));
    // Nothing left behind in the folder: no temporary file.
    std::vector<std::string> nomes;
    for (const auto& e : fs::directory_iterator(pasta))
        nomes.push_back(e.path().filename().string());
    std::sort(nomes.begin(), nomes.end());
    EXPECT_EQ(nomes, (std::vector<std::string>{"antigo.txt", "sou-pasta.txt"}));

    // After a failed save "Salvar" asks for a name again, starting from the one that failed;
    // a save that works stays silent, and the next "Salvar" writes at once.
    usuario.mensagens.clear();
    dialogos.clear();
    Escolhe({antigo});
    Menu(221);
    ASSERT_EQ(dialogos.size(), 1u);
    EXPECT_EQ(dialogos[0].titulo, SalvarComo);
    EXPECT_EQ(dialogos[0].nome, "antigo.txt");
    EXPECT_EQ(Bytes(antigo), std::string(400, '9') + "\0"s);
    Escreve("5");
    Menu(221);
    EXPECT_EQ(dialogos.size(), 1u);
    EXPECT_EQ(Bytes(antigo), "5\0"s);
    EXPECT_TRUE(Mensagens().empty());
}

// ---- Names and files beyond the ordinary --------------------------------------------------------

// The path goes from the dialog to the file system as the dialog gives it: a name outside
// Windows-1252 is written under that name, opened from a folder named in Cyrillic, and named so
// in a message.
TEST_F(ArquivoJanela, NomesForaDoWindows1252ChegamAoDiscoComoSao) {
    const fs::path documentos = pasta / "Документы";
    fs::create_directory(documentos);
    const fs::path japones = documentos / "日本.txt";
    Grava(documentos / "??.txt", "intocado");
    Escreve("5 3 8");
    Escolhe({japones});
    Menu(222);
    EXPECT_EQ(Bytes(japones), "5 3 8\0"s);
    EXPECT_EQ(Bytes(documentos / "??.txt"), "intocado");
    EXPECT_EQ(frame->FileName, japones.string());
    PoeNoCampo("");
    Escolhe({japones});
    Menu(220);
    EXPECT_EQ(Campo(), "5 3 8");
    EXPECT_TRUE(Mensagens().empty());

    const fs::path ausente = documentos / "ελληνικά" / "a.txt";
    Escolhe({ausente});
    Menu(222);
    ASSERT_EQ(Mensagens().size(), 1u);
    EXPECT_EQ(Mensagens()[0], "Não foi possível gravar \"" + ausente.string() +
                                  "\": a pasta ou o arquivo não existe.");
}

// A FIFO as the file to open would block for ever: it is refused at once, with the reason, and
// a save onto it leaves it a FIFO.
TEST_F(ArquivoJanela, UmaFifoERecusadaAoAbrirEAoSalvar) {
    const fs::path fifo = pasta / "fifo.txt";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    PoeNoCampo("fica");
    alarm(20);
    Escolhe({fifo});
    Menu(220);
    alarm(0);
    EXPECT_EQ(Campo(), "fica");
    Escolhe({fifo});
    Menu(222);
    EXPECT_TRUE(fs::is_fifo(fifo));
    EXPECT_EQ(
        Mensagens(),
        (std::vector<std::string>{
            "Não foi possível abrir o arquivo \"" + fifo.string() + "\": não é um arquivo comum.",
            "Não foi possível gravar \"" + fifo.string() + "\": não é um arquivo comum."}));
}

// A text longer than the field: opening says that only its first 999 bytes were read, and
// saving over it asks first; "Não" leaves the file whole, "Sim" replaces it.
TEST_F(ArquivoJanela, ArquivoMaiorQueOCampoAvisaAoAbrirEPerguntaAntesDeSalvar) {
    const fs::path grande = pasta / "grande.txt";
    std::string dezMegas;
    for (int i = 0; dezMegas.size() < (10u << 20); ++i)
        dezMegas += std::to_string(i % 1000) + ' ';
    Grava(grande, dezMegas);
    Escolhe({grande});
    Menu(220);
    EXPECT_EQ(Campo(), dezMegas.substr(0, 999));
    EXPECT_EQ(Mensagens(),
              std::vector<std::string>{"Só os primeiros 999 bytes de \"" + grande.string() +
                                       "\" foram lidos: o campo não guarda mais."});
    usuario.mensagens.clear();

    std::vector<std::string> perguntas;
    for (const QMessageBox::StandardButton resposta : {QMessageBox::No, QMessageBox::Yes})
        usuario.Responde([&perguntas, resposta](QWidget* w) {
            auto* caixa = qobject_cast<QMessageBox*>(w);
            ASSERT_NE(caixa, nullptr);
            perguntas.push_back(caixa->text().toStdString());
            caixa->button(resposta)->click();
        });
    Menu(221);
    EXPECT_EQ(Bytes(grande), dezMegas);
    Menu(221);
    EXPECT_EQ(Bytes(grande), dezMegas.substr(0, 999) + "\0"s);
    EXPECT_EQ(perguntas, (std::vector<std::string>(
                             2, "O arquivo tem mais texto do que o campo; substituir?")));
    // Now the file holds what the field does: no more questions.
    Menu(221);
    EXPECT_EQ(perguntas.size(), 2u);
    EXPECT_TRUE(Mensagens().empty());
}

// ---- Without tree windows ---------------------------------------------------------------------

TEST_F(ArquivoJanela, WithNoTreeWindowOpenTheCommandsStillWorkOnTheEntryField) {
    ASSERT_TRUE(ChooseMenuItem(frame->HWindow, CM_CLOSECHILDREN) ||
                frame->RouteCommand(CM_CLOSECHILDREN));
    Pump();
    ASSERT_TRUE(Janelas().empty());
    ASSERT_EQ(frame->ActiveChild, nullptr);

    const fs::path alvo = pasta / "sozinho.txt";
    Escreve("10 20");
    Escolhe({alvo});
    Menu(222);
    EXPECT_EQ(Bytes(alvo), "10 20\0"s);
    Escreve("30");
    Menu(221);
    EXPECT_EQ(Bytes(alvo), "30\0"s);
    PoeNoCampo("");
    Escolhe({alvo});
    Menu(220);
    EXPECT_EQ(Campo(), "30");
    EXPECT_TRUE(Mensagens().empty());
    ExpectOnlyPictures();
}

} // namespace

// Each file dialog starts in the folder it was last used in, across runs; the first time in
// the working folder, as always.
TEST_F(ArquivoJanela, CadaDialogoComecaNaPastaEmQueFoiUsado) {
    fs::create_directories(pasta / "lidos");
    Grava(pasta / "lidos" / "a.txt", std::string("1 2", 4));
    Escolhe({pasta / "salvo.txt", pasta / "lidos" / "a.txt", std::nullopt, std::nullopt});
    Menu(222);
    Menu(220);
    Menu(220);
    // As after a new start: no file name yet, only the remembered folders.
    frame->FileName = "SemNome.txt";
    Menu(222);
    ASSERT_EQ(dialogos.size(), 4u);
    EXPECT_EQ(dialogos[0].pasta, fs::current_path());
    EXPECT_EQ(dialogos[1].pasta, fs::current_path()) << "Abrir has a folder of its own";
    EXPECT_EQ(dialogos[2].pasta, pasta / "lidos");
    EXPECT_EQ(dialogos[3].pasta, pasta);
    EXPECT_EQ(dialogos[3].nome, "SemNome.txt");
}
