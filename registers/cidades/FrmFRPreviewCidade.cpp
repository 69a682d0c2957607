/*
 * Sets the window name, title and four columns of the city listing, and registers the class under
 * the name by which the city form opens it.
 */
#include "registers/cidades/FrmFRPreviewCidade.h"

#include "core/widgets/RegistroFormularios.h"

TfrmFRPreviewCidade::TfrmFRPreviewCidade(QWidget* p_Pai)
    : TfrmFRPreview(p_Pai)
{
    setObjectName(QStringLiteral("frmFRPreviewCidade"));
    setWindowTitle(QStringLiteral("Cidade"));
    Report.definicao.titulo = QStringLiteral("Listagem de Cidades");
    // The first text of an entry is a column name of the city query, so a renamed column must be
    // changed here too.
    Report.definicao.colunas = {{QStringLiteral("CIDADE"), QStringLiteral("Cidade"), 5},
                                {QStringLiteral("ESTADO"), QStringLiteral("Estado"), 1},
                                {QStringLiteral("PAIS"), QStringLiteral("País"), 3},
                                {QStringLiteral("CODIBGE"), QStringLiteral("Código IBGE"), 2, Qt::AlignHCenter}};
}

void TfrmFRPreviewCidade::Registra()
{
    RegistraClasseFormulario<TfrmFRPreviewCidade>(QStringLiteral("TfrmFRPreviewCidade"));
}
