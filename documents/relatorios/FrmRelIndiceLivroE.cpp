/*
 * Lists the documents of one Livro E book by name or by page. It passes false for the locality, so
 * the base builds no look-up and the query filters by book number alone. The columns are fixed at
 * construction; each load checks the number, opens the query and sets the subtitle.
 */
#include "documents/relatorios/FrmRelIndiceLivroE.h"

#include "core/widgets/RegistroFormularios.h"
#include "shell/controls/QZ_ValidadorNum.h"

TFrmRel_IndiceLivroE::TFrmRel_IndiceLivroE(QWidget* p_Pai)
    : TFrmRel_IndiceLivro(QStringLiteral(" Livro Nº  *"), {QStringLiteral(" Nome"), QStringLiteral(" Folha")}, p_Pai,
                          false)
{
    setObjectName(QStringLiteral("FrmRel_IndiceLivroE"));
    setWindowTitle(QStringLiteral(" Relatório - Índice Livro E"));
    // Replaces the object name given by the base; the member keeps its own name.
    cxRadioGroupOrdenar->setObjectName(QStringLiteral("cxRadioGroupOrdem"));
    Report.definicao.titulo = QStringLiteral("Índice Livro E");
    Report.definicao.sombreamentoAlternado = false;
    Report.definicao.colunas = {{QStringLiteral("DATALAVRADO"), QStringLiteral("Data"), 2, Qt::AlignHCenter},
                                {QStringLiteral("NOME"), QStringLiteral("Nome"), 7},
                                {QStringLiteral("TIPODOCUMENTO"), QStringLiteral("Tipo"), 2},
                                {QStringLiteral("MODELODOCUMENTO"), QStringLiteral("Modelo"), 5},
                                {QStringLiteral("FOLHA"), QStringLiteral("Folha"), 1, Qt::AlignHCenter}};
}

void TFrmRel_IndiceLivroE::Registra()
{
    RegistraClasseFormulario<TFrmRel_IndiceLivroE>(QStringLiteral("TFrmRel_IndiceLivroE"));
}

bool TFrmRel_IndiceLivroE::CarregaConsultaRelatorio()
{
    // ValidaLivroELocalidade would not do here, since there is no locality panel to read or to
    // focus.
    if (!ValidaLivro())
        return false;
    // Position 1 is " Folha" in the list given to the base; anything else sorts by name.
    const char* ordem = OrdemEscolhida() == 1 ? " ORDER BY FOLHA" : " ORDER BY NOME";
    if (!AbreConsultaVerificada(QStringLiteral("SELECT NOME, TIPODOCUMENTO, DATALAVRADO, LIVRO, FOLHA, MODELODOCUMENTO, "
                                               "COD_LIVROE FROM RELATORIOINDICE_LIVROE(%1) %2")
                                    .arg(QZ_ValidadorNum_Livro->GetValueAsInteger())
                                    .arg(QLatin1String(ordem))))
        return false;
    // Reached only once the query has opened, so a failed load leaves the earlier subtitle in
    // place.
    Report.definicao.subtitulo = QStringLiteral("LIVRO Nº: ") + QZ_ValidadorNum_Livro->text().trimmed();
    return true;
}
