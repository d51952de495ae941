// The input file: the entry text's bytes, untranslated, then one zero byte; the reader stops at
// the first zero byte, the end of the file or 999 bytes; a failed save leaves the old file whole
// and no temporary file behind.
#include "arquivo.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using namespace std::string_literals;

std::string Bytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Grava(const fs::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Every name in the folder, so a test sees any temporary file a save left behind.
std::vector<std::string> Nomes(const fs::path& pasta) {
    std::vector<std::string> nomes;
    for (const auto& e : fs::directory_iterator(pasta))
        nomes.push_back(e.path().filename().string());
    std::sort(nomes.begin(), nomes.end());
    return nomes;
}

// Text like an editor writes: lines ending in CR LF and LF, no zero byte.
std::string TextoDeEditor(std::size_t tamanho) {
    std::string s;
    for (int i = 0; s.size() < tamanho; ++i)
        s += std::to_string(i) + (i % 3 == 0 ? "\r\n" : i % 3 == 1 ? " " : "\n");
    s.resize(tamanho);
    return s;
}

class ArquivoTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string modelo = (fs::path(::testing::TempDir()) / "quelvo-arquivo-XXXXXX").string();
        ASSERT_NE(mkdtemp(modelo.data()), nullptr);
        pasta_ = modelo;
    }
    void TearDown() override {
        std::error_code ec;
        fs::permissions(pasta_, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(pasta_, ec);
    }
    fs::path pasta_;
};

struct IdaEVolta {
    const char* nome;
    std::string texto;   // what the entry field holds
    std::string arquivo; // the file's bytes after the save
};

class IdaEVoltaTest : public ArquivoTest, public ::testing::WithParamInterface<IdaEVolta> {};

// Saved, the text gives exactly the expected bytes; loaded back, the text up to the zero.
TEST_P(IdaEVoltaTest, SalvaEExatamenteOsBytesELeDeVolta) {
    const IdaEVolta& caso = GetParam();
    const fs::path alvo = pasta_ / "entrada.txt";
    ASSERT_TRUE(SalvaTextoNoArquivo(alvo.string(), caso.texto));
    EXPECT_EQ(Bytes(alvo), caso.arquivo);
    EXPECT_EQ(Nomes(pasta_), std::vector<std::string>{"entrada.txt"});

    std::string lido = "lixo anterior";
    ASSERT_TRUE(LeTextoDoArquivo(alvo.string(), lido));
    EXPECT_EQ(lido, caso.arquivo.substr(0, caso.arquivo.size() - 1));
}

INSTANTIATE_TEST_SUITE_P(
    Formato, IdaEVoltaTest,
    ::testing::Values(
        IdaEVolta{"tres_chaves", "5 3 8", "5 3 8\0"s}, IdaEVolta{"vazio_um_zero", "", "\0"s},
        // "Árvore ação é €" in Windows-1252: one byte each, none translated.
        IdaEVolta{"acentos_cp1252", "\xC1rvore a\xE7\xE3o \xE9 \x80\xFF",
                  "\xC1rvore a\xE7\xE3o \xE9 \x80\xFF\0"s},
        IdaEVolta{"fins_de_linha_sem_traducao", "1\r\n2\n\r3", "1\r\n2\n\r3\0"s},
        IdaEVolta{"zero_no_meio_corta", "12\0 34"s, "12\0"s},
        IdaEVolta{"mais_de_999_corta", std::string(1200, '7'), std::string(999, '7') + '\0'},
        IdaEVolta{"exatamente_999", std::string(999, 'x'), std::string(999, 'x') + '\0'}),
    [](const ::testing::TestParamInfo<IdaEVolta>& info) { return std::string(info.param.nome); });

struct Leitura {
    const char* nome;
    std::string arquivo; // the file's bytes, as any program may have written them
    std::string texto;   // what the reader gives
};

class LeituraTest : public ArquivoTest, public ::testing::WithParamInterface<Leitura> {};

TEST_P(LeituraTest, ParaNoZeroNoFimOuEm999) {
    const Leitura& caso = GetParam();
    const fs::path alvo = pasta_ / "lido.txt";
    Grava(alvo, caso.arquivo);
    std::string lido = "lixo anterior";
    ASSERT_TRUE(LeTextoDoArquivo(alvo.string(), lido));
    EXPECT_EQ(lido, caso.texto);
}

INSTANTIATE_TEST_SUITE_P(
    Formato, LeituraTest,
    ::testing::Values(Leitura{"arquivo_vazio", "", ""}, Leitura{"zero_de_inicio", "\0abc"s, ""},
                      Leitura{"ignora_o_que_segue_o_zero", "abc\0def\0"s, "abc"},
                      Leitura{"editor_curto_inteiro", TextoDeEditor(300), TextoDeEditor(300)},
                      Leitura{"editor_longo_primeiros_999", TextoDeEditor(1500),
                              TextoDeEditor(999)},
                      Leitura{"zero_na_posicao_999_nao_lido", std::string(999, 'a') + "\0b"s,
                              std::string(999, 'a')},
                      Leitura{"zero_apos_o_limite_nao_conta", std::string(1000, 'a') + '\0',
                              std::string(999, 'a')}),
    [](const ::testing::TestParamInfo<Leitura>& info) { return std::string(info.param.nome); });

