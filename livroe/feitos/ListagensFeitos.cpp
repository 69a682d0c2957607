/*
 * Sets up three printed listings and registers their classes by name. Each constructor fills in
 * the report definition its base class holds: the title, the columns in printing order and, for
 * the progress entries, the page orientation. RegistraListagensFeitos has to run before one of
 * these previews is asked for by its class name.
 */
#include "livroe/feitos/ListagensFeitos.h"

#include "core/widgets/RegistroFormularios.h"

TfrmFRPreviewRelFeitoNatureza::TfrmFRPreviewRelFeitoNatureza(QWidget* p_Pai)
    : TfrmFRPreview(p_Pai)
{
    // The object name drops the leading "T" that the registered class name carries, so the two
    // texts are not interchangeable.
    setObjectName(QStringLiteral("frmFRPreviewRelFeitoNatureza"));
    setWindowTitle(QStringLiteral("Relatório de  Feitos - Natureza"));
    Report.definicao.titulo = QStringLiteral("Listagem de Feitos - Natureza");
    // The first text of a column is the field name and the second its printed heading. Field names
    // must match those of the rows being listed; headings can change freely.
    Report.definicao.colunas = {{QStringLiteral("DESCRICAO"), QStringLiteral("Descrição"), 5},
                                {QStringLiteral("STATUS"), QStringLiteral("Status"), 1, Qt::AlignHCenter},
                                {QStringLiteral("PADRAO"), QStringLiteral("Padrão"), 1, Qt::AlignHCenter},
                                {QStringLiteral("CODFEI_NAT"), QStringLiteral("Código"), 1, Qt::AlignRight}};
}

TfrmFRPreviewRelFeitoSituacao::TfrmFRPreviewRelFeitoSituacao(QWidget* p_Pai)
    : TfrmFRPreview(p_Pai)
{
    setObjectName(QStringLiteral("frmFRPreviewRelFeitoSituacao"));
    setWindowTitle(QStringLiteral("Relatório de  Feitos - Situação"));
    Report.definicao.titulo = QStringLiteral("Listagem de Feitos - Situação");
    // Unlike the natures, this listing has no PADRAO column, just as the situation form has no
    // check for rows supplied with the system.
    Report.definicao.colunas = {{QStringLiteral("DESCRICAO"), QStringLiteral("Descrição"), 5},
                                {QStringLiteral("STATUS"), QStringLiteral("Status"), 1, Qt::AlignHCenter},
                                {QStringLiteral("CODFEI_SIT"), QStringLiteral("Código"), 1, Qt::AlignRight}};
}

TfrmFRPreviewRelFeitoAndamento::TfrmFRPreviewRelFeitoAndamento(QWidget* p_Pai)
    : TfrmFRPreview(p_Pai)
{
    setObjectName(QStringLiteral("frmFRPreviewRelFeitoAndamento"));
    setWindowTitle(QStringLiteral("Relatório de  Feitos - Andamento"));
    Report.definicao.titulo = QStringLiteral("Listagem de Feitos - Andamento");
    // The note takes most of the line: the page lies on its side.
    Report.definicao.orientacao = QPageLayout::Landscape;
    // CODFEI_SIT is printed here as the bare code of the situation, not its description.
    Report.definicao.colunas = {{QStringLiteral("HISTORICO"), QStringLiteral("Histórico"), 8},
                                {QStringLiteral("DATA"), QStringLiteral("Data"), 2},
                                {QStringLiteral("HORA"), QStringLiteral("Hora"), 2},
                                {QStringLiteral("CODFEI_SIT"), QStringLiteral("Cód. Feitos Situ."), 3},
                                {QStringLiteral("CODFEI_ANDA"), QStringLiteral("Cód. Feitos And."), 3, Qt::AlignRight},
                                {QStringLiteral("CODESCREVENTE"), QStringLiteral("Cód.Escrevente"), 3}};
}

void RegistraListagensFeitos()
{
    // The template argument ties the text to a type at compile time, but the text itself is not
    // checked: a misspelt name would compile and simply never be found.
    RegistraClasseFormulario<TfrmFRPreviewRelFeitoNatureza>(QStringLiteral("TfrmFRPreviewRelFeitoNatureza"));
    RegistraClasseFormulario<TfrmFRPreviewRelFeitoSituacao>(QStringLiteral("TfrmFRPreviewRelFeitoSituacao"));
    RegistraClasseFormulario<TfrmFRPreviewRelFeitoAndamento>(QStringLiteral("TfrmFRPreviewRelFeitoAndamento"));
}
