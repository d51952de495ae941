// SPDX-License-Identifier: GPL-3.0-or-later

#include "sessao.h"

#include "gdi.h"
#include "limites.h"
#include "texto_arvore.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <string_view>

namespace {

// More windows than anyone opens; a file claiming more is damaged.
constexpr std::size_t MaximoDeJanelas = 256;

// Keeps the entry text on one line of the session, so that a line end inside it cannot end the
// "entrada" line early. The backslash is doubled as well: a typed backslash followed by n becomes
// two backslashes and n, which Desescapa gives back as typed and not as a line end.
std::string Escapa(std::string_view texto) {
    std::string s;
    for (const char c : texto) {
        switch (c) {
        case '\n':
            s += "\\n";
            break;
        case '\r':
            s += "\\r";
            break;
        case '\t':
            s += "\\t";
            break;
        case '\\':
            s += "\\\\";
            break;
        default:
            s += c;
        }
    }
    return s;
}

// Undoes Escapa, appending to `s`. After a backslash the index moves on to the next character, so
// the pair is taken together and the second half of a doubled backslash never starts another
// escape. On false `s` holds what was decoded before the fault, and the caller must drop it.
bool Desescapa(std::string_view texto, std::string& s) {
    for (std::size_t i = 0; i < texto.size(); ++i) {
        if (texto[i] != '\\') {
            s += texto[i];
            continue;
        }
        if (++i == texto.size())
            return false;
        switch (texto[i]) {
        case 'n':
            s += '\n';
            break;
        case 'r':
            s += '\r';
            break;
        case 't':
            s += '\t';
            break;
        case '\\':
            s += '\\';
            break;
        default:
            return false;
        }
    }
    return true;
}

// A cursor over the session text. pos_ is the start of the next unread line and numero_ the number
// of the last one read, which Falha puts in its message, so code that moves one must move the
// other. The text and the error are held by reference and must outlive the reader; the views
// handed out point into the text.
class CLeitorSessao {
public:
    CLeitorSessao(const std::string& texto, std::string& erro) : texto_(texto), erro_(erro) {}

    bool Le(SSessao& sessao);

private:
    bool Linha(std::string_view& linha) {
        if (pos_ >= texto_.size())
            return false;
        std::size_t fim = texto_.find('\n', pos_);
        if (fim == std::string::npos)
            fim = texto_.size();
        linha = std::string_view(texto_).substr(pos_, fim - pos_);
        if (!linha.empty() && linha.back() == '\r')
            linha.remove_suffix(1);
        // With no line end on the last line `fim` is already the size, and fim + 1 would pass it.
        // Le compares pos_ with the size to see whether anything is left.
        pos_ = std::min(fim + 1, texto_.size());
        ++numero_;
        return true;
    }
    // The value after "nome " on the next line, which must be there.
    bool Campo(const char* nome, std::string_view& valor) {
        if (Proxima(std::string(nome) + ' ', valor))
            return true;
        std::string_view linha;
        Linha(linha); // the line at fault counts in the message
        return Falha(std::string("esperava \"") + nome + "\"");
    }
    // The value after `prefixo` when the next line starts with it; otherwise nothing is read.
    bool Proxima(std::string_view prefixo, std::string_view& valor) {
        // Kept so that a line that doesn't match is given back, count and all: Le can try the
        // optional "estado" line and still leave the tree's first line for LeArvore.
        const std::size_t pos = pos_;
        const int numero = numero_;
        std::string_view linha;
        if (Linha(linha) && linha.starts_with(prefixo)) {
            valor = linha.substr(prefixo.size());
            return true;
        }
        pos_ = pos;
        numero_ = numero;
        return false;
    }
    bool Inteiros(std::string_view texto, int* valores, int quantos) {
        for (int i = 0; i < quantos; ++i) {
            const std::size_t fim = std::min(texto.find(' '), texto.size());
            const char* a = texto.data();
            const auto [p, ec] = std::from_chars(a, a + fim, valores[i]);
            // p short of the space means a tail that is no digit, such as the x of "12x".
            if (ec != std::errc() || p != a + fim || valores[i] < -100000 || valores[i] > 100000)
                return false;
            texto.remove_prefix(std::min(fim + 1, texto.size()));
            // Text must be left while values are still expected, and none after the last. For four
            // values, "1 2 3" fails at i = 2 with nothing left, and "1 2 3 4 5" at i = 3 with "5"
            // left.
            if ((i + 1 < quantos) == texto.empty())
                return false;
        }
        return true;
    }
    bool Falha(const std::string& porque) {
        erro_ = "linha " + std::to_string(numero_) + ": " + porque;
        return false;
    }

