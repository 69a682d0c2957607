#include "registers/listas/ArquivoLista.h"

#include <QFile>
#include <QLockFile>
#include <QSaveFile>
#include <QStringConverter>
#include <QStringDecoder>
#include <QStringEncoder>

#include <optional>

namespace {

struct TConteudo {
    QStringList linhas;
    std::optional<QStringConverter::Encoding> bom;  // the encoding a byte-order mark named
};

bool LeConteudo(const QString& p_Arquivo, TConteudo& p_Conteudo)
{
    QFile f(p_Arquivo);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = f.readAll();
    p_Conteudo.bom = QStringConverter::encodingForData(bytes);
    QString texto;
    if (p_Conteudo.bom) {
        QStringDecoder decodificador(*p_Conteudo.bom, QStringDecoder::Flag::Default);
        texto = decodificador(bytes);  // the mark itself is dropped by the decoder
    } else {
        QStringDecoder decodificador("windows-1252");
        texto = decodificador(bytes);
    }
    texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    texto.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    p_Conteudo.linhas = texto.split(QLatin1Char('\n'));
    if (!p_Conteudo.linhas.isEmpty() && p_Conteudo.linhas.last().isEmpty())
        p_Conteudo.linhas.removeLast();
    return true;
}

bool GravaConteudo(const QString& p_Arquivo, const TConteudo& p_Conteudo)
{
    const QString texto = p_Conteudo.linhas.isEmpty() ? QString() : p_Conteudo.linhas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
    QByteArray bytes;
    if (p_Conteudo.bom) {
        QStringEncoder codificador(*p_Conteudo.bom, QStringEncoder::Flag::WriteBom);
        bytes = codificador(texto);
    } else {
        QStringEncoder codificador("windows-1252");
        bytes = codificador(texto);
    }
    QSaveFile f(p_Arquivo);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    if (f.write(bytes) != bytes.size()) {
        f.cancelWriting();
        return false;
    }
    return f.commit();
}

}  // namespace

namespace ArquivoLista {

bool Le(const QString& p_Arquivo, QStringList& p_Linhas)
{
    TConteudo c;
    if (!LeConteudo(p_Arquivo, c))
        return false;
    p_Linhas = c.linhas;
    return true;
}

bool CriaVazio(const QString& p_Arquivo)
{
    if (QFile::exists(p_Arquivo))
        return true;
    QFile f(p_Arquivo);
    return f.open(QIODevice::WriteOnly);
}

bool Altera(const QString& p_Arquivo, const std::function<void(QStringList& p_Linhas)>& p_Altera)
{
    QLockFile trava(p_Arquivo + QStringLiteral(".lck"));
    trava.setStaleLockTime(TRAVA_VENCIDA_MS);
    if (!trava.tryLock(ESPERA_TRAVA_MS))
        return false;
    if (!QFile::exists(p_Arquivo))
        return false;
    TConteudo c;
    if (!LeConteudo(p_Arquivo, c))
        return false;
    p_Altera(c.linhas);
    return GravaConteudo(p_Arquivo, c);
}

}  // namespace ArquivoLista
