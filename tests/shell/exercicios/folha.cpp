// SPDX-License-Identifier: GPL-3.0-or-later

// Exercise sheets from the command line: the PDFs read back with poppler's tools, the JSON
// answers graded by the model, bad input refused with one line, a failed write leaving the old
// files whole.
#include "exercicio.h"
#include "linha_comando.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct SSaida {
    int Status;
    std::string Out, Err;
};

class FolhaDeExercicios : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(pasta.isValid()); }

    std::string Em(const std::string& nome) const {
        return pasta.filePath(QString::fromStdString(nome)).toStdString();
    }

    // Runs the program's command line; "@" in an argument stands for the test's folder.
    SSaida Roda(std::vector<std::string> args) const {
        args.insert(args.begin(), "quelvo");
        std::vector<char*> argv;
        for (std::string& a : args) {
            if (const auto p = a.find('@'); p != std::string::npos)
                a.replace(p, 1, pasta.path().toStdString() + "/");
            argv.push_back(a.data());
        }
        std::ostringstream out, err;
        const int status =
            ExecutaLinhaDeComando(static_cast<int>(argv.size()), argv.data(), out, err);
        return {status, out.str(), err.str()};
    }

    std::string Bytes(const std::string& nome) const {
        std::ifstream in(Em(nome), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // The output of a poppler tool on the file; empty when the tool is missing.
    static std::string Poppler(const char* ferramenta, const std::vector<QString>& args) {
        if (QStandardPaths::findExecutable(ferramenta).isEmpty())
            return {};
        QProcess p;
        p.start(ferramenta, QStringList(args.begin(), args.end()));
        p.waitForFinished(20000);
        return p.readAllStandardOutput().toStdString();
    }
    std::string Texto(const std::string& nome) const {
        return Poppler("pdftotext", {QString::fromStdString(Em(nome)), "-"});
    }
    int Paginas(const std::string& nome) const {
        const std::string info = Poppler("pdfinfo", {QString::fromStdString(Em(nome))});
        const auto p = info.find("Pages:");
        return p == std::string::npos ? -1 : std::stoi(info.substr(p + 6));
    }

    QTemporaryDir pasta;
};

std::size_t Conta(const std::string& texto, const std::string& parte) {
    std::size_t n = 0;
    for (auto p = texto.find(parte); p != std::string::npos; p = texto.find(parte, p + 1))
        ++n;
    return n;
}

TEST_F(FolhaDeExercicios, FolhaEGabaritoComAsQuestoesNumeradas) {
    if (QStandardPaths::findExecutable("pdftotext").isEmpty() ||
        QStandardPaths::findExecutable("pdfinfo").isEmpty())
        GTEST_SKIP() << "poppler-utils (pdftotext, pdfinfo) não instalado";
    const SSaida s = Roda({"--folha", "@prova.pdf", "--tipo", "va,heap", "--exercicios",
                           "pinte,onde,percurso", "--quantidade", "7", "--dificuldade", "facil",
                           "--semente", "42", "--titulo", "Prova 1"});
    ASSERT_EQ(s.Status, 0) << s.Err;
    EXPECT_EQ(s.Err, "");
    // Three a page: 7 questions take 3 pages, in both documents.
    EXPECT_EQ(Paginas("prova.pdf"), 3);
    EXPECT_EQ(Paginas("prova-gabarito.pdf"), 3);
    const std::string folha = Texto("prova.pdf"), gabarito = Texto("prova-gabarito.pdf");
    EXPECT_EQ(Conta(folha, "Prova 1"), 3u);
    EXPECT_EQ(Conta(gabarito, "Prova 1 — Gabarito"), 3u);
    EXPECT_EQ(Conta(folha, "Resposta:"), 7u);
    for (int i = 1; i <= 7; ++i) {
        EXPECT_NE(folha.find(std::to_string(i) + ". "), std::string::npos) << i;
        EXPECT_NE(gabarito.find(std::to_string(i) + ". "), std::string::npos) << i;
    }
    EXPECT_EQ(folha.find("8. "), std::string::npos);
    // Paper is not clicked: "Onde entra?" and "Percurso" ask for a drawn or written answer.
    EXPECT_EQ(folha.find("Clique"), std::string::npos);
    EXPECT_NE(folha.find("Escreva as chaves dos nós"), std::string::npos);
    // The key gives each exercise's code and its answer; the sheet gives the code, not the answer.
    const SSaida dados =
        Roda({"--folha", "@prova.json", "--tipo", "va,heap", "--exercicios", "pinte,onde,percurso",
              "--quantidade", "7", "--dificuldade", "facil", "--semente", "42"});
    ASSERT_EQ(dados.Status, 0) << dados.Err;
    const QJsonArray lista = QJsonDocument::fromJson(QByteArray::fromStdString(Bytes("prova.json")))
                                 .object()["exercicios"]
                                 .toArray();
    ASSERT_EQ(lista.size(), 7);
    for (const QJsonValue& v : lista) {
        const std::string codigo = v["codigo"].toString().toStdString();
        const std::string resposta = v["resposta_em_texto"].toString().toStdString();
        EXPECT_NE(gabarito.find(codigo), std::string::npos) << codigo;
        EXPECT_NE(folha.find(codigo), std::string::npos) << codigo;
        // pdftotext may break a long answer over lines: its first words suffice.
        const std::string inicio = resposta.substr(0, std::min<std::size_t>(resposta.size(), 20));
        EXPECT_NE(gabarito.find(inicio), std::string::npos) << inicio;
        EXPECT_EQ(folha.find("Resposta: " + inicio), std::string::npos) << inicio;
    }
}

// The JSON's answers, read back as a course site would, pass the program's own grader, and each
// code rebuilds the exercise the JSON describes.
TEST_F(FolhaDeExercicios, RespostasDoJsonConferemComOModelo) {
    const SSaida s = Roda({"--folha", "@lista.json", "--tipo", "bst,va,heap,prefix,btree",
                           "--quantidade", "30", "--dificuldade", "dificil", "--semente", "7"});
    ASSERT_EQ(s.Status, 0) << s.Err;
    const QJsonObject raiz =
        QJsonDocument::fromJson(QByteArray::fromStdString(Bytes("lista.json"))).object();
    EXPECT_EQ(raiz["formato"].toString(), "quelvo-exercicios");
    const QJsonArray lista = raiz["exercicios"].toArray();
    ASSERT_EQ(lista.size(), 30);
    std::set<std::string> tipos;
    for (const QJsonValue& v : lista) {
        const QJsonObject o = v.toObject();
        std::string erro;
        const auto codigo = LeCodigo(o["codigo"].toString().toStdString(), erro);
        ASSERT_TRUE(codigo) << erro;
        const SExercicio e = GeraExercicio(*codigo);
        tipos.insert(o["arvore"].toString().toStdString() + "/" +
                     o["exercicio"].toString().toStdString());
        std::vector<int> chaves;
        for (const QJsonValue& c : o["chaves"].toArray())
            chaves.push_back(c.toInt());
        EXPECT_EQ(chaves, e.Chaves);
        EXPECT_EQ(o["niveis"].toArray()[0].isNull(), false);
        const QJsonObject r = o["resposta"].toObject();
        SResposta resposta;
        resposta.Impossivel = r["impossivel"].toBool();
        const QJsonObject cores = r["cores"].toObject();
        for (auto it = cores.begin(); it != cores.end(); ++it)
            resposta.Cores.emplace_back(it.key().toInt(), it.value().toString() == "amarelo");
        resposta.No = r["no"].toInt();
        resposta.Texto = r["codigo"].toString().toStdString();
        resposta.Opcao = r["opcao"].toInt(-1);
        for (const QJsonValue& m : r["movimentos"].toArray()) {
            const QString passo = m.toObject()["passo"].toString();
            resposta.Movimentos.push_back({passo == "rotaciona-esq"   ? EPasso::RotacionaEsq
                                           : passo == "rotaciona-dir" ? EPasso::RotacionaDir
                                                                      : EPasso::Recolore,
                                           m.toObject()["chave"].toInt()});
        }
        if (e.Codigo.Tipo == ETipoExercicio::Proximo || e.Codigo.Tipo == ETipoExercicio::Sobe ||
            e.Codigo.Tipo == ETipoExercicio::Empresta) {
            const QJsonArray opcoes = o["parametros"].toObject()["opcoes"].toArray();
            ASSERT_EQ(opcoes.size(), static_cast<qsizetype>(e.Opcoes.size()));
            EXPECT_EQ(opcoes[resposta.Opcao].toObject()["passo"].toString(), r["passo"].toString());
        }
        resposta.Lado = r["lado"].toString() == "esquerda"  ? -1
                        : r["lado"].toString() == "direita" ? 1
                                                            : 0;
        for (const QJsonValue& c : r["ordem"].toArray())
            resposta.Ordem.push_back(c.toInt());
        const SCorrecao c = Corrige(e, resposta);
        EXPECT_TRUE(c.Certa) << o["codigo"].toString().toStdString() << ": " << c.Explicacao;
        EXPECT_EQ(o["parametros"].toObject()["chave"].toInt(), e.Chave);
    }
    // Every applying pair of kind and type is on the sheet.
    EXPECT_EQ(tipos.size(), 18u);
    // The same seed, the same sheet.
    const std::string antes = Bytes("lista.json");
    ASSERT_EQ(Roda({"--folha", "@lista.json", "--tipo", "bst,va,heap,prefix,btree", "--quantidade",
                    "30", "--dificuldade", "dificil", "--semente", "7"})
                  .Status,
              0);
    EXPECT_EQ(Bytes("lista.json"), antes);
}

TEST_F(FolhaDeExercicios, ExercicioPeloCodigo) {
    // Alone, the code is checked and kept for the desktop program, which opens it.
    const SSaida s = Roda({"--exercicio", "bst-percurso-1-81734"});
    EXPECT_EQ(s.Status, -1) << s.Err;
    EXPECT_EQ(ExercicioPedido(), "BST-PERCURSO-1-81734");
    EXPECT_EQ(Roda({"--tipo", "va", "--exportar", "@a.svg"}).Status, 0);
    EXPECT_EQ(ExercicioPedido(), "");
    // With --folha, the sheet of that one exercise.
    const SSaida f = Roda({"--exercicio", "BST-PERCURSO-1-81734", "--folha", "@um.json"});
    ASSERT_EQ(f.Status, 0) << f.Err;
    const QJsonArray lista = QJsonDocument::fromJson(QByteArray::fromStdString(Bytes("um.json")))
                                 .object()["exercicios"]
                                 .toArray();
    ASSERT_EQ(lista.size(), 1);
    EXPECT_EQ(lista[0]["codigo"].toString(), "BST-PERCURSO-1-81734");
}

struct SArgumentosRuins {
    const char* Nome;
    std::vector<std::string> Args;
    const char* Mensagem;
};

class FolhaRecusada : public FolhaDeExercicios,
                      public ::testing::WithParamInterface<SArgumentosRuins> {};

TEST_P(FolhaRecusada, UmaLinhaEStatus2ENadaGravado) {
    const SSaida s = Roda(GetParam().Args);
    EXPECT_EQ(s.Status, 2);
    EXPECT_EQ(s.Err.rfind("quelvo: ", 0), 0u) << s.Err;
    EXPECT_EQ(std::count(s.Err.begin(), s.Err.end(), '\n'), 1) << s.Err;
    EXPECT_NE(s.Err.find(GetParam().Mensagem), std::string::npos) << s.Err;
    EXPECT_TRUE(fs::is_empty(pasta.path().toStdString()));
}

INSTANTIATE_TEST_SUITE_P(
    Tabela, FolhaRecusada,
    ::testing::Values(
        SArgumentosRuins{"quantidade_zero",
                         {"--folha", "@f.pdf", "--quantidade", "0"},
                         "--quantidade deve ser um inteiro de 1 a 30"},
        SArgumentosRuins{"quantidade_31",
                         {"--folha", "@f.pdf", "--quantidade", "31"},
                         "--quantidade deve ser um inteiro de 1 a 30"},
        SArgumentosRuins{"dificuldade",
                         {"--folha", "@f.pdf", "--dificuldade", "extrema"},
                         "--dificuldade deve ser facil, medio ou dificil"},
        SArgumentosRuins{
            "semente", {"--folha", "@f.pdf", "--semente", "-1"}, "--semente deve ser um inteiro"},
        SArgumentosRuins{"exercicio_desconhecido",
                         {"--folha", "@f.pdf", "--exercicios", "voa"},
                         "exercício desconhecido em --exercicios: \"voa\""},
        SArgumentosRuins{
            "tipo_desconhecido", {"--folha", "@f.pdf", "--tipo", "va,avl"}, "(não \"avl\")"},
        SArgumentosRuins{"nada_se_aplica",
                         {"--folha", "@f.pdf", "--tipo", "prefix", "--exercicios", "pinte"},
                         "nenhum dos exercícios pedidos se aplica"},
        SArgumentosRuins{"codigo_malformado", {"--exercicio", "VA-PINTE"}, "malformado"},
        SArgumentosRuins{"codigo_nao_se_aplica",
                         {"--exercicio", "HEAP-PINTE-1-3", "--folha", "@f.pdf"},
                         "não se aplica"},
        SArgumentosRuins{"codigo_com_quantidade",
                         {"--exercicio", "VA-PINTE-1-3", "--quantidade", "3"},
                         "o código já diz o exercício"},
        SArgumentosRuins{"quantidade_sem_folha",
                         {"--quantidade", "3", "--exportar", "@a.svg"},
                         "--quantidade vale só com --folha"},
        SArgumentosRuins{"folha_com_chaves",
                         {"--folha", "@f.pdf", "--chaves", "1 2"},
                         "--chaves não vale com --folha"}),
    [](const auto& info) { return std::string(info.param.Nome); });

// The key is written first and both go through the checked writer: when the key cannot be
// written, the old sheet and key stay whole and no temporary file is left.
TEST_F(FolhaDeExercicios, FalhaAoGravarDeixaOsArquivosVelhosInteiros) {
    { std::ofstream(Em("prova.pdf")) << "folha velha"; }
    fs::create_directory(Em("prova-gabarito.pdf"));
    const SSaida s =
        Roda({"--folha", "@prova.pdf", "--tipo", "bst", "--quantidade", "2", "--semente", "1"});
    EXPECT_EQ(s.Status, 1);
    EXPECT_NE(s.Err.find("prova-gabarito.pdf"), std::string::npos) << s.Err;
    EXPECT_EQ(Bytes("prova.pdf"), "folha velha");
    EXPECT_TRUE(fs::is_directory(Em("prova-gabarito.pdf")));
    std::size_t arquivos = 0;
    for ([[maybe_unused]] const auto& a : fs::directory_iterator(pasta.path().toStdString()))
        ++arquivos;
    EXPECT_EQ(arquivos, 2u);

    // A sheet in a folder that does not exist is named with the reason.
    const SSaida semPasta = Roda({"--folha", "@nao/ha/prova.json", "--semente", "1"});
    EXPECT_EQ(semPasta.Status, 1);
    EXPECT_NE(semPasta.Err.find("nao/ha/prova.json"), std::string::npos) << semPasta.Err;
}

} // namespace
