// SPDX-License-Identifier: GPL-3.0-or-later

// The sheet's layout: A4 at 96 pixels an inch, three exercises a page, each figure the tree's
// recorded drawing replayed scaled to its box.
#include "folha.h"

#include "arquivo.h"
#include "arvoreva.h"
#include "btree.h"
#include "exporta.h"
#include "exporta_registros.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <deque>
#include <random>
#include <set>

namespace {

// Turns a request into a list of exercises, and such a list into one JSON document or a pair of
// PDFs. ExerciciosDaFolha checks the request and generates the list; GravaFolha picks the format
// by the path's ending and builds each document in memory before writing it. For PDF the same list
// is laid out twice, once as the sheet and once as the key. Each JSON entry or drawn box gets its
// own tree from ArvoreDoExercicio, so showing an answer on it leaves the exercise as it was.
QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

// ---- JSON ------------------------------------------------------------------------------------

// A binary tree level by level, with null for each missing child of a node above.
QJsonArray NiveisBinarios(CNo* raiz, ETipoArvore tipo) {
    QJsonArray niveis;
    std::vector<CNo*> nivel{raiz};
    // Stops at the first level without a node, so an empty tree gives an empty list and the row of
    // nulls under the last leaves is not written.
    while (std::any_of(nivel.begin(), nivel.end(), [](CNo* n) { return n != nullptr; })) {
        QJsonArray linha;
        std::vector<CNo*> proximo;
        for (CNo* n : nivel) {
            if (n == nullptr) {
                // A missing child gets a null here but no places in the level below. Root 5 with
                // only a right child 8 gives [[5], [null, 8]], so a reader must skip the nulls
                // when pairing nodes with their children.
                linha.append(QJsonValue());
                continue;
            }
            // The cast holds only if `tipo` is the tree's real kind. The colour makes each entry
            // an object instead of a bare key.
            if (tipo == ETipoArvore::VA)
                linha.append(QJsonObject{
                    {"chave", n->Chave},
                    {"cor", Cor(static_cast<CNoVA*>(n)) == AMARELO ? "amarelo" : "verde"}});
            else
                linha.append(n->Chave);
            proximo.push_back(n->FilhoEsq);
            proximo.push_back(n->FilhoDir);
        }
        niveis.append(linha);
        nivel = proximo;
    }
    return niveis;
}

// A B-tree level by level, each node the list of its keys.
QJsonArray NiveisBTree(CNoBTree* raiz) {
    QJsonArray niveis;
    // The root's fields are read without a null test, so the caller must pass a real node.
    std::vector<CNoBTree*> nivel{raiz};
    while (!nivel.empty()) {
        QJsonArray linha;
        std::vector<CNoBTree*> proximo;
        for (CNoBTree* n : nivel) {
            QJsonArray chaves;
            for (int i = 0; i < n->QtdChaves; ++i)
                chaves.append(n->ChaveAt(i));
            linha.append(chaves);
            // An internal node has one child more than it has keys: with 2 keys, Filhos[0] to
            // Filhos[2] go into the next level, from left to right.
            if (n->Folha == 0)
                for (int i = 0; i <= n->QtdChaves; ++i)
                    proximo.push_back(n->Filhos[i]);
        }
        niveis.append(linha);
        nivel = proximo;
    }
    return niveis;
}

QJsonValue Lado(int lado) {
    return lado == 0 ? QJsonValue() : QJsonValue(lado < 0 ? "esquerda" : "direita");
}

// `parametros` holds what the question gives and `resposta` what answers it, both filled by the
// kind of exercise. "niveis" at the top is the tree before any answer is applied to it.
QJsonObject JsonDoExercicio(const SExercicio& e, int numero) {
    const std::unique_ptr<CArvoreBinaria> arvore = ArvoreDoExercicio(e);
    QJsonArray chaves;
    for (const int c : e.Chaves)
        chaves.append(c);
    QJsonObject o{{"numero", numero},
                  {"codigo", Q(EscreveCodigo(e.Codigo))},
                  {"arvore", NomeDoTipo(e.Codigo.Arvore)},
                  {"exercicio", NomeDoExercicio(e.Codigo.Tipo)},
                  {"dificuldade", static_cast<int>(e.Codigo.Dificuldade)},
                  {"enunciado", Q(e.Enunciado)},
                  {"chaves", chaves},
                  {"niveis", e.Codigo.Arvore == ETipoArvore::BTree
                                 ? NiveisBTree(static_cast<CBTree&>(*arvore).RaizB())
                                 : NiveisBinarios(arvore->Raiz, e.Codigo.Arvore)}};
    if (e.Codigo.Arvore == ETipoArvore::BTree)
        o["grau"] = e.Grau;
    QJsonObject parametros, resposta;
    switch (e.Codigo.Tipo) {
    case ETipoExercicio::Pinte: {
        resposta["impossivel"] = e.Modelo.Impossivel;
        QJsonObject cores;
        for (const auto& [chave, cor] : e.Modelo.Cores)
            cores[QString::number(chave)] = cor == AMARELO ? "amarelo" : "verde";
        // The colours are left out when the answer is that it cannot be done, so a reader must
        // look at "impossivel" first.
        if (!e.Modelo.Impossivel)
            resposta["cores"] = cores;
        break;
    }
    case ETipoExercicio::Onde:
        parametros["chave"] = e.Chave;
        resposta["no"] = e.Modelo.No;
        resposta["lado"] = Lado(e.Modelo.Lado);
        break;
    case ETipoExercicio::Sobe:
        resposta["no"] = e.Modelo.No;
        [[fallthrough]];
    case ETipoExercicio::Proximo:
    case ETipoExercicio::Empresta: {
        parametros["chave"] = e.Chave;
        parametros["ultimo_passo"] = Q(e.UltimoPasso);
        QJsonArray opcoes;
        for (const SOpcaoPasso& op : e.Opcoes) {
            QJsonObject o{{"passo", IdentificadorDaOpcao(op)}, {"texto", Q(TextoDaOpcao(op))}};
            if (!op.Fim) {
                QJsonArray chaves{op.Chave};
                if (op.Tipo == EPasso::Troca)
                    chaves.append(op.Outra);
                o["chaves"] = chaves;
            }
            opcoes.append(o);
        }
        parametros["opcoes"] = opcoes;
        resposta["opcao"] = e.Modelo.Opcao;
        // Modelo.Opcao is used as an index with no bounds test, so it must name an entry of
        // Opcoes.
        resposta["passo"] =
            IdentificadorDaOpcao(e.Opcoes[static_cast<std::size_t>(e.Modelo.Opcao)]);
        break;
    }
    case ETipoExercicio::Conserte: {
        parametros["chave"] = e.Chave;
        // The operation is worked out from the keys: with 10, 20 and 30 in e.Chaves, key 20 is
        // found and gives "delecao", while 25 is not and gives "insercao".
        parametros["operacao"] =
            std::find(e.Chaves.begin(), e.Chaves.end(), e.Chave) != e.Chaves.end() ? "delecao"
                                                                                   : "insercao";
        QJsonArray movimentos;
        for (const SMovimento& m : e.Modelo.Movimentos)
            movimentos.append(
                QJsonObject{{"passo", m.Tipo == EPasso::RotacionaEsq   ? "rotaciona-esq"
                                      : m.Tipo == EPasso::RotacionaDir ? "rotaciona-dir"
                                                                       : "troca-cor"},
                            {"chave", m.Chave}});
        resposta["movimentos"] = movimentos;
        // The tree the moves leave, as levels: what any right answer's colours are checked
        // against is the rules, but this one is the algorithm's.
        const std::unique_ptr<CArvoreBinaria> consertada = ArvoreDoExercicio(e);
        // The moves change the tree in place, so they go to a second one and `arvore` keeps the
        // state before the repair.
        AplicaMovimentos(*consertada, e.Modelo.Movimentos);
        resposta["niveis"] = NiveisBinarios(consertada->Raiz, e.Codigo.Arvore);
        break;
    }
    case ETipoExercicio::Una: {
        parametros["texto"] = Q(e.Texto);
        QJsonArray ordem;
        for (const int c : e.Modelo.Ordem)
            ordem.append(c);
        resposta["ordem"] = ordem;
        break;
    }
    case ETipoExercicio::Codigo:
        parametros["chave"] = e.Chave;
        parametros["texto"] = Q(e.Texto);
        parametros["caractere"] = QString(QChar(e.Chave));
        resposta["codigo"] = Q(e.Modelo.Texto);
        break;
    case ETipoExercicio::Extraia:
    case ETipoExercicio::Insira: {
        parametros["chave"] = e.Chave;
        QJsonArray ordem;
        for (const int c : e.Modelo.Ordem)
            ordem.append(c);
        resposta["ordem"] = ordem;
        break;
    }
    case ETipoExercicio::Percurso: {
        parametros["ordem"] = NomeDaOrdem(e.Ordem);
        QJsonArray ordem;
        for (const int c : e.Modelo.Ordem)
            ordem.append(c);
        resposta["ordem"] = ordem;
        break;
    }
    }
    o["parametros"] = parametros;
    o["resposta"] = resposta;
    o["resposta_em_texto"] = Q(RespostaEmTexto(e));
    return o;
}

// ---- PDF -------------------------------------------------------------------------------------

constexpr int kLargura = 794, kAltura = 1123; // A4 at 96 pixels an inch
// The PDF is given no margins of its own, so the drawing rectangles apply this one: 794 - 2 * 56
// leaves a width of 682.
constexpr int kMargem = 56;
constexpr int kPorPagina = 3;

// The tree of the exercise as the key shows it: for "Pinte a árvore", the model colouring; for
// "Conserte a árvore", the repaired tree.
void MostraResposta(const SExercicio& e, CArvoreBinaria& arvore) {
    if (e.Codigo.Tipo == ETipoExercicio::Conserte)
        AplicaMovimentos(arvore, e.Modelo.Movimentos);
    if (e.Codigo.Tipo == ETipoExercicio::Pinte) {
        // Walks the tree with a stack of its own. Each node looks its colour up by key, and one
        // whose key is not in Cores keeps the colour it had.
        std::vector<CNo*> pilha{arvore.Raiz};
        while (!pilha.empty()) {
            CNo* n = pilha.back();
            pilha.pop_back();
            if (n == nullptr)
                continue;
            for (const auto& [chave, cor] : e.Modelo.Cores)
                if (chave == n->Chave)
                    static_cast<CNoVA*>(n)->Cor = static_cast<ECor>(cor);
            pilha.push_back(n->FilhoEsq);
            pilha.push_back(n->FilhoDir);
        }
    }
}

// The tree's drawing replayed into `caixa`, scaled down to fit and centred.
void DesenhaArvore(QPainter& p, CArvoreBinaria& arvore, const QRectF& caixa) {
    SOpcoesFigura opcoes;
    const SFiguraArvore figura = GravaFigura(arvore, opcoes);
    bool vazia = true;
    const RECT b = RecordedBounds(figura.Registros, &vazia);
    if (vazia)
        return;
    const double w = b.right - b.left, h = b.bottom - b.top;
    // Never above 1, so a small tree keeps its size. A drawing 1364 wide in a box 682 wide gives
    // 0.5, unless the height asks for less.
    const double escala = std::min({1.0, caixa.width() / w, caixa.height() / h});
    p.save();
    // QPainter applies the last transform first: the drawing's corner goes to the origin, then it
    // is scaled, then moved into the box. Only the width is centred; the top stays at the top of
    // the box.
    p.translate(caixa.left() + (caixa.width() - w * escala) / 2, caixa.top());
    p.scale(escala, escala);
    p.translate(-b.left, -b.top);
    ReproduzRegistros(p, figura.Registros);
    p.restore();
}

// Fills one box from the top down: title and code, question, options, tree, and then the answer or
// the lines to write it on. `topo` is the height used so far, measured from the top of the box,
// and the tree gets what lies between it and the foot. The pen and font are left changed, so the
// caller must set its own again.
void DesenhaExercicio(QPainter& p, const SExercicio& e, int numero, const QRectF& caixa,
                      bool gabarito) {
    QFont titulo(QStringLiteral("DejaVu Sans"), 11, QFont::Bold);
    QFont texto(QStringLiteral("DejaVu Sans"), 10);
    p.setPen(Qt::black);
    p.setFont(titulo);
    const QString cabeca = QStringLiteral("%1. %2").arg(numero).arg(
        QCoreApplication::translate("Exercicios", TituloDoExercicio(e.Codigo.Tipo)));
    p.drawText(QRectF(caixa.left(), caixa.top(), caixa.width(), 22), Qt::AlignLeft, cabeca);
    p.setFont(texto);
    p.drawText(
        QRectF(caixa.left(), caixa.top(), caixa.width(), 22), Qt::AlignRight,
        QCoreApplication::translate("Exercicios", "Código: %1").arg(Q(EscreveCodigo(e.Codigo))));
    // The question takes the lines it needs (two for most, three for a long text's counts).
    const QRectF enunciado(caixa.left(), caixa.top() + 24, caixa.width(), 80);
    const QString pergunta = Q(EnunciadoNoPapel(e));
    // Measured with the font, rectangle and flag of the drawing below; if one changes, the other
    // must too, or the height won't match the text.
    const QRectF usado = p.boundingRect(enunciado, Qt::TextWordWrap, pergunta);
    p.drawText(enunciado, Qt::TextWordWrap, pergunta);
    // 24 is where the question starts and 4 a gap. A question 51 high gives 79, while one of up to
    // 40 gives 68, so short questions put what follows at the same height.
    double topo = std::max(68.0, 24 + usado.height() + 4);
    // The choices of "Qual o próximo passo?", lettered, two to a line.
    for (std::size_t i = 0; i < e.Opcoes.size(); ++i) {
        const QRectF r(caixa.left() + (i % 2) * caixa.width() / 2,
                       caixa.top() + topo + (i / 2) * 16, caixa.width() / 2, 16);
        p.drawText(r, Qt::AlignLeft,
                   QStringLiteral("%1) %2")
                       .arg(QChar('a' + static_cast<int>(i)))
                       .arg(Q(TextoDaOpcao(e.Opcoes[i]))));
    }
    // The rows round up: 5 options take 3 rows, which adds 16 * 3 + 4 = 52.
    if (!e.Opcoes.empty())
        topo += 16 * ((e.Opcoes.size() + 1) / 2) + 4;
    const double rodape = gabarito ? 46 : 60;
    // A box is about 307.7 high, so on the sheet, with `topo` at 68, the tree gets about 307.7 -
    // 68 - 60 - 10 = 169.7.
    const QRectF figura(caixa.left(), caixa.top() + topo, caixa.width(),
                        caixa.height() - topo - rodape - 10);
    const std::unique_ptr<CArvoreBinaria> arvore = ArvoreDoExercicio(e);
    if (gabarito)
        MostraResposta(e, *arvore);
    // "Una as duas menores" asks for the tree itself: the sheet gives the counts in words, the
    // key draws the tree.
    if (gabarito || e.Codigo.Tipo != ETipoExercicio::Una)
        DesenhaArvore(p, *arvore, figura);
    const QRectF baixo(caixa.left(), caixa.bottom() - rodape, caixa.width(), rodape);
    if (gabarito) {
        p.drawText(
            baixo, Qt::TextWordWrap,
            QCoreApplication::translate("Exercicios", "Resposta: %1").arg(Q(RespostaEmTexto(e))));
    } else {
        p.drawText(baixo, Qt::AlignLeft | Qt::AlignTop,
                   QCoreApplication::translate("Exercicios", "Resposta:"));
        p.setPen(QPen(Qt::gray, 0.8));
        // Two lines, 18 and 36 below the top of the foot; the first starts 70 further in to clear
        // the word "Resposta:".
        for (int i = 1; i <= 2; ++i)
            p.drawLine(QPointF(baixo.left() + (i == 1 ? 70 : 0), baixo.top() + 18 * i),
                       QPointF(baixo.right(), baixo.top() + 18 * i));
    }
}

} // namespace

