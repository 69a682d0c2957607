/*
 * Wraps INI access and file moves in single calls. Each INI call builds its own TArquivoIni, so
 * the file is read from disk anew and no state stays between calls. The folder moves collect the
 * names first, then hand each file to MoveArquivoNomeUnico, which tries numbered names until a
 * rename succeeds.
 */
#include "core/system/Arquivos.h"

#include "core/system/ArquivoIni.h"
#include "core/system/ArquivosPastas.h"
#include "core/system/PastaPrograma.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

QString PastaAplicacao()
{
    return PastaPrograma();
}

QString LeIni(const QString& p_Arquivo, const QString& p_Secao, const QString& p_Chave, const QString& p_Padrao)
{
    return TArquivoIni(p_Arquivo).LeTexto(p_Secao, p_Chave, p_Padrao);
}

bool GravaIni(const QString& p_Arquivo, const QString& p_Secao, const QString& p_Chave, const QString& p_Valor)
{
    return TArquivoIni(p_Arquivo).GravaTexto(p_Secao, p_Chave, p_Valor);
}

namespace {

// The target with "_n" before the extension of its file name.
QString NomeNumerado(const QString& p_Destino, int p_Numero)
{
    const qsizetype barra = p_Destino.lastIndexOf(QLatin1Char('/'));
    const qsizetype ponto = p_Destino.lastIndexOf(QLatin1Char('.'));
    // A dot counts only after the last slash, so one in a folder's name is no extension:
    // "/a.b/nota" gives "/a.b/nota_1", and "/a.b/nota.txt" gives "/a.b/nota_1.txt".
    const qsizetype corte = ponto > barra ? ponto : p_Destino.size();
    return p_Destino.left(corte) + QLatin1Char('_') + QString::number(p_Numero) + p_Destino.mid(corte);
}

}  // namespace

bool MoveArquivoNomeUnico(const QString& p_Origem, const QString& p_Destino)
{
    if (!QFileInfo::exists(p_Origem))
        return false;
    QString destino = p_Destino;
    for (int n = 1;; ++n) {
        // rename never replaces an existing file: a name taken meanwhile by
        // another process sends us on to the next number.
        if (QFile::rename(p_Origem, destino))
            return true;
        // Another number helps only while the target is taken and the source is still there; after
        // other failures the loop would never end.
        if (!QFileInfo::exists(destino) || !QFileInfo::exists(p_Origem))
            return false;
        // Built from p_Destino, not from the last try, so the second name is "nota_2.txt" and not
        // "nota_1_2.txt".
        destino = NomeNumerado(p_Destino, n);
    }
}

QString MoveArquivosParaProcessado(const QString& p_PastaTransmitir, const QString& p_Extensao)
{
    const QDir transmitir(p_PastaTransmitir);
    return MoveArquivosPasta(p_PastaTransmitir, QStringLiteral("*") + p_Extensao,
                             QDir::cleanPath(transmitir.absoluteFilePath(QStringLiteral("../PROCESSADO"))));
}

QString MoveArquivosPasta(const QString& p_Origem, const QString& p_Mascara, const QString& p_Destino)
{
    const QDir origem(p_Origem);
    QStringList arquivos;
    for (const QString& nome : ListaArquivosPasta(p_Origem, p_Mascara))
        if (QFileInfo(origem.absoluteFilePath(nome)).isFile())
            arquivos << nome;
    // No match counts as success, and the target folder is not made for it.
    if (arquivos.isEmpty())
        return QString();
    arquivos.sort();
    if (!CriaPasta(p_Destino))
        return QStringLiteral("Não foi possível criar a pasta ") + p_Destino;
    QStringList falhas;
    // A file that fails does not stop the ones after it; its message joins the others.
    for (const QString& nome : arquivos)
        if (!MoveArquivoNomeUnico(origem.absoluteFilePath(nome), p_Destino + QLatin1Char('/') + nome))
            falhas << QStringLiteral("Não foi possível mover o arquivo ") + origem.absoluteFilePath(nome) +
                          QStringLiteral(" para ") + p_Destino;
    return falhas.join(QStringLiteral("\r\n"));
}