TEST_F(ArquivoTest, LeituraQueNaoAbreDeixaOTexto) {
    std::string texto = "fica";
    EXPECT_FALSE(LeTextoDoArquivo((pasta_ / "nao-existe.txt").string(), texto));
    EXPECT_EQ(texto, "fica");
    // A folder opens on this system but cannot be read.
    EXPECT_FALSE(LeTextoDoArquivo(pasta_.string(), texto));
    EXPECT_EQ(texto, "fica");
}

TEST_F(ArquivoTest, SucessoSubstituiOConteudoEMantemPermissoes) {
    const fs::path alvo = pasta_ / "velho.txt";
    Grava(alvo, "um texto antigo bem mais longo que o novo\0resto"s);
    ASSERT_EQ(chmod(alvo.c_str(), 0640), 0);
    ASSERT_TRUE(SalvaTextoNoArquivo(alvo.string(), "7"));
    EXPECT_EQ(Bytes(alvo), "7\0"s);
    EXPECT_EQ(fs::status(alvo).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(Nomes(pasta_), std::vector<std::string>{"velho.txt"});
}

TEST_F(ArquivoTest, SalvarPorUmLinkEscreveOArquivoEMantemOLink) {
    const fs::path real = pasta_ / "real.txt";
    const fs::path link = pasta_ / "link.txt";
    Grava(real, "antigo\0"s);
    fs::create_symlink(real.filename(), link);
    ASSERT_TRUE(SalvaTextoNoArquivo(link.string(), "novo"));
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(Bytes(real), "novo\0"s);
    EXPECT_EQ(Nomes(pasta_), (std::vector<std::string>{"link.txt", "real.txt"}));
}

TEST_F(ArquivoTest, PastaInexistenteFalhaSemCriarNada) {
    EXPECT_FALSE(SalvaTextoNoArquivo((pasta_ / "nao" / "existe.txt").string(), "5 3 8"));
    EXPECT_TRUE(Nomes(pasta_).empty());
}

// The temporary file is made and written; only the rename over a folder fails.
TEST_F(ArquivoTest, FalhaDepoisDoTemporarioNaoDeixaRastro) {
    const fs::path alvo = pasta_ / "sou-uma-pasta.txt";
    fs::create_directory(alvo);
    Grava(alvo / "dentro", "intacto");
    EXPECT_FALSE(SalvaTextoNoArquivo(alvo.string(), "5 3 8"));
    EXPECT_TRUE(fs::is_directory(alvo));
    EXPECT_EQ(Bytes(alvo / "dentro"), "intacto");
    EXPECT_EQ(Nomes(pasta_), std::vector<std::string>{"sou-uma-pasta.txt"});
}

// A disk that fills up part-way: the file size limit makes the write fail after a few bytes.
TEST_F(ArquivoTest, EscritaQueFalhaNoMeioDeixaOArquivoAntigoInteiro) {
    const fs::path alvo = pasta_ / "antigo.txt";
    const std::string antigo = "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15\0"s;
    Grava(alvo, antigo);

    rlimit limite{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limite), 0);
    auto* const sinal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit pequeno = limite;
    pequeno.rlim_cur = 16;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &pequeno), 0);
    const bool salvou = SalvaTextoNoArquivo(alvo.string(), std::string(500, '9'));
    setrlimit(RLIMIT_FSIZE, &limite);
    std::signal(SIGXFSZ, sinal);

    EXPECT_FALSE(salvou);
    EXPECT_EQ(Bytes(alvo), antigo);
    EXPECT_EQ(Nomes(pasta_), std::vector<std::string>{"antigo.txt"});
}

TEST_F(ArquivoTest, PastaSemEscritaFalhaEDeixaOArquivo) {
    const fs::path alvo = pasta_ / "guardado.txt";
    Grava(alvo, "guardado\0"s);
    ASSERT_EQ(chmod(pasta_.c_str(), 0500), 0);
    if (access(pasta_.c_str(), W_OK) == 0)
        GTEST_SKIP() << "this user writes into any folder (root)";
    EXPECT_FALSE(SalvaTextoNoArquivo(alvo.string(), "novo"));
    chmod(pasta_.c_str(), 0700);
    EXPECT_EQ(Bytes(alvo), "guardado\0"s);
    EXPECT_EQ(Nomes(pasta_), std::vector<std::string>{"guardado.txt"});
}

// A name so long that the suffix of the temporary file would not fit in the folder.
TEST_F(ArquivoTest, NomeNoLimiteDoSistemaAindaSalva) {
    const fs::path alvo = pasta_ / (std::string(250, 'n') + ".txt");
    ASSERT_TRUE(SalvaTextoNoArquivo(alvo.string(), "42"));
    EXPECT_EQ(Bytes(alvo), "42\0"s);
    EXPECT_EQ(Nomes(pasta_), std::vector<std::string>{alvo.filename().string()});
}

} // namespace
