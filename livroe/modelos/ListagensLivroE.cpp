/*
 * Sets up the printed listings of models and registration types and registers their classes by
 * name. The constructors fill the report definition held by the base class, and their column names
 * are fields selected by the Consulta of the matching record class.
 * RegistraFormulariosModelosLivroE calls the registration along with that of the forms.
 */
#include "livroe/modelos/ListagensLivroE.h"

#include "core/widgets/RegistroFormularios.h"

TfrmFRPreviewRelModLivroE::TfrmFRPreviewRelModLivroE(QWidget* p_Pai)
    : TfrmFRPreview(p_Pai)
{
    setObjectName(QStringLiteral("frmFRPreviewRelModLivroE"));
    setWindowTitle(QStringLiteral(" Relatório - Modelos Livro E"));
    Report.definicao.titulo = QStringLiteral("Listagem do Tipo de Modelo  Livro E");
    // Three names of up to 40 letters each fit one line only across the page.
    Report.definicao.orientacao = QPageLayout::Landscape;
    // TIPODOCUMENTO prints the stored letter, such as "N" for a birth, and stays blank for a model
    // saved without a kind.
    Report.definicao.colunas = {{QStringLiteral("DESCRICAO"), QStringLiteral("Descrição"), 4},
                                {QStringLiteral("STATUS"), QStringLiteral("Status"), 1, Qt::AlignHCenter},
                                {QStringLiteral("TIPODOCUMENTO"), QStringLiteral("Tipo"), 1, Qt::AlignHCenter},
                                {QStringLiteral("CODMODELOLIVROE"), QStringLiteral("Código"), 1, Qt::AlignRight},
                                {QStringLiteral("ARQUIVO_TERMO"), QStringLiteral("Arquivo de Termo"), 4},
                                {QStringLiteral("ARQUIVO_CERTIDAO"), QStringLiteral("Arquivo de Certidão"), 4}};
}

TfrmFRPreviewTelTipoRegSentenca::TfrmFRPreviewTelTipoRegSentenca(QWidget* p_Pai)
    : TfrmFRPreview(p_Pai)
{
    setObjectName(QStringLiteral("frmFRPreviewTelTipoRegSentenca"));
    setWindowTitle(QStringLiteral(" Relatório  Tipo de Registro Livro E"));
    Report.definicao.titulo = QStringLiteral("Listagem do Tipo de Registro do Livro E");
    // CODMODELOLIVROE here is the model a type proposes, while the type's own key is CODREGSENT.
    // Orientation is left as the base class has it.
    Report.definicao.colunas = {{QStringLiteral("DESCRICAO"), QStringLiteral("Descrição"), 5},
                                {QStringLiteral("STATUS"), QStringLiteral("Status"), 1, Qt::AlignHCenter},
                                {QStringLiteral("PADRAO"), QStringLiteral("Padrão"), 1, Qt::AlignHCenter},
                                {QStringLiteral("CODMODELOLIVROE"), QStringLiteral("Cód.Modelo"), 1, Qt::AlignRight},
                                {QStringLiteral("CODREGSENT"), QStringLiteral("Cód.Sentença"), 1, Qt::AlignRight}};
}

void RegistraListagensLivroE()
{
    // These texts are repeated in the form descriptions MODELO and TIPO; changing one side alone
    // would break the link between form and listing.
    RegistraClasseFormulario<TfrmFRPreviewRelModLivroE>(QStringLiteral("TfrmFRPreviewRelModLivroE"));
    RegistraClasseFormulario<TfrmFRPreviewTelTipoRegSentenca>(QStringLiteral("TfrmFRPreviewTelTipoRegSentenca"));
}
