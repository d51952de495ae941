// SPDX-License-Identifier: GPL-3.0-or-later

// The help document as the program carries it: one navigation bar, the same on every page, that
// reaches every page.
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

#include <string>

namespace {

QString Pagina(const QString& caminho) {
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}

QString Navegacao(const QString& pagina) {
    static const QRegularExpression barra(QStringLiteral("<table class=\"nav\".*?</table>"),
                                          QRegularExpression::DotMatchesEverythingOption);
    return barra.match(pagina).captured(0);
}

TEST(Ajuda, EveryPageHasTheSameNavigationBarReachingEveryPage) {
    const QDir pasta(QStringLiteral(":/help"));
    const QStringList paginas = pasta.entryList({QStringLiteral("*.html")}, QDir::Files);
    ASSERT_GE(paginas.size(), 2);
    const QString modelo = Navegacao(Pagina(pasta.filePath(QStringLiteral("index.html"))));
    ASSERT_FALSE(modelo.isEmpty());
    for (const QString& p : paginas) {
        SCOPED_TRACE(p.toStdString());
        EXPECT_EQ(Navegacao(Pagina(pasta.filePath(p))).toStdString(), modelo.toStdString());
    }
    QSet<QString> ligadas;
    static const QRegularExpression ligacao(QStringLiteral("href=\"([a-z_]+\\.html)\""));
    for (auto it = ligacao.globalMatch(modelo); it.hasNext();)
        ligadas.insert(it.next().captured(1));
    for (const QString& p : paginas)
        EXPECT_TRUE(ligadas.contains(p)) << p.toStdString() << " is not in the navigation bar";
}

} // namespace