    const std::string& texto_;
    std::string& erro_;
    std::size_t pos_ = 0;
    int numero_ = 0;
};

// Each pass of the loop takes either a whole "janela" block or the "entrada" line, which ends the
// session. The fields of a block are read in one fixed order, so EscreveSessao must write them in
// that order.
bool CLeitorSessao::Le(SSessao& sessao) {
    std::string_view linha;
    if (!Linha(linha) || !linha.starts_with("quelvo-sessao "))
        return Falha("não é um arquivo de sessão do Quelvo");
    // Any number of digits: a version too large for an int is still a newer one.
    const std::string_view numero = linha.substr(14);
    const bool digitos = !numero.empty() && numero.size() <= 100 &&
                         numero.find_first_not_of("0123456789") == std::string_view::npos;
    // "007" becomes "7". "000" has no other digit, so the position is cut to the size and the
    // result is empty, which refuses version 0.
    const std::string_view semZeros =
        numero.substr(std::min(numero.find_first_not_of('0'), numero.size()));
    if (!digitos || semZeros.empty())
        return Falha("versão ilegível");
    // At most nine digits reach stoi, and 999999999 fits an int, so it cannot throw for range.
    if (semZeros.size() > 9 || std::stoi(std::string(semZeros)) > VersaoDaSessao) {
        erro_ = "o arquivo é de uma versão mais nova do Quelvo (sessão versão " +
                std::string(semZeros) + "); esta versão abre até a versão " +
                std::to_string(VersaoDaSessao);
        return false;
    }
    std::size_t nos = 0;
    for (;;) {
        std::string_view valor;
        if (!Linha(linha))
            return Falha("o arquivo termina antes de \"fim\"");
        if (linha.starts_with("entrada ") || linha == "entrada") {
            std::string texto;
            // A bare "entrada" has 7 characters and substr throws on a start past the end; min
            // keeps the start at 7 and the text comes out empty.
            if (!Desescapa(linha.substr(std::min<std::size_t>(8, linha.size())), texto))
                return Falha("texto da entrada malformado");
            sessao.Entrada = Cp1252FromUtf8(texto);
            // Measured after the conversion: an "ã" is two bytes in the file and one in the field.
            if (sessao.Entrada.size() > MaximoDaEntrada)
                return Falha("texto da entrada mais longo que o campo (mais de " +
                             std::to_string(MaximoDaEntrada) + " caracteres)");
            if (!Linha(linha) || linha != "fim")
                return Falha("esperava \"fim\"");
            if (pos_ != texto_.size())
                return Falha("há texto depois de \"fim\"");
            return true;
        }
        if (!linha.starts_with("janela "))
            return Falha("esperava \"janela\" ou \"entrada\"");
        if (sessao.Janelas.size() >= MaximoDeJanelas)
            return Falha("janelas demais");
        SJanelaSessao janela;
        if (!Inteiros(linha.substr(7), &janela.Numero, 1) || janela.Numero < 1 ||
            janela.Numero > 32767)
            return Falha("número da janela malformado");
        if (!Campo("fator", valor))
            return false;
        double fator = 0;
        // p must land on the end of the value, so "1.5x" is refused although 1.5 can be read from
        // it. isfinite turns away "inf" and "nan", which from_chars accepts.
        const auto [p, ec] = std::from_chars(valor.data(), valor.data() + valor.size(), fator);
        // Checked as the float the window keeps: 1e-300 is a double above 0 but a float of 0.
        if (ec != std::errc() || p != valor.data() + valor.size() || !std::isfinite(fator) ||
            !(static_cast<float>(fator) > 0.0f) || fator > 32767)
            return Falha("fator de largura malformado");
        janela.Fator = static_cast<float>(fator);
        if (!Campo("timbrado", valor))
            return false;
        if (valor != "0" && valor != "1")
            return Falha("timbrado deve ser 0 ou 1");
        janela.Timbrado = valor == "1" ? 1 : 0;
        if (!Campo("geometria", valor))
            return false;
        int g[4];
        if (!Inteiros(valor, g, 4) || g[2] < 0 || g[3] < 0)
            return Falha("geometria malformada");
        janela.X = g[0];
        janela.Y = g[1];
        janela.Largura = g[2];
        janela.Altura = g[3];
        // A window shown normally has no "estado" line, as before there was one.
        if (Proxima("estado ", valor)) {
            if (valor == "minimizada")
                janela.Estado = SJanelaSessao::EEstado::Minimizada;
            else if (valor == "maximizada")
                janela.Estado = SJanelaSessao::EEstado::Maximizada;
            else
                return Falha("estado deve ser minimizada ou maximizada");
        }
        std::string erroArvore;
        // The line count from before the tree, because numero_ has moved past the tree by the time
        // the error message needs the line it starts on.
        const int antes = numero_;
        // Goes into LeArvore as the tree's start and is used afterwards as its end. pos_ stays at
        // the start until the line ends between the two are counted.
        std::size_t fimDaArvore = pos_;
        janela.Arvore.reset(LeArvore(texto_, fimDaArvore, erroArvore));
        // The tree's reader counts its own lines from 1.
        for (std::size_t i = pos_; i < fimDaArvore; ++i)
            numero_ += texto_[i] == '\n' ? 1 : 0;
        pos_ = fimDaArvore;
        if (janela.Arvore == nullptr) {
            erro_ = "janela " + std::to_string(janela.Numero) + ", a partir da linha " +
                    std::to_string(antes + 1) + ": " + erroArvore;
            return false;
        }
        // The limit is on the sum over the windows, tested after each tree, so reading stops at
        // the first window that passes it.
        nos += TamanhoDaArvore(*janela.Arvore);
        if (nos > MaximoDeNosNaSessao)
            return Falha("nós demais: as janelas juntas passam de " +
                         std::to_string(MaximoDeNosNaSessao));
        sessao.Janelas.push_back(std::move(janela));
    }
}

} // namespace

