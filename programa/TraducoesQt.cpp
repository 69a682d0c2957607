/*
 * Loads Qt's Brazilian Portuguese catalogues one by one; the application object must exist first,
 * as it owns the translators.
 */
#include "programa/TraducoesQt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

QStringList CarregaTraducoesQt()
{
    const QString pasta = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    QStringList carregadas;
    for (const char* catalogo : {"qtbase", "qtmultimedia"}) {
        auto* traducao = new QTranslator(QCoreApplication::instance());
        const QString nome = QString::fromLatin1(catalogo);
        // The names tried start from qtbase_pt_BR and fall back to shorter ones such as qtbase_pt.
        if (traducao->load(QLocale(QLocale::Portuguese, QLocale::Brazil), nome, QStringLiteral("_"), pasta) &&
            QCoreApplication::installTranslator(traducao)) {
            carregadas << nome;
        } else {
            delete traducao;
        }
    }
    return carregadas;
}