// An empty list means refusal, with the reason in `erro`, since an accepted request has at least
// one exercise. The standard fixes the sequence std::mt19937 gives for a seed, so the same request
// draws the same exercise seeds on every platform.
std::vector<SExercicio> ExerciciosDaFolha(const SPedidoFolha& pedido, std::string& erro) {
    if (pedido.Quantidade < 1 || pedido.Quantidade > MaximoDeExercicios) {
        erro = QCoreApplication::translate("Exercicios",
                                           "a quantidade de exercícios deve ser de 1 a %1")
                   .arg(MaximoDeExercicios)
                   .toStdString();
        return {};
    }
    std::vector<std::pair<ETipoArvore, ETipoExercicio>> pares;
    // With no kinds asked for, each tree brings those ExerciciosDoTipo lists for it. Pairs that
    // don't apply are dropped, and so are repeats: naming a tree twice doesn't give it a double
    // share.
    for (const ETipoArvore a : pedido.Arvores)
        for (const ETipoExercicio t : pedido.Tipos.empty() ? ExerciciosDoTipo(a) : pedido.Tipos)
            if (ExercicioSeAplica(a, t) &&
                std::find(pares.begin(), pares.end(), std::pair{a, t}) == pares.end())
                pares.emplace_back(a, t);
    if (pares.empty()) {
        erro =
            QCoreApplication::translate(
                "Exercicios", "nenhum dos exercícios pedidos se aplica aos tipos de árvore dados")
                .toStdString();
        return {};
    }
    std::mt19937 sorteio(pedido.Semente);
    std::vector<SExercicio> exercicios;
    std::set<std::uint32_t> usadas;
    for (int i = 0; i < pedido.Quantidade; ++i) {
        // Takes the pairs in turn: with 3 pairs and 7 exercises, the first pair gets exercises 0,
        // 3 and 6 and the others two each.
        const auto [a, t] = pares[static_cast<std::size_t>(i) % pares.size()];
        std::uint32_t semente = 0;
        // Draws again until the seed, 0 to 99999, is new to this sheet. The loop can end only
        // while one is unused, so MaximoDeExercicios must not pass 100000.
        do
            semente = sorteio() % 100000u;
        while (!usadas.insert(semente).second);
        exercicios.push_back(GeraExercicio({a, t, pedido.Dificuldade, semente}));
    }
    return exercicios;
}

