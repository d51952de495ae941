// SPDX-License-Identifier: GPL-3.0-or-later

// The input file: the entry text's bytes, untranslated, then one zero byte; the reader stops at
// the first zero byte, the end of the file or 999 bytes; a failed save leaves the old file whole
// and no temporary file behind.
#include "arquivo.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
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

// A FIFO would block the open for ever and a device would be read without end: anything but a
// regular file is refused before it is opened, with the reason. The alarm ends the test
// program should a read block.
TEST_F(ArquivoTest, ArquivoEspecialERecusadoSemAbrir) {
    const fs::path fifo = pasta_ / "fifo.txt";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    fs::create_symlink("/dev/null", pasta_ / "nulo.txt");
    fs::create_symlink(fifo, pasta_ / "link-fifo.txt");
    const struct {
        const char* nome;
        fs::path caminho;
    } casos[] = {{"Fifo", fifo},
                 {"DevZero", "/dev/zero"},
                 {"DevUrandom", "/dev/urandom"},
                 {"LinkParaDevNull", pasta_ / "nulo.txt"},
                 {"LinkParaFifo", pasta_ / "link-fifo.txt"}};
    alarm(20);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        std::string texto = "fica", motivo;
        EXPECT_FALSE(LeTextoDoArquivo(c.caminho.string(), texto, &motivo));
        EXPECT_EQ(texto, "fica");
        EXPECT_EQ(motivo, MotivoNaoComum);
        std::string bytes;
        motivo.clear();
        EXPECT_FALSE(LeArquivo(c.caminho.string(), 256u << 20, bytes, motivo));
        EXPECT_EQ(motivo, MotivoNaoComum);
    }
    alarm(0);
    std::string texto, motivo;
    EXPECT_FALSE(LeTextoDoArquivo(pasta_.string(), texto, &motivo));
    EXPECT_EQ(motivo, "é uma pasta");
}

// Saving onto a FIFO or through a link to a device would put a regular file in its place. The
// device is a null device of the test's own where the system lets it make one, so that a
// writer that does replace it harms nothing outside the test's folder.
TEST_F(ArquivoTest, GravarNaoSubstituiFifoNemDispositivo) {
    const fs::path fifo = pasta_ / "fifo.txt";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    fs::create_symlink(fifo.filename(), pasta_ / "link-fifo.txt");
    std::vector<std::string> alvos{"fifo.txt", "link-fifo.txt"};
    const fs::path dispositivo = pasta_ / "nulo";
    const bool temDispositivo = mknod(dispositivo.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
    if (temDispositivo) {
        fs::create_symlink(dispositivo.filename(), pasta_ / "nulo.txt");
        alvos.push_back("nulo");
        alvos.push_back("nulo.txt");
    }
    for (const std::string& nome : alvos) {
        SCOPED_TRACE(nome);
        std::string motivo;
        EXPECT_FALSE(SalvaTextoNoArquivo((pasta_ / nome).string(), "5 3 8", &motivo));
        EXPECT_EQ(motivo, MotivoNaoComum);
    }
    EXPECT_TRUE(fs::is_fifo(fifo));
    EXPECT_TRUE(fs::is_symlink(pasta_ / "link-fifo.txt"));
    if (temDispositivo) {
        EXPECT_TRUE(fs::is_character_file(dispositivo));
        EXPECT_TRUE(fs::is_symlink(pasta_ / "nulo.txt"));
    }
    std::sort(alvos.begin(), alvos.end());
    EXPECT_EQ(Nomes(pasta_), alvos);
}

// A 10 MB file is read only as far as the limit and one byte more, and the text tells that it
// was cut; a file that fits, or whose zero byte comes first, is whole.
TEST_F(ArquivoTest, LeituraParaNoLimiteMaisUmEDizQueCortou) {
    const fs::path grande = pasta_ / "grande.txt";
    Grava(grande, TextoDeEditor(10u << 20));
    std::string bytes, motivo;
    ASSERT_TRUE(LeArquivo(grande.string(), 999, bytes, motivo));
    EXPECT_EQ(bytes, TextoDeEditor(1000));
    const struct {
        const char* nome;
        std::string conteudo;
        bool cortado;
    } casos[] = {{"DezMegas", TextoDeEditor(10u << 20), true},
                 {"MilBytes", std::string(1000, '1'), true},
                 {"Exatos999", std::string(999, '1'), false},
                 {"ZeroDentro", std::string(500, '1') + '\0' + std::string(2000, '2'), false},
                 {"ZeroNoByte1000", std::string(999, '1') + '\0', false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        Grava(grande, c.conteudo);
        std::string texto;
        bool cortado = !c.cortado;
        ASSERT_TRUE(LeTextoDoArquivo(grande.string(), texto, nullptr, &cortado));
        EXPECT_EQ(cortado, c.cortado);
        EXPECT_EQ(TemMaisTextoQueOCampo(grande.string()), c.cortado);
        EXPECT_LE(texto.size(), 999u);
    }
}

// A disk that fills up, in a child process whose file size limit stops the write: the reason
// comes back and the old file is whole.
TEST_F(ArquivoTest, DiscoCheioDizPorqueEmUmProcessoFilho) {
    const fs::path alvo = pasta_ / "antigo.txt";
    const std::string antigo = "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15\0"s;
    Grava(alvo, antigo);
    int tubo[2];
    ASSERT_EQ(pipe(tubo), 0);
    const pid_t filho = fork();
    ASSERT_GE(filho, 0);
    if (filho == 0) {
        close(tubo[0]);
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit pequeno{};
        getrlimit(RLIMIT_FSIZE, &pequeno);
        pequeno.rlim_cur = 16;
        setrlimit(RLIMIT_FSIZE, &pequeno);
        std::string motivo;
        const bool ok = GravaArquivo(alvo.string(), std::string(4096, '9'), motivo);
        if (write(tubo[1], motivo.data(), motivo.size()) < 0)
            _exit(3);
        _exit(ok ? 1 : 0);
    }
    close(tubo[1]);
    std::string motivo;
    char parte[256];
    for (ssize_t n; (n = read(tubo[0], parte, sizeof parte)) > 0;)
        motivo.append(parte, static_cast<std::size_t>(n));
    close(tubo[0]);
    int estado = 0;
    ASSERT_EQ(waitpid(filho, &estado, 0), filho);
    ASSERT_TRUE(WIFEXITED(estado));
    EXPECT_EQ(WEXITSTATUS(estado), 0) << "the write was said to succeed";
    EXPECT_EQ(motivo, MotivoDoErro(EFBIG));
    EXPECT_EQ(MensagemDeGravacao("a.png", motivo),
              "Não foi possível gravar \"a.png\": o arquivo passaria do tamanho permitido.");
    EXPECT_EQ(Bytes(alvo), antigo);
    EXPECT_EQ(Nomes(pasta_), std::vector<std::string>{"antigo.txt"});
}

} // namespace