std::string EscreveSessao(const SSessao& sessao) {
    std::string s = "quelvo-sessao " + std::to_string(VersaoDaSessao) + "\n";
    for (const SJanelaSessao& j : sessao.Janelas) {
        char fator[32];
        std::snprintf(fator, sizeof fator, "%.9g", static_cast<double>(j.Fator));
        s += "janela " + std::to_string(j.Numero) + "\n";
        s += std::string("fator ") + fator + "\n";
        s += "timbrado " + std::to_string(j.Timbrado ? 1 : 0) + "\n";
        s += "geometria " + std::to_string(j.X) + ' ' + std::to_string(j.Y) + ' ' +
             std::to_string(j.Largura) + ' ' + std::to_string(j.Altura) + "\n";
        if (j.Estado != SJanelaSessao::EEstado::Normal)
            s += j.Estado == SJanelaSessao::EEstado::Minimizada ? "estado minimizada\n"
                                                                : "estado maximizada\n";
        // Arvore wins when both are set. Vista is only borrowed, so the window's tree must stay
        // alive and unchanged during the call.
        if (const CArvoreBinaria* arvore = j.Arvore != nullptr ? j.Arvore.get() : j.Vista)
            s += EscreveArvore(*arvore);
    }
    // Converted first and escaped second; the reader goes the other way, Desescapa and then
    // Cp1252FromUtf8.
    s += "entrada " + Escapa(Utf8FromCp1252(sessao.Entrada)) + "\n";
    s += "fim\n";
    return s;
}

// Reads into a session of its own and moves it out only once the last line has been checked, so on
// failure `sessao` is as it was, even if some windows had been read. `erro` is written only on
// failure.
bool LeSessao(const std::string& texto, SSessao& sessao, std::string& erro) {
    SSessao lida;
    CLeitorSessao leitor(texto, erro);
    if (!leitor.Le(lida))
        return false;
    sessao = std::move(lida);
    return true;
}