std::string JsonDaFolha(const std::vector<SExercicio>& exercicios, const std::string& titulo) {
    QJsonArray lista;
    int numero = 0;
    for (const SExercicio& e : exercicios)
        lista.append(JsonDoExercicio(e, ++numero));
    const QJsonObject folha{{"formato", "quelvo-exercicios"},
                            {"versao", 1},
                            {"titulo", Q(titulo)},
                            {"exercicios", lista}};
    return QJsonDocument(folha).toJson(QJsonDocument::Indented).toStdString();
}

std::string NomeDoGabarito(const std::string& caminho) {
    const auto barra = caminho.find_last_of('/');
    const auto ponto = caminho.find_last_of('.');
    // A dot before the last slash belongs to a folder: "aula.1/folha" has no extension and gives
    // "aula.1/folha-gabarito", while "folha.pdf" gives "folha-gabarito.pdf".
    if (ponto == std::string::npos || (barra != std::string::npos && ponto < barra))
        return caminho + "-gabarito";
    return caminho.substr(0, ponto) + "-gabarito" + caminho.substr(ponto);
}

std::string PdfDaFolha(const std::vector<SExercicio>& exercicios, const std::string& titulo,
                       bool gabarito) {
    QByteArray documento;
    QBuffer saida(&documento);
    if (!saida.open(QIODevice::WriteOnly))
        return {};
    QPdfWriter pdf(&saida);
    // At 96 units an inch an A4 page comes to kLargura by kAltura, so the layout's numbers go to
    // the painter as they are.
    pdf.setResolution(96);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    const QString nome =
        Q(titulo) +
        (gabarito ? QCoreApplication::translate("Exercicios", " — Gabarito") : QString());
    pdf.setTitle(nome);
    pdf.setCreator(QStringLiteral("Quelvo de Árvores"));
    QPainter p;
    if (!p.begin(&pdf))
        return {};
    const double altura = (kAltura - 2.0 * kMargem - 40) / kPorPagina;
    // Rounds up: 7 exercises make (7 + 2) / 3 = 3 pages.
    const int paginas = (static_cast<int>(exercicios.size()) + kPorPagina - 1) / kPorPagina;
    for (int pagina = 0; pagina < paginas; ++pagina) {
        // The painter already starts on a page, so a call for page 0 would leave a blank one in
        // front.
        if (pagina > 0)
            pdf.newPage();
        // The last box of the page before may have left the pen grey, and it changed the font, so
        // the header sets both again.
        p.setPen(Qt::black);
        p.setFont(QFont(QStringLiteral("DejaVu Sans"), 14, QFont::Bold));
        p.drawText(QRectF(kMargem, kMargem - 24, kLargura - 2 * kMargem, 30), Qt::AlignLeft, nome);
        p.setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
        p.drawText(QRectF(kMargem, kMargem - 24, kLargura - 2 * kMargem, 30), Qt::AlignRight,
                   QCoreApplication::translate("Exercicios", "Página %1 de %2")
                       .arg(pagina + 1)
                       .arg(paginas));
        for (int i = 0; i < kPorPagina; ++i) {
            const int n = pagina * kPorPagina + i;
            if (n >= static_cast<int>(exercicios.size()))
                break;
            const QRectF caixa(kMargem, kMargem + 20 + i * altura, kLargura - 2 * kMargem,
                               altura - 16);
            DesenhaExercicio(p, exercicios[static_cast<std::size_t>(n)], n + 1, caixa, gabarito);
        }
    }
    // The closing part of the PDF is written here, so `documento` is complete only after this
    // call.
    if (!p.end())
        return {};
    return documento.toStdString();
}

