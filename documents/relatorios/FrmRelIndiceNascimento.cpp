/*
 * Lists the births of one book and one locality, in one of six orders. The base form supplies the
 * fields and the checks; this class gives the order labels, the columns and a query on NASCIMENTO
 * that prepares two of the printed texts in SQL.
 */
#include "documents/relatorios/FrmRelIndiceNascimento.h"

#include "core/widgets/RegistroFormularios.h"
#include "shell/controls/QZ_ValidadorNum.h"

#include <QFormLayout>
#include <QLabel>

TFrmRel_IndiceNascimento::TFrmRel_IndiceNascimento(QWidget* p_Pai)
    : TFrmRel_IndiceLivro(QStringLiteral(" Livro de Nascimento Nº  *"),
                          {QStringLiteral(" Nome"), QStringLiteral(" Nome da Mãe"), QStringLiteral(" Nome do Pai"),
                           QStringLiteral(" Folha do Livro"), QStringLiteral(" Data Registro"),
                           QStringLiteral(" Data Nascimento")},
                          p_Pai)
{
    setObjectName(QStringLiteral("FrmRel_IndiceNascimento"));
    setWindowTitle(QStringLiteral("Relatório - Índice de Nascimento"));
    // Differs from the name set by the base in its lower-case "l", so a search by object name must
    // use this spelling.
    QZ_ValidadorNum_Livro->setObjectName(QStringLiteral("QZ_ValidadorNum_livro"));
    Report.definicao.titulo = QStringLiteral("Índice de Nascimentos");
    Report.definicao.sombreamentoAlternado = true;
    // FOLHA_LADO and MAE_PAI are not table fields but aliases built by the query, and must be
    // spelled the same there. Page 12 with side "V" prints "12v", otherwise "12". Two parents
    // print as "A / B", one alone as "A". COALESCE is needed because joining a null would make the
    // whole text null.
    Report.definicao.colunas = {{QStringLiteral("NOME"), QStringLiteral("Nome do Registrado"), 5},
                                {QStringLiteral("FOLHA_LADO"), QStringLiteral("Folha"), 1, Qt::AlignHCenter},
                                {QStringLiteral("ORDEMNASCIMENTO"), QStringLiteral("Termo"), 1, Qt::AlignHCenter},
                                {QStringLiteral("DATAREGISTRO"), QStringLiteral("Registro"), 2, Qt::AlignHCenter},
                                {QStringLiteral("DATANASC"), QStringLiteral("Dt.Nasc."), 2, Qt::AlignHCenter},
                                {QStringLiteral("MAE_PAI"), QStringLiteral("  Nome da Mãe/Pai"), 6}};
}

void TFrmRel_IndiceNascimento::Registra()
{
    RegistraClasseFormulario<TFrmRel_IndiceNascimento>(QStringLiteral("TFrmRel_IndiceNascimento"));
}

bool TFrmRel_IndiceNascimento::CarregaConsultaRelatorio()
{
    if (!ValidaLivroELocalidade())
        return false;
    // One clause per radio button, in the order of the labels passed to the base: position 3, "
    // Folha do Livro", sorts by page and then by side. A new label needs its clause at the same
    // position, or the index runs past the array.
    static const char* const ordens[] = {"ORDER BY NOME",           "ORDER BY NOMEMAE",      "ORDER BY NOMEPAI",
                                         "ORDER BY FOLHANASCIMENTO, FRENTEVERSO", "ORDER BY DATAREGISTRO",
                                         "ORDER BY DATANASC"};
    const int livro = QZ_ValidadorNum_Livro->GetValueAsInteger();
    // A parent not recorded leaves no separator behind. The side mark prints "v" for the back of a page; the stored value stays as it is.
    AbreConsulta(QStringLiteral("SELECT NOME, LIVRONASCIMENTO, FOLHANASCIMENTO, ORDEMNASCIMENTO, NOMEMAE, NOMEPAI, "
                                "DATAREGISTRO, REG_NASC_VIVO, FRENTEVERSO, DATANASC, "
                                "FOLHANASCIMENTO || IIF(FRENTEVERSO = 'V', 'v', '') AS FOLHA_LADO, "
                                "TRIM(COALESCE(NOMEMAE, '')) || IIF(TRIM(COALESCE(NOMEMAE, '')) <> '' AND "
                                "TRIM(COALESCE(NOMEPAI, '')) <> '', ' / ', '') || TRIM(COALESCE(NOMEPAI, '')) AS MAE_PAI "
                                "FROM NASCIMENTO WHERE LIVRONASCIMENTO = %1 AND CODLOCALIDADE = %2 %3")
                    .arg(livro)
                    .arg(LocalidadeChave(), QLatin1String(ordens[OrdemEscolhida()])));
    // Both texts go in through one arg call, so a "%" followed by a digit in the locality's
    // description is not taken for a marker.
    Report.definicao.subtitulo =
        QStringLiteral("LIVRO Nº A %1     %2").arg(QZ_ValidadorNum_Livro->text().trimmed(), LocalidadeDescricao());
    return true;
}
