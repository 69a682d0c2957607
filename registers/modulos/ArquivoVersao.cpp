/*
 * Reads a released archive together with its registered digest and compares that digest with one
 * computed from the bytes. Both LeArquivoVersao forms only build the SQL and share Le. Reading
 * does not verify anything: the caller looks at Encontrado, then calls ArquivoVersaoConfere before
 * writing the bytes.
 */
#include "registers/modulos/ArquivoVersao.h"

#include "core/base/Texto.h"
#include "core/data/DMClient.h"
#include "core/system/Mensagem.h"

#include <QCryptographicHash>

#include <optional>

namespace {

TArquivoVersao Le(const QString& p_Sql)
{
    std::optional<TDMClient> proprio;
    TDMClient* cliente = DMClient();
    if (!cliente)
        cliente = &proprio.emplace();
    TArquivoVersao r;
    const auto ds = cliente->GetClientDataSet(p_Sql);
    // A failed read and a missing row both give the default result, with Encontrado false.
    if (!ds || ds->Vazio())
        return r;
    const TCampoMemoria& arquivo = ds->CampoPorNome(QStringLiteral("ARQUIVO"));
    // Only NULL counts as not found; an empty archive that is not NULL is found and goes on to the
    // digest check.
    r.Encontrado = !arquivo.Nulo();
    r.Arquivo = arquivo.ComoBytes();
    r.Sha256 = Apara(ds->CampoPorNome(QStringLiteral("ARQUIVO_SHA256")).ComoTexto());
    return r;
}

}  // namespace

TArquivoVersao LeArquivoVersao(int p_IdVersao)
{
    return Le(QStringLiteral("SELECT ARQUIVO, ARQUIVO_SHA256 FROM UC_VERSAO WHERE ID_VERSAO = ") +
              QString::number(p_IdVersao));
}

// When the same version is registered more than once, the row with the highest ID_VERSAO is taken.
TArquivoVersao LeArquivoVersao(const QString& p_NomeExecutavel, const QString& p_Versao)
{
    return Le(QStringLiteral("SELECT FIRST 1 V.ARQUIVO, V.ARQUIVO_SHA256 FROM UC_VERSAO V JOIN UC_MODULOS M ON "
                             "(V.UC_IDMODULO = M.UC_IDMODULO) WHERE UPPER(M.NOMEEXECUTAVEL) = UPPER(") +
              QuotedStr(p_NomeExecutavel) + QStringLiteral(") AND V.VERSAO = ") + QuotedStr(p_Versao) +
              QStringLiteral(" ORDER BY V.ID_VERSAO DESC"));
}

QString ResumoSha256(const QByteArray& p_Dados)
{
    return QString::fromLatin1(QCryptographicHash::hash(p_Dados, QCryptographicHash::Sha256).toHex());
}

bool ArquivoVersaoConfere(const TArquivoVersao& p_Arquivo)
{
    if (p_Arquivo.Sha256.isEmpty()) {
        ExibeMensagem(0, QStringLiteral("O arquivo desta versão não tem o resumo SHA-256 registrado.\r\n"
                                        "Nenhum arquivo foi gravado."),
                      MSG_ERRO);
        return false;
    }
    // The computed digest is in lower case, so ignoring case also accepts one registered in
    // capitals.
    if (p_Arquivo.Sha256.compare(ResumoSha256(p_Arquivo.Arquivo), Qt::CaseInsensitive) != 0) {
        ExibeMensagem(0, QStringLiteral("O arquivo desta versão não confere com o resumo SHA-256 registrado.\r\n"
                                        "Nenhum arquivo foi gravado."),
                      MSG_ERRO);
        return false;
    }
    return true;
}
