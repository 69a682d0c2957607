/*
 * Answers version questions about the running program from constants built into it, and compares
 * version texts. RetornaVersaoArquivo first checks by path whether the file asked about is this
 * very program, and otherwise keeps the zero version. VersaoMaisRecente turns both texts into
 * TPartesVersao and compares them field by field, from the major part to the build.
 */
#include "core/base/Versao.h"

#include "VersaoPrograma.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>

namespace {

const QString VERSAO_ZERO = QStringLiteral("0.0.0");

QString VersaoPrograma()
{
    return QStringLiteral("%1.%2.%3").arg(CARTORIO_VERSAO_MAJOR).arg(CARTORIO_VERSAO_MINOR).arg(CARTORIO_VERSAO_PATCH);
}

QString BuildPrograma()
{
    const QString build = QString::fromUtf8(CARTORIO_VERSAO_BUILD);
    return build.isEmpty() ? QStringLiteral("0") : build;
}

QString CaminhoProgramaEmExecucao()
{
    // On Linux this link leads to the running executable. An unresolved link gives an empty path,
    // and then Qt is asked, which needs an application object to know its file.
    const QString proprio = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    if (!proprio.isEmpty())
        return proprio;
    if (QCoreApplication::instance())
        return QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath();
    return QString();
}

bool EhProgramaEmExecucao(const QString& p_Arquivo)
{
    if (p_Arquivo.isEmpty())
        return false;
    const QString caminho = QFileInfo(p_Arquivo).canonicalFilePath();
    // Canonical paths make a relative path or a symbolic link match its target. The empty test
    // keeps two unresolved paths from counting as equal.
    return !caminho.isEmpty() && caminho == CaminhoProgramaEmExecucao();
}

struct TPartesVersao {
    qlonglong maior = 0;
    QString menorERelease;  // minor and release, two characters each
    qlonglong build = 0;
};

qlonglong ParteNumerica(const QString& p_Parte)
{
    bool ok = false;
    const qlonglong n = p_Parte.trimmed().toLongLong(&ok);
    return ok ? n : 0;
}

QString DuasPosicoes(const QString& p_Parte)
{
    const QString parte = p_Parte.trimmed();
    // "5" gives "05", an absent part "00", and "123" is cut to "12".
    return parte.size() >= 2 ? parte.left(2) : parte.rightJustified(2, QLatin1Char('0'));
}

TPartesVersao Partes(const QString& p_Versao)
{
    // The build is the rest after the third dot.
    const QStringList partes = p_Versao.split(QLatin1Char('.'));
    auto parte = [&](int i) { return i < partes.size() ? partes.at(i) : QString(); };
    TPartesVersao v;
    v.maior = ParteNumerica(parte(0));
    v.menorERelease = DuasPosicoes(parte(1)) + DuasPosicoes(parte(2));
    // Further dots stay in the build, so "1.2.3.4.5" has the build "4.5", which is no integer and
    // counts as 0.
    v.build = ParteNumerica(partes.size() > 3 ? partes.mid(3).join(QLatin1Char('.')) : QString());
    return v;
}

}  // namespace

QString RetornaVersaoArquivo(const QString& p_Arquivo, const QString& p_Tipo)
{
    const bool comBuild = p_Tipo.toUpper() == QStringLiteral("BUILD");
    QString versao = VERSAO_ZERO;
    QString build = QStringLiteral("0");
    if (EhProgramaEmExecucao(p_Arquivo)) {
        versao = VersaoPrograma();
        build = BuildPrograma();
    }
    return comBuild ? versao + QLatin1Char('.') + build : versao;
}

bool VersaoMaisRecente(const QString& p_Primeira, const QString& p_Segunda)
{
    const TPartesVersao a = Partes(p_Primeira);
    const TPartesVersao b = Partes(p_Segunda);
    // The major part as a number: a registered 9.x is not newer than 10.x.
    if (a.maior != b.maior)
        return b.maior > a.maior;
    // Comparing as text works because both sides have four characters: 1.9.0 gives "0900" and
    // 1.10.0 gives "1000", so 1.10.0 is newer.
    if (a.menorERelease != b.menorERelease)
        return b.menorERelease > a.menorERelease;
    // Strictly greater, so equal versions are not reported as an update.
    return b.build > a.build;
}

QString ListaInformacoesVersao()
{
    const QString versaoArquivo = VersaoPrograma() + QLatin1Char('.') + BuildPrograma();
    const std::pair<QString, QString> entradas[] = {
        {QStringLiteral("Desenvolvedora"), QString::fromUtf8(CARTORIO_EMPRESA)},
        {QStringLiteral("Descrição do arquivo"), QString::fromUtf8(CARTORIO_DESCRICAO)},
        {QStringLiteral("Direitos autorais"), QString::fromUtf8(CARTORIO_DIREITOS)},
        {QStringLiteral("Nome do arquivo"), QString::fromUtf8(CARTORIO_NOME_ARQUIVO)},
        {QStringLiteral("Nome do produto"), QString::fromUtf8(CARTORIO_PRODUTO)},
        {QStringLiteral("Versão do produto"), QString::fromUtf8(CARTORIO_VERSAO)},
        {QStringLiteral("Versão do arquivo"), versaoArquivo},
    };
    QString lista;
    for (const auto& [legenda, valor] : entradas)
        lista += QStringLiteral("\n%1 = %2").arg(legenda.leftJustified(20, QLatin1Char(' ')), valor);
    return lista;
}
