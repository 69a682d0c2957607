/*
 * Defines the newspaper and judge listings by filling in the title and columns of the shared
 * preview form, and registers both under their class names. The constructors just describe the
 * report and read no data.
 */
#include "registers/pequenos/ListagensPequenos.h"

#include "core/widgets/RegistroFormularios.h"

TfrmFRPreviewJornal::TfrmFRPreviewJornal(QWidget* p_Pai)
    : TfrmFRPreview(p_Pai)
{
    setObjectName(QStringLiteral("frmFRPreviewJornal"));
    setWindowTitle(QStringLiteral("Jornal"));
    Report.definicao.titulo = QStringLiteral("Listagem de Jornal");
    // The first text of an entry is the database column, spelled as in the query of TJornalCTR;
    // the second is the heading.
    Report.definicao.colunas = {{QStringLiteral("NOMEJORNAL"), QStringLiteral("Nome"), 5},
                                {QStringLiteral("CODJORNAL"), QStringLiteral("Código"), 1, Qt::AlignRight}};
}

TfrmFRPreviewRelJuiz::TfrmFRPreviewRelJuiz(QWidget* p_Pai)
    : TfrmFRPreview(p_Pai)
{
    setObjectName(QStringLiteral("frmFRPreviewRelJuiz"));
    setWindowTitle(QStringLiteral(" Relatórios de Juizes"));
    Report.definicao.titulo = QStringLiteral("Listagem de Juízes");
    Report.definicao.colunas = {{QStringLiteral("NOMEJUIZ"), QStringLiteral("Nome"), 4},
                                {QStringLiteral("VARALOCALIDADE"), QStringLiteral("Vara"), 4},
                                {QStringLiteral("STATUS"), QStringLiteral("Status"), 1, Qt::AlignHCenter},
                                {QStringLiteral("CODJUIZ"), QStringLiteral("Código"), 1, Qt::AlignRight}};
}

void RegistraListagensPequenos()
{
    // These names must match the listing texts in the form descriptors exactly, as they are
    // compared at run time.
    RegistraClasseFormulario<TfrmFRPreviewJornal>(QStringLiteral("TfrmFRPreviewJornal"));
    RegistraClasseFormulario<TfrmFRPreviewRelJuiz>(QStringLiteral("TfrmFRPreviewRelJuiz"));
}
