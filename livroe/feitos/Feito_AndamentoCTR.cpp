/*
 * Checks, numbers, lists and creates the progress entries of a case. A new entry starts in
 * NovoRegistro with a provisional key; before a save PodeGravar collects the names of the missing
 * columns, and DefineGeneratorFinal replaces a key that is not positive. The query joins the clerk
 * and the situation to show their names.
 */
#include "livroe/feitos/Feito_AndamentoCTR.h"

#include "core/base/Texto.h"
#include "core/state/DataServidor.h"
#include "core/state/UsuarioLogado.h"

// Returns true in every case: missing values are reported through LISTA_NAO_NULOS, not through the
// result. Both lists are emptied first, so names from an earlier attempt do not linger.
bool TFeito_AndamentoCTR::PodeGravar(const QString& p_Operacao)
{
    if (p_Operacao == OP_EXCLUIR)
        return true;
    HISTORICO = Apara(HISTORICO);
    LISTA_NULOS.clear();
    LISTA_NAO_NULOS.clear();
    // Only 0 counts as missing here, because the form gives a new entry the key -1 until the
    // generator supplies the real one.
    if (CODFEI_ANDA == 0)
        LISTA_NAO_NULOS << QStringLiteral("CODFEI_ANDA");
    // The choose line of the situation gives -1, an empty clerk 0.
    const std::pair<const char*, int> chaves[] = {
        {"CODFEI_SIT", CODFEI_SIT}, {"CODESCREVENTE", CODESCREVENTE}, {"CODFEITO", CODFEITO}};
    for (const auto& [coluna, valor] : chaves)
        if (valor <= 0)
            LISTA_NAO_NULOS << QString::fromLatin1(coluna);
    if (DATA.Valor() == 0)
        LISTA_NAO_NULOS << QStringLiteral("DATA");
    if (HORA.Valor() == 0)
        LISTA_NAO_NULOS << QStringLiteral("HORA");
    if (HISTORICO.isEmpty())
        LISTA_NAO_NULOS << QStringLiteral("HISTORICO");
    return true;
}

// A positive key, as an edited entry has, is left alone.
void TFeito_AndamentoCTR::DefineGeneratorFinal()
{
    if (CODFEI_ANDA <= 0)
        CODFEI_ANDA = int(RetornaGenerator(*this, 1));
}

void TFeito_AndamentoCTR::CarregaSelectConsulta(QString& p_Select, QString& p_From, QString& p_WhereFixo,
                                                QString& p_WhereFiltro, QString& p_Order, QString& p_FiltroAtivo,
                                                QString& p_FiltroInativo)
{
    p_Select = QStringLiteral(
        "SELECT A.CODFEI_ANDA, A.CODFEI_SIT, A.CODESCREVENTE, A.DATA, A.HORA, S.DESCRICAO AS FEI_SITUACAO, "
        "A.HISTORICO, E.NOME AS NOMEESCREVENTE, A.CODFEITO");
    // The inner join drops an entry whose clerk is not found, while the left join keeps one whose
    // situation is not found, with an empty description.
    p_From = QStringLiteral(
        "FROM FEITO_ANDAMENTO A JOIN ESCREVENTE E ON (A.CODESCREVENTE = E.CODESCREVENTE) LEFT JOIN FEITO_SITUACAO S "
        "ON (A.CODFEI_SIT = S.CODFEI_SIT)");
    p_WhereFixo.clear();
    // The key is never null, so this filter matches no row and the list stays empty until another
    // filter takes its place.
    p_WhereFiltro = QStringLiteral("WHERE A.CODFEI_ANDA IS NULL");
    p_Order = QStringLiteral("ORDER BY A.DATA DESC, A.HORA DESC");
    p_FiltroAtivo.clear();
    p_FiltroInativo.clear();
}

std::unique_ptr<TFeito_AndamentoCTR> TFeito_AndamentoCTR::NovoRegistro()
{
    auto a = std::make_unique<TFeito_AndamentoCTR>();
    // If the generator call gives 41, the entry shows 42. Nothing is reserved by this sum, so the
    // number is only for display.
    a->CODFEI_ANDA = int(RetornaGenerator(*a, 0) + 1);
    a->DATA = DataServidor::Valor().ParteData();
    const QString clerk = Apara(TUsuarioLogado::CodigoDUXOR);
    // A user code that is empty or not all digits gives 0, which PodeGravar lists as a missing
    // clerk.
    a->CODESCREVENTE = SomenteNumeros(clerk) && !clerk.isEmpty() ? clerk.toInt() : 0;
    return a;
}

std::unique_ptr<TFeito_AndamentoCTR> TFeito_AndamentoCTR::CarregaObjeto(const QString& p_Codigo,
                                                                        const QString& p_Status,
                                                                        const QString& p_ListaDeCampos)
{
    auto a = std::make_unique<TFeito_AndamentoCTR>();
    if (!p_Codigo.isEmpty() && SomenteNumeros(p_Codigo))
        Consultar(*a, p_Codigo, p_Status, p_ListaDeCampos);
    return a;
}