bool GravaFolha(const std::vector<SExercicio>& exercicios, const std::string& titulo,
                const std::string& caminho, std::string& mensagem) {
    // The reason shown when PdfDaFolha returns an empty string: the tests below then stop before
    // GravaArquivo, which gives a reason of its own.
    std::string motivo =
        QCoreApplication::translate("Exercicios", "o documento não pôde ser feito").toStdString();
    const auto termina = [&caminho](const char* ext) {
        // Five is the length of ".json", and only that tail is lowered, so "A.JSON" matches too.
        // The cast to unsigned char is needed because tolower is undefined for negative values,
        // which the bytes of an accented name can be.
        std::string m = caminho.size() >= 5 ? caminho.substr(caminho.size() - 5) : caminho;
        for (char& c : m)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return m.ends_with(ext);
    };
    // The JSON carries the answers beside the questions, so no separate key is written.
    if (termina(".json")) {
        if (!GravaArquivo(caminho, JsonDaFolha(exercicios, titulo), motivo)) {
            mensagem = MensagemDeGravacao(caminho, motivo);
            return false;
        }
        return true;
    }
    const std::string folha = PdfDaFolha(exercicios, titulo, false);
    const std::string chave = PdfDaFolha(exercicios, titulo, true);
    const std::string gabarito = NomeDoGabarito(caminho);
    // The key first: a sheet is never left without its key.
    if (chave.empty() || !GravaArquivo(gabarito, chave, motivo)) {
        mensagem = MensagemDeGravacao(gabarito, motivo);
        return false;
    }
    if (folha.empty() || !GravaArquivo(caminho, folha, motivo)) {
        mensagem = MensagemDeGravacao(caminho, motivo);
        return false;
    }
    return true;
}
