/*
 * Builds header sheets from three typed numbers rather than from stored records. The constructor
 * lays out the inputs and a ficha bound to the fields LIVRO and FOLHA; CarregaConsultaRelatorio
 * then checks the inputs, opens a query for those two columns and adds one row in memory for each
 * folio. Since the definition puts each row on a page of its own, the rows added decide how many
 * sheets come out.
 */
#include "documents/relatorios/FrmPreviewCabecalhoFeitos.h"

#include "core/system/Mensagem.h"
#include "core/widgets/RegistroFormularios.h"
#include "shell/controls/QZ_ValidadorNum.h"

#include <QFormLayout>

TfrmFRPreviewCabecalhoFeitos::TfrmFRPreviewCabecalhoFeitos(QWidget* p_Pai)
    : TFrmRelatorio(p_Pai)
{
    setObjectName(QStringLiteral("frmFRPreviewCabecalhoFeitos"));
    setWindowTitle(QStringLiteral("Cabeçalho Livro de Feitos"));
    QZ_ValidadorNum_Livro = NovoNumero("QZ_ValidadorNum_Livro", 7);
    QZ_ValidadorNum_FolhaInicial = NovoNumero("QZ_ValidadorNum_FolhaInicial", 4);
    QZ_ValidadorNum_FolhaFinal = NovoNumero("QZ_ValidadorNum_FolhaFinal", 4);
    m_Parametros->addRow(QStringLiteral(" Livro de Feitos Nº  *"), QZ_ValidadorNum_Livro);
    m_Parametros->addRow(QStringLiteral(" Folha Inicial Nº  *"), QZ_ValidadorNum_FolhaInicial);
    m_Parametros->addRow(QStringLiteral(" Folha Final Nº  *"), QZ_ValidadorNum_FolhaFinal);

    // A sheet per page, nothing but the book and the page.
    TDefinicaoRelatorio& d = Report.definicao;
    d.titulo = QStringLiteral("Cabeçalho Livro de Feitos");
    d.bandaTitulo = false;
    d.rodape = TDefinicaoRelatorio::TRodape::Nenhum;
    d.sombreamentoAlternado = false;
    d.paginaPorLinha = true;
    // LIVRO and FOLHA have to match the column aliases of the query in CarregaConsultaRelatorio,
    // where the values are filled in.
    d.ficha = TFichaRelatorio{{{{QStringLiteral("LIVRO DE FEITOS"), QString()}},
                               {{QStringLiteral("Livro:"), QStringLiteral("LIVRO")},
                                {QStringLiteral("Folha:"), QStringLiteral("FOLHA")}}}};
}

void TfrmFRPreviewCabecalhoFeitos::Registra()
{
    RegistraClasseFormulario<TfrmFRPreviewCabecalhoFeitos>(QStringLiteral("TfrmFRPreviewCabecalhoFeitos"));
}

void TfrmFRPreviewCabecalhoFeitos::FormShow(QObject* Sender)
{
    QZ_ValidadorNum_Livro->setFocus();
    TFrmRelatorio::FormShow(Sender);
}

bool TfrmFRPreviewCabecalhoFeitos::CarregaConsultaRelatorio()
{
    // The checks stop at the first one that fails, so the user is asked for one missing number at
    // a time, in screen order.
    if (!ExigeNumero(QZ_ValidadorNum_Livro, QStringLiteral("Informe o número do Livro")) ||
        !ExigeNumero(QZ_ValidadorNum_FolhaInicial, QStringLiteral("Informe o número da Folha Inicial")) ||
        !ExigeNumero(QZ_ValidadorNum_FolhaFinal, QStringLiteral("Informe o número da Folha Final")))
        return false;
    const int livro = QZ_ValidadorNum_Livro->GetValueAsInteger();
    const int inicial = QZ_ValidadorNum_FolhaInicial->GetValueAsInteger();
    const int final_ = QZ_ValidadorNum_FolhaFinal->GetValueAsInteger();
    // Equal folios pass and give a single sheet.
    if (final_ < inicial) {
        ExibeMensagem(0, QStringLiteral("Folha Inicial maior que a Folha Final."), MSG_INFORMACAO);
        QZ_ValidadorNum_FolhaFinal->setFocus();
        return false;
    }
    // The query is opened for its two columns; the sheets asked for come from the rows added
    // below.
    AbreConsulta(QStringLiteral("SELECT 1 AS LIVRO, 1 AS FOLHA FROM CODIGOS WHERE ID = 0 ORDER BY FOLHA"));
    // Both ends count: folios 5 to 8 give four rows, all with the same book number.
    for (int folha = inicial; folha <= final_; ++folha) {
        ClientDataSet.Adiciona();
        ClientDataSet.CampoPorNome(QStringLiteral("LIVRO")).DefineValor(livro);
        ClientDataSet.CampoPorNome(QStringLiteral("FOLHA")).DefineValor(folha);
        ClientDataSet.Grava();
    }
    return true;
}
