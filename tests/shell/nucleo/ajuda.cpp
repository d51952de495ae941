// SPDX-License-Identifier: GPL-3.0-or-later

// The help document as the program carries it, in each of its languages: one navigation bar, the
// same on every page, that reaches every page; the same pages and anchors in every language; and
// no link that leads nowhere.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>
#include <QTextBrowser>
#include <QUrl>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// The Portuguese pages first: the others are translations of them, page for page.
const QStringList Pastas{QStringLiteral(":/help"), QStringLiteral(":/help/en")};

QString Pagina(const QString& caminho) {
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}

QStringList Paginas(const QString& pasta) {
    return QDir(pasta).entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);
}

// Readable in a failure's message, unlike Qt's containers.
std::vector<std::string> Nomes(const QStringList& lista) {
    std::vector<std::string> nomes;
    for (const QString& s : lista)
        nomes.push_back(s.toStdString());
    return nomes;
}

QString Navegacao(const QString& pagina) {
    static const QRegularExpression barra(QStringLiteral("<table class=\"nav\".*?</table>"),
                                          QRegularExpression::DotMatchesEverythingOption);
    return barra.match(pagina).captured(0);
}

QStringList Capturas(const QRegularExpression& padrao, const QString& texto) {
    QStringList achados;
    for (auto it = padrao.globalMatch(texto); it.hasNext();)
        achados << it.next().captured(1);
    return achados;
}

QStringList Ligacoes(const QString& texto) {
    static const QRegularExpression ligacao(QStringLiteral("href=\"([^\"]*)\""));
    return Capturas(ligacao, texto);
}

std::set<std::string> Ancoras(const QString& pagina) {
    static const QRegularExpression ancora(QStringLiteral("<a name=\"([^\"]+)\""));
    const std::vector<std::string> nomes = Nomes(Capturas(ancora, pagina));
    return {nomes.begin(), nomes.end()};
}

TEST(Ajuda, EveryPageHasTheSameNavigationBarReachingEveryPage) {
    for (const QString& pasta : Pastas) {
        SCOPED_TRACE(pasta.toStdString());
        const QStringList paginas = Paginas(pasta);
        ASSERT_GE(paginas.size(), 2);
        const QString modelo = Navegacao(Pagina(pasta + QStringLiteral("/index.html")));
        ASSERT_FALSE(modelo.isEmpty());
        for (const QString& p : paginas) {
            SCOPED_TRACE(p.toStdString());
            EXPECT_EQ(Navegacao(Pagina(pasta + u'/' + p)).toStdString(), modelo.toStdString());
        }
        const QStringList ligadas = Ligacoes(modelo);
        for (const QString& p : paginas)
            EXPECT_TRUE(ligadas.contains(p)) << p.toStdString() << " is not in the navigation bar";
    }
}

// A reader who switches language lands on the same page, at the same anchor, with the bar in the
// same order.
TEST(Ajuda, EveryLanguageHasThePagesAnchorsAndBarOrderOfThePortuguese) {
    const QString original = Pastas.front();
    const QStringList paginas = Paginas(original);
    for (const QString& pasta : Pastas.mid(1)) {
        SCOPED_TRACE(pasta.toStdString());
        EXPECT_EQ(Nomes(Paginas(pasta)), Nomes(paginas));
        EXPECT_EQ(Nomes(Ligacoes(Navegacao(Pagina(pasta + QStringLiteral("/index.html"))))),
                  Nomes(Ligacoes(Navegacao(Pagina(original + QStringLiteral("/index.html"))))));
        for (const QString& p : paginas) {
            SCOPED_TRACE(p.toStdString());
            const QString traducao = Pagina(pasta + u'/' + p);
            ASSERT_FALSE(traducao.isEmpty());
            EXPECT_EQ(Ancoras(traducao), Ancoras(Pagina(original + u'/' + p)));
        }
    }
}

// Every link of every page reaches a file the program carries and, with a fragment, an anchor of
// that page; a link to a page stays in the page's own language.
TEST(Ajuda, EveryLinkOfEveryPageResolves) {
    static const QRegularExpression imagem(QStringLiteral("src=\"([^\"]*)\""));
    for (const QString& pasta : Pastas) {
        for (const QString& p : Paginas(pasta)) {
            const QString texto = Pagina(pasta + u'/' + p);
            const QUrl base(QStringLiteral("qrc") + pasta + u'/' + p);
            const QStringList alvos = Ligacoes(texto) + Capturas(imagem, texto);
            ASSERT_FALSE(alvos.isEmpty()) << p.toStdString();
            for (const QString& alvo : alvos) {
                SCOPED_TRACE((pasta + u'/' + p + QStringLiteral(" → ") + alvo).toStdString());
                const QUrl url = base.resolved(QUrl(alvo));
                if (url.scheme() != QLatin1String("qrc"))
                    continue; // the web, opened by the system's browser
                const QString arquivo = u':' + url.path();
                ASSERT_TRUE(QFile::exists(arquivo));
                if (arquivo.endsWith(QLatin1String(".html"))) {
                    EXPECT_EQ(QFileInfo(arquivo).path().toStdString(), pasta.toStdString());
                }
                if (url.hasFragment()) {
                    EXPECT_TRUE(Ancoras(Pagina(arquivo)).count(url.fragment().toStdString()) == 1);
                }
            }
        }
    }
}

// The help window's browser, telling which style sheets and pictures a page asked for and whether
// it got each one.
class Navegador : public QTextBrowser {
public:
    QStringList Pedidos, Faltas;
    QVariant loadResource(int tipo, const QUrl& nome) override {
        QVariant dado = QTextBrowser::loadResource(tipo, nome);
        if (tipo == QTextDocument::StyleSheetResource || tipo == QTextDocument::ImageResource) {
            Pedidos << nome.toString();
            if (dado.isNull())
                Faltas << nome.toString();
        }
        return dado;
    }
};

TEST(Ajuda, EveryPageGetsItsStyleSheetInTheHelpBrowser) {
    for (const QString& pasta : Pastas) {
        for (const QString& p : Paginas(pasta)) {
            SCOPED_TRACE((pasta + u'/' + p).toStdString());
            Navegador navegador;
            navegador.setSource(QUrl(QStringLiteral("qrc") + pasta + u'/' + p));
            EXPECT_TRUE(navegador.Pedidos.join(u' ').contains(QLatin1String("estilo.css")));
            EXPECT_EQ(Nomes(navegador.Faltas), std::vector<std::string>{});
        }
    }
}

} // namespace
