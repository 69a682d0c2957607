/*
 * Checks a city before it is saved, and builds its queries and new records. PodeGravar drives the
 * checks: it trims the fields, forces the fixed state and code on cities abroad, validates
 * Brazilian ones, rejects duplicates and then lists the required fields still empty. The order
 * matters, since the duplicate search uses the state and country as corrected by the earlier
 * steps.
 */
#include "registers/cidades/CidadeCTR.h"

#include "core/base/EstadosPaises.h"
#include "core/base/Texto.h"
#include "core/data/DMClient.h"
#include "core/system/Mensagem.h"
#include "shell/validadores/ValidacaoDocumentos.h"

#include <optional>

bool TCidadeCTR::PodeGravar(const QString& p_Operacao)
{
    // A deletion needs none of the field checks, so an incomplete old row can still be removed.
    if (p_Operacao == OP_EXCLUIR)
        return true;
    CIDADE = Apara(CIDADE);
    ESTADO = Apara(ESTADO);
    CODIBGE = Apara(CODIBGE);
    PAIS = Apara(PAIS);
    // The comparison is exact, so an empty country also lands here: it gets "**" and the code for
    // abroad, and PAIS itself is then listed as missing further down.
    if (PAIS != PAIS_BRASIL) {
        ESTADO = ESTADO_EXTERIOR;
        CODIBGE = IBGE_EXTERIOR;
    } else {
        // The check works on a copy, so CODIBGE keeps the trimmed text whatever the call does to
        // its argument.
        QString codigo = CODIBGE;
        if (!ValidaCodigoIBGE(codigo, PAIS, ESTADO, true))
            return false;
        if (!ValidaCidadeBrasileira())
            return false;
    }
    if (CidadeDuplicada())
        return false;
    // Names left by an earlier attempt would otherwise be reported again. Empty fields do not make
    // the result false; they are only named in LISTA_NAO_NULOS.
    LISTA_NULOS.clear();
    LISTA_NAO_NULOS.clear();
    // Only 0 counts as a missing key. The -1 that the form sets on a new city passes, and
    // DefineGeneratorFinal replaces it.
    if (CODCIDADE == 0)
        LISTA_NAO_NULOS << QStringLiteral("CODCIDADE");
    if (CIDADE.isEmpty())
        LISTA_NAO_NULOS << QStringLiteral("CIDADE");
    if (ESTADO.isEmpty())
        LISTA_NAO_NULOS << QStringLiteral("ESTADO");
    if (CODIBGE.isEmpty())
        LISTA_NAO_NULOS << QStringLiteral("CODIBGE");
    if (PAIS.isEmpty())
        LISTA_NAO_NULOS << QStringLiteral("PAIS");
    return true;
}

// The stored values once more, as the checks of the code edit may have been
// given other text than what is saved.
bool TCidadeCTR::ValidaCidadeBrasileira()
{
    if (ESTADO == ESTADO_EXTERIOR) {
        ExibeMensagem(94, QStringLiteral("Informe o Estado."), MSG_ERRO);
        return false;
    }
    bool resultado = true;
    // An incomplete code does not end the check, so "51" with state MS can bring this message and
    // the one about the state. An empty code is not reported here.
    if (CODIBGE.size() >= 1 && CODIBGE.size() <= 6) {
        ExibeMensagem(95, QStringLiteral("Código do IBGE incompleto."), MSG_ERRO);
        resultado = false;
    }
    if (CODIBGE == IBGE_SEM_CODIGO)
        return resultado;
    const QString prefixo = CODIBGE.left(2);
    if (prefixo != QLatin1String("00") && !ValidaUFCodigoIBGE(ESTADO, prefixo)) {
        ExibeMensagem(96, QStringLiteral("O 2 primeiros dígitos do Código do IBGE não pertencem ao Estado informado."),
                      MSG_ERRO);
        return false;
    }
    return resultado;
}

// Every city abroad has the state "**", so the country tells two cities of
// one name apart.
bool TCidadeCTR::CidadeDuplicada()
{
    // Used only when there is no shared client. It is declared at function level so that it
    // outlives the dataset read below.
    std::optional<TDMClient> proprio;
    TDMClient* cliente = DMClient();
    if (!cliente)
        cliente = &proprio.emplace();
    const auto ds = cliente->GetClientDataSet(
        QStringLiteral("SELECT CODCIDADE, CIDADE, ESTADO FROM CIDADE WHERE CIDADE = ") + QuotedStr(CIDADE) +
        QStringLiteral(" AND ESTADO = ") + QuotedStr(ESTADO) + QStringLiteral(" AND PAIS = ") + QuotedStr(PAIS));
    if (!ds)
        return true;  // the failure was shown; nothing is saved on a guess
    for (ds->Primeiro(); !ds->Fim(); ds->Proximo()) {
        // The row being edited finds itself and is skipped. A new city has -1, so a stored row
        // with the same name, state and country counts as a duplicate.
        if (ds->CampoPorNome(QStringLiteral("CODCIDADE")).ComoInteiro() != CODCIDADE) {
            ExibeMensagem(98, QStringLiteral("Esta cidade já está cadastrada!"), MSG_INFORMACAO);
            return true;
        }
    }
    return false;
}

void TCidadeCTR::DefineGeneratorFinal()
{
    if (CODCIDADE <= 0)
        CODCIDADE = int(RetornaGenerator(*this, 1));
}

void TCidadeCTR::CarregaSelectConsulta(QString& p_Select, QString& p_From, QString& p_WhereFixo,
                                       QString& p_WhereFiltro, QString& p_Order, QString& p_FiltroAtivo,
                                       QString& p_FiltroInativo)
{
    p_Select = QStringLiteral("SELECT CIDADE, CODCIDADE, ESTADO, CODIBGE, PAIS");
    p_From = QStringLiteral("FROM CIDADE");
    p_WhereFixo.clear();
    // The key is mapped as not null, so this starting filter matches no row and the search opens
    // empty.
    p_WhereFiltro = QStringLiteral("WHERE CODCIDADE IS NULL");
    p_Order = QStringLiteral("ORDER BY CIDADE");
    p_FiltroAtivo.clear();
    p_FiltroInativo.clear();
}

std::unique_ptr<TCidadeCTR> TCidadeCTR::CarregaObjeto(const QString& p_Codigo, const QString& p_Status,
                                                      const QString& p_ListaDeCampos)
{
    auto objeto = std::make_unique<TCidadeCTR>();
    // A code that is not all digits skips the query, and the caller still gets an object, never a
    // null pointer.
    if (SomenteNumeros(p_Codigo))
        Consultar(*objeto, p_Codigo, p_Status, p_ListaDeCampos);
    return objeto;
}

std::unique_ptr<TCidadeCTR> TCidadeCTR::NovoRegistro()
{
    auto objeto = std::make_unique<TCidadeCTR>();
    // With the generator at 41 this gives 42. Another user may be shown the same number, so it
    // serves for display; the form puts -1 in its place before saving.
    objeto->CODCIDADE = int(RetornaGenerator(*objeto, 0) + 1);
    objeto->ESTADO = QStringLiteral("MS");
    objeto->CODIBGE = QStringLiteral("50");
    objeto->PAIS = PAIS_BRASIL;
    return objeto;
}
