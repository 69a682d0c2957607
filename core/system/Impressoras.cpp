/*
 * Answers which printer is the default and which printers exist, reading them from a source that
 * can be swapped at run time. The source pointer and the program's own choice share one mutex. A
 * name stored by DefineImpressoraPadrao wins over the source and can be replaced later, but not
 * cleared, since an empty name is ignored.
 */
#include "core/system/Impressoras.h"

#include <QMutex>
#include <QPrinterInfo>

namespace {

class TFonteQt : public IFonteImpressoras {
public:
    QString ImpressoraPadrao() override { return QPrinterInfo::defaultPrinterName(); }
    QStringList Impressoras() override { return QPrinterInfo::availablePrinterNames(); }
};

TFonteQt g_FonteQt;
QMutex g_TravaImpressoras;
IFonteImpressoras* g_FonteImpressoras = nullptr;
QString g_ImpressoraPrograma;

}  // namespace

void DefineFonteImpressoras(IFonteImpressoras* p_Fonte)
{
    QMutexLocker l(&g_TravaImpressoras);
    g_FonteImpressoras = p_Fonte;
}

QString RetornaImpressoraPadrao()
{
    IFonteImpressoras* fonte = nullptr;
    {
        QMutexLocker l(&g_TravaImpressoras);
        if (!g_ImpressoraPrograma.isEmpty())
            return g_ImpressoraPrograma;
        // The pointer is copied under the lock and used after it is released, so a slow printer
        // query holds up no other caller. An installed source must therefore outlive the queries
        // already running on it.
        fonte = g_FonteImpressoras ? g_FonteImpressoras : &g_FonteQt;
    }
    try {
        return fonte->ImpressoraPadrao();
    } catch (const std::exception& e) {
        return QStringLiteral("Erro ao carregar impressoras do sistema.\r\nVerifique se há impressoras instaladas "
                              "e/ou\r\nse existe uma impressora como padrão.\r\n") +
               QString::fromUtf8(e.what());
    }
}

QStringList ListaImpressoras()
{
    IFonteImpressoras* fonte = nullptr;
    {
        QMutexLocker l(&g_TravaImpressoras);
        fonte = g_FonteImpressoras ? g_FonteImpressoras : &g_FonteQt;
    }
    try {
        return fonte->Impressoras();
    } catch (const std::exception&) {
        return {};
    }
}

void DefineImpressoraPadrao(const QString& p_Impressora)
{
    QString nome = p_Impressora;
    // The first " on " cuts the name: "HP on Ne01:" becomes "HP". A text that starts with " on "
    // leaves nothing and is ignored below.
    const qsizetype on = nome.indexOf(QLatin1String(" on "));
    if (on >= 0)
        nome = nome.left(on);
    if (nome.isEmpty())
        return;
    QMutexLocker l(&g_TravaImpressoras);
    g_ImpressoraPrograma = nome;
}
