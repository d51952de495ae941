// SPDX-License-Identifier: GPL-3.0-or-later

#include "traducao.h"

#include "traduzivel.h"
#include "user.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QStringList>
#include <QTranslator>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

// Qt does not take ownership of an installed translator, so this list keeps each one alive until
// Remove.
std::vector<std::unique_ptr<QTranslator>>& Instalados() {
    static std::vector<std::unique_ptr<QTranslator>> tradutores;
    return tradutores;
}

// Empty differs from Portuguese chosen: NumeroNoIdioma, for one, writes a decimal point in the
// first case and a comma in the second.
std::optional<EIdioma>& Atual() {
    static std::optional<EIdioma> idioma;
    return idioma;
}

// What the command line asked for, kept apart from Atual because reading the option installs
// nothing.
std::optional<EIdioma>& Pedido() {
    static std::optional<EIdioma> idioma;
    return idioma;
}

void Instala(const QString& arquivo, const QString& pasta) {
    auto tradutor = std::make_unique<QTranslator>();
    // Only a translator both loaded and installed is kept. A missing file is not an error: its
    // texts simply stay as the sources have them, and InstalaIdioma sees from the empty list that
    // nothing was installed.
    if (tradutor->load(arquivo, pasta) && QCoreApplication::installTranslator(tradutor.get()))
        Instalados().push_back(std::move(tradutor));
}

void Remove() {
    // Each translator leaves the application before clear() destroys it, so no lookup meets a
    // deleted one.
    for (const auto& tradutor : Instalados())
        QCoreApplication::removeTranslator(tradutor.get());
    Instalados().clear();
}

// The windows hear of a change that installed or removed no translator from here.
void AvisaJanelas() {
    if (QCoreApplication::instance() != nullptr)
        QCoreApplication::postEvent(QCoreApplication::instance(),
                                    new QEvent(QEvent::LanguageChange));
}

} // namespace

const char* NomeDoIdioma(EIdioma idioma) {
    return idioma == EIdioma::Ingles ? "en" : "pt";
}

// The match is exact, so "EN" is unknown.
std::optional<EIdioma> IdiomaDoNome(const std::string& nome) {
    if (nome == "pt")
        return EIdioma::Portugues;
    if (nome == "en")
        return EIdioma::Ingles;
    return std::nullopt;
}

// The Qt-free layers' texts (the steps' captions, the listings) through the same translators.
static std::string PeloQt(const char* contexto, const char* texto) {
    return QCoreApplication::translate(contexto, texto).toStdString();
}

void DesinstalaIdioma() {
    // Read before the reset below: when no language was installed, the windows get no event from
    // here.
    const bool havia = Atual().has_value();
    Remove();
    InstalaTraducao(nullptr);
    UseQtPortugueseTexts(true);
    Atual().reset();
    QLocale::setDefault(QLocale::system());
    SetHelpLanguage("pt");
    if (havia)
        AvisaJanelas();
}

void InstalaIdioma(EIdioma idioma) {
    Remove();
    InstalaTraducao(&PeloQt);
    // Set whether or not a translator file loads below, so IdiomaInstalado tells the language
    // chosen, not what was found.
    Atual() = idioma;
    // Qt's own texts (the standard buttons of its dialogs, the file dialog): Portuguese from
    // Qt's translation, as the program always had them, or Qt's English.
    UseQtPortugueseTexts(idioma == EIdioma::Portugues);
    if (idioma == EIdioma::Ingles) {
        Instala(QStringLiteral("quelvo_en"), QStringLiteral(":/i18n"));
        Instala(QStringLiteral("qtbase_en"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    } else {
        // The program's texts are already Portuguese, so only the number format changes here. It
        // becomes the default of every QLocale made later, as in NumeroNoIdioma.
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    }
    SetHelpLanguage(NomeDoIdioma(idioma));
    // Removing a translator tells the windows too; with none removed nor installed (Portuguese
    // chosen where Qt has no translation of its own) they are told here.
    if (Instalados().empty())
        AvisaJanelas();
}

std::optional<EIdioma> IdiomaInstalado() {
    return Atual();
}

bool RetiraIdiomaPedido(QStringList& argumentos, std::ostream& err) {
    // A new call forgets the language of an earlier one. When the option is repeated, the last one
    // counts.
    Pedido().reset();
    for (qsizetype i = 1; i < argumentos.size(); ++i) {
        QString valor;
        qsizetype tirar = 0;
        if (argumentos[i] == QStringLiteral("--idioma") ||
            argumentos[i] == QStringLiteral("-idioma")) {
            tirar = 2;
            // With the option as the last argument, valor stays empty and is refused below as an
            // unknown name.
            if (i + 1 < argumentos.size())
                valor = argumentos[i + 1];
        } else if (argumentos[i].startsWith(QStringLiteral("--idioma="))) {
            tirar = 1;
            // The prefix "--idioma=" has 9 characters, so "--idioma=en" leaves "en".
            valor = argumentos[i].mid(9);
        } else {
            continue;
        }
        const std::optional<EIdioma> idioma = IdiomaDoNome(valor.toStdString());
        if (!idioma) {
            err << QCoreApplication::translate(
                       "LinhaDeComando",
                       "quelvo: idioma desconhecido em --idioma: \"%1\" (pt ou en)")
                       .arg(valor)
                       .toStdString()
                << '\n';
            return false;
        }
        Pedido() = idioma;
        argumentos.remove(i, std::min(tirar, argumentos.size() - i));
        // The next argument has moved into this place. With the option at 1 and its value at 2,
        // the argument at 3 moves to 1, and the loop's increment brings i back there.
        --i;
    }
    return true;
}

std::optional<EIdioma> IdiomaPedido() {
    return Pedido();
}

std::string Traduz(const char* contexto, const char* texto) {
    return QCoreApplication::translate(contexto, texto).toStdString();
}

std::string Argumentos(const std::string& modelo, std::initializer_list<std::string> valores) {
    // %N is the Nth value wherever it stands, also when the template leaves some out.
    std::string s;
    // A single pass over the template, so a "%1" inside an inserted value stays as it is. "%2 de
    // %1" with the values "12" and "3" gives "3 de 12".
    for (std::size_t i = 0; i < modelo.size(); ++i) {
        const char c = modelo[i];
        if (c == '%' && i + 1 < modelo.size() && modelo[i + 1] >= '1' && modelo[i + 1] <= '9') {
            // One digit only: "%10" is the first value followed by "0". A number beyond the values
            // given disappears from the text.
            const auto n = static_cast<std::size_t>(modelo[i + 1] - '1');
            if (n < valores.size())
                s += valores.begin()[n];
            ++i;
        } else {
            s += c;
        }
    }
    return s;
}

std::string NumeroNoIdioma(double valor) {
    if (!IdiomaInstalado()) {
        char texto[32];
        std::snprintf(texto, sizeof texto, "%g", valor);
        return texto;
    }
    QLocale local;
    local.setNumberOptions(QLocale::OmitGroupSeparator);
    // Six significant digits, as "%g" has by default: in Portuguese 1234.5 becomes "1234,5",
    // without a thousands separator.
    return local.toString(valor, 'g', 6).toStdString();
}
